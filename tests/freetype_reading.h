// FreeType driven from another program (freetype-py, through the scripts in
// tests/tools) as the independent reading of a font: its metrics, and per code
// the advance and the dots against the pen and the baseline.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "independent_fonts.h"
#include "test_support.h"

namespace test_support {

struct rendering {
    int ascent = 0, descent = 0;
    std::map<uint32_t, plain_glyph> glyphs;
};

// Runs a reading script (its arguments in args) and parses its lines:
// "metrics ASCENT DESCENT", then "U+XXXX ADVANCE LEFT TOP WIDTH ROWS ROW...".
inline rendering read_rendering(const std::vector<std::string>& args) {
    TempDir dir;
    const ProcessResult r = run_program("/usr/bin/python3", args, dir.path());
    EXPECT_EQ(r.exit_code, 0) << r.err;
    rendering out;
    std::istringstream in(r.out);
    std::string word;
    in >> word >> out.ascent >> out.descent;
    while (in >> word) {
        const uint32_t code = uint32_t(std::stoul(word.substr(2), nullptr, 16));
        int advance, left, top, width, rows;
        in >> advance >> left >> top >> width >> rows;
        plain_glyph g;
        g.advance = advance;
        for (int j = 0; j < rows; ++j) {
            std::string row;
            in >> row;
            for (int i = 0; i < width; ++i)
                if (row[size_t(i)] == '1') g.dots.emplace_back(left + i, top - 1 - j);
        }
        out.glyphs[code] = g;
    }
    return out;
}

}  // namespace test_support
