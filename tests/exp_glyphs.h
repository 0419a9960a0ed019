// Reading EXP files written by the programs under test, and their glyphs as
// dot lists against the baseline, to compare with independent readings.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "exp_font.h"
#include "independent_fonts.h"
#include "test_support.h"

namespace test_support {

inline exp_font read_exp(const std::string& path) {
    const std::string bytes = read_file(path);
    exp_font font;
    std::string error;
    EXPECT_TRUE(parse_exp_font(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), font, error)) << error;
    return font;
}

// The dots of a code's cell as (column, rows above the baseline), and its width.
inline plain_glyph exp_glyph(const exp_font& font, uint32_t code) {
    plain_glyph g;
    for (const exp_font_block& b : font.blocks) {
        if (uint32_t(b.code_page()) != code >> 8) continue;
        const int baseline = font.blocks.front().baseline();
        g.advance = b.widths[code & 0xFF];
        const uint8_t* cell = b.glyph(int(code & 0xFF));
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < 8 * b.byte_width(); ++x)
                if ((cell[y * b.byte_width() + x / 8] >> (7 - x % 8)) & 1) g.dots.emplace_back(x, baseline - 1 - y);
        break;
    }
    return g;
}

inline void expect_same_glyph(const plain_glyph& expected, const plain_glyph& actual, const std::string& what) {
    std::vector<std::pair<int, int>> e = expected.dots, a = actual.dots;
    std::sort(e.begin(), e.end());
    std::sort(a.begin(), a.end());
    EXPECT_EQ(expected.advance, actual.advance) << what;
    EXPECT_EQ(e, a) << what;
}

// expfont run in dir.
inline ProcessResult expfont(const TempDir& dir, const std::vector<std::string>& args) {
    return run_program(EXPFONT_EXE, args, dir.path());
}

}  // namespace test_support
