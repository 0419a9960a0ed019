// Builds EXP font files for tests: blocks with a header, widths and glyphs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace test_support {

struct exp_block {
    uint8_t byte_width = 1;   // B
    uint8_t height = 8;       // H
    uint8_t baseline = 6;
    uint8_t underline = 0;
    uint8_t underline_style = 0x11;
    uint8_t blocks_after = 0;  // first block: blocks that follow
    uint8_t code_page = 0;
    std::string name = "TestFont";
    uint8_t widths[256] = {};
    std::vector<uint8_t> glyphs;  // 256 * B * H bytes

    exp_block() { glyphs.assign(256u * byte_width * height, 0); }
    exp_block(uint8_t b, uint8_t h) : byte_width(b), height(h) { glyphs.assign(256u * b * h, 0); }

    uint8_t* glyph(int code) { return glyphs.data() + size_t(code) * byte_width * height; }
    // Sets the dot at column x, row y of a glyph.
    void dot(int code, int x, int y) {
        glyph(code)[y * byte_width + x / 8] |= uint8_t(0x80 >> (x % 8));
    }
    void row(int code, int y, std::vector<uint8_t> bytes) {
        for (size_t i = 0; i < bytes.size(); ++i) glyph(code)[y * byte_width + int(i)] = bytes[i];
    }
    // A filled rectangle of dots.
    void box(int code, int x0, int y0, int w, int h) {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) dot(code, x, y);
    }

    std::string bytes() const {
        std::string out(300, '\0');
        out[2] = char(byte_width);
        out[3] = char(baseline);
        out[4] = char(height);
        out[5] = char(underline);
        out[6] = char(underline_style);
        out[10] = char(blocks_after);
        out[11] = char(code_page);
        for (size_t i = 0; i < name.size() && i < 32; ++i) out[12 + i] = name[i];
        for (int i = 0; i < 256; ++i) out[44 + size_t(i)] = char(widths[i]);
        out.append(glyphs.begin(), glyphs.end());
        return out;
    }
};

inline std::string exp_file(const std::vector<exp_block>& blocks) {
    std::string out;
    for (const exp_block& b : blocks) out += b.bytes();
    return out;
}

}  // namespace test_support
