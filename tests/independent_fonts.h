// Readings of font files written for the tests alone, independent of the
// importer: BDF text (as pcf2bdf writes it), PSF console fonts and Unifont hex
// lines. Each gives glyphs as dot lists placed against the baseline.
#pragma once

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace test_support {

struct plain_glyph {
    int advance = 0;
    // Dots as (column from the pen, rows above the baseline: 0 is the row just above it).
    std::vector<std::pair<int, int>> dots;
};

struct plain_font {
    int ascent = 0, descent = 0;
    std::map<uint32_t, plain_glyph> glyphs;  // by encoding / code point
};

inline int hex_value(char c) {
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

// BDF text: ENCODING, DWIDTH, BBX and BITMAP of every character.
inline plain_font parse_bdf_text(const std::string& text) {
    plain_font font;
    std::istringstream in(text);
    std::string line;
    long encoding = -1;
    int w = 0, h = 0, xoff = 0, yoff = 0, advance = 0;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "FONT_ASCENT") words >> font.ascent;
        else if (key == "FONT_DESCENT") words >> font.descent;
        else if (key == "ENCODING") words >> encoding;
        else if (key == "DWIDTH") words >> advance;
        else if (key == "BBX") words >> w >> h >> xoff >> yoff;
        else if (key == "BITMAP") {
            plain_glyph g;
            g.advance = advance;
            for (int j = 0; j < h && std::getline(in, line); ++j) {
                for (int i = 0; i < w; ++i) {
                    const int digit = hex_value(line[size_t(i / 4)]);
                    if ((digit >> (3 - i % 4)) & 1) g.dots.emplace_back(xoff + i, yoff + h - 1 - j);
                }
            }
            if (encoding >= 0) font.glyphs[uint32_t(encoding)] = g;
        }
    }
    return font;
}

// A PSF 1 or 2 font with its Unicode table; every glyph at its first code point.
inline plain_font parse_psf(const std::string& d, int ascent) {
    auto u8 = [&](size_t i) { return uint32_t(static_cast<unsigned char>(d.at(i))); };
    auto le32 = [&](size_t i) { return u8(i) | u8(i + 1) << 8 | u8(i + 2) << 16 | u8(i + 3) << 24; };
    const bool v2 = u8(0) == 0x72;
    const uint32_t header = v2 ? le32(8) : 4, count = v2 ? le32(16) : ((u8(2) & 1) ? 512 : 256);
    const uint32_t size = v2 ? le32(20) : u8(3), height = v2 ? le32(24) : u8(3), width = v2 ? le32(28) : 8;
    const uint32_t pitch = (width + 7) / 8;
    plain_font font;
    font.ascent = ascent;
    font.descent = int(height) - ascent;
    size_t at = header + size_t(count) * size;
    for (uint32_t i = 0; i < count; ++i) {
        plain_glyph g;
        g.advance = int(width);
        for (uint32_t y = 0; y < height; ++y)
            for (uint32_t x = 0; x < width; ++x)
                if ((u8(header + i * size + y * pitch + x / 8) >> (7 - x % 8)) & 1) g.dots.emplace_back(x, ascent - 1 - int(y));
        bool sequence = false;
        for (;;) {
            uint32_t code;
            if (!v2) {
                code = u8(at) | u8(at + 1) << 8;
                at += 2;
                if (code == 0xFFFF) break;
                if (code == 0xFFFE) sequence = true;
            } else {
                const uint32_t c = u8(at);
                if (c == 0xFF) { ++at; break; }
                if (c == 0xFE) { ++at; sequence = true; continue; }
                const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
                code = n == 1 ? c : c & (0x7F >> n);
                for (int k = 1; k < n; ++k) code = code << 6 | (u8(at + size_t(k)) & 0x3F);
                at += size_t(n);
            }
            if (!sequence && code != 0xFFFE && !font.glyphs.count(code)) font.glyphs[code] = g;
        }
    }
    return font;
}

// One line "XXXX:hex" of Unifont: 16 rows, 14 above the baseline.
inline plain_glyph parse_hex_line(const std::string& line) {
    const std::string bits = line.substr(line.find(':') + 1);
    const int width = int(bits.size() / 4);
    plain_glyph g;
    g.advance = width;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < width; ++x)
            if ((hex_value(bits[size_t(y * width / 4 + x / 4)]) >> (3 - x % 4)) & 1) g.dots.emplace_back(x, 13 - y);
    return g;
}

}  // namespace test_support
