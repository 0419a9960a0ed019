// Builds EXP font files for tests: blocks with a header, widths and glyphs.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "exp_font.h"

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

    // The block as the EXP writer holds it.
    exp_font_block block() const {
        exp_font_block b;
        b.set_baseline(baseline);
        set_underline_bytes(b, underline, underline_style);
        b.set_blocks_after(blocks_after);
        b.set_code_page(code_page);
        b.set_name(name);
        b.set_cell(byte_width, height);
        std::copy(widths, widths + 256, b.widths);
        std::copy_n(glyphs.begin(), std::min(glyphs.size(), b.glyphs.size()), b.glyphs.begin());
        return b;
    }

    std::string bytes() const { return exp_file({*this}); }

    static std::string exp_file(const std::vector<exp_block>& blocks) {
        exp_font font;
        for (const exp_block& b : blocks) font.blocks.push_back(b.block());
        const std::vector<uint8_t> out = exp_font_bytes(font);
        return std::string(out.begin(), out.end());
    }
};

inline std::string exp_file(const std::vector<exp_block>& blocks) { return exp_block::exp_file(blocks); }

// An EXP font too large for the 32-bit printers' font region of 0xB0000 bytes: 90 pages of 256 black glyphs of
// 16 x 16 dots, 32 bytes each, hold 737280 bytes of dots alone.
inline std::string font_beyond_the_renderer_region() {
    std::vector<exp_block> blocks(90, exp_block(2, 16));
    for (size_t p = 0; p < blocks.size(); ++p) {
        blocks[p].code_page = uint8_t(p);
        for (int i = 0; i < 256; ++i) blocks[p].widths[i] = 16;
        std::fill(blocks[p].glyphs.begin(), blocks[p].glyphs.end(), 0xFF);
    }
    blocks[0].blocks_after = 89;
    return exp_file(blocks);
}

}  // namespace test_support
