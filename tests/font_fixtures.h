// Fonts several tests build.
#pragma once

#include <vector>

#include "exp_builder.h"

namespace test_support {

// A 16-bit proportional font on the code pages 0, 1 and 3 (one page missing),
// with every kind of character: shaped, without width inside the range,
// blank, more than eight packed bytes, dots beyond the advance width.
inline std::vector<exp_block> golden_font() {
    std::vector<exp_block> blocks(3, exp_block(2, 10));
    for (auto& b : blocks) {
        b.baseline = 8;
        b.name = "Golden";
    }
    exp_block& p0 = blocks[0];
    p0.blocks_after = 2;
    p0.widths['A'] = 9;  // a triangle
    for (int y = 1; y < 9; ++y) p0.box('A', 4 - y / 2, y, 1 + 2 * (y / 2), 1);
    p0.box('B', 0, 0, 16, 10);  // no width: not looked at
    p0.widths['C'] = 7;          // blank
    p0.widths['D'] = 12;         // 12 x 7 dots: 11 packed bytes
    p0.box('D', 0, 2, 12, 7);
    p0.widths['E'] = 4;  // a dot two columns beyond the width
    p0.box('E', 1, 3, 2, 4);
    p0.dot('E', 5, 5);
    blocks[1].code_page = 1;
    blocks[1].widths[0x10] = 6;
    blocks[1].box(0x10, 1, 4, 4, 4);
    blocks[1].widths[0x11] = 10;
    blocks[1].box(0x11, 0, 0, 10, 1);
    blocks[1].box(0x11, 9, 0, 1, 10);
    blocks[2].code_page = 3;
    blocks[2].widths[0x41] = 9;
    blocks[2].box(0x41, 2, 2, 5, 5);
    return blocks;
}

}  // namespace test_support
