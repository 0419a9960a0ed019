// Placing characters into the cells of EXP blocks.
#pragma once

#include <cstdint>
#include <vector>

#include "exp_font.h"
#include "source_font.h"

namespace expfont {

// A character chosen for the EXP font: its code there, its key in the
// sources, and where it was found.
struct chosen_char {
    uint32_t code = 0;
    uint32_t key = 0;
    const source_font* source = nullptr;  // null: in no source
    const source_glyph* glyph = nullptr;
    int source_index = -1;
};

// Draws a glyph into the cell of code (0..255) of block, its pen at column
// shift and its baseline row ending at row baseline; returns the dots that
// fall outside the cell.
int place_glyph(const source_font& font, const source_glyph& g, exp_font_block& block, int code, int baseline,
                int shift = 0);

// The columns a glyph's dots cover, from the pen: from `first` up to `end`
// (exclusive). False for a glyph without dots.
bool dot_columns(const source_font& font, const source_glyph& g, int& first, int& end);

// The rows a glyph's dots reach above the baseline row's lower edge (`above`)
// and below it (`below`); false for a glyph without dots.
bool dot_rows(const source_font& font, const source_glyph& g, int& above, int& below);

// Where a glyph goes in its EXP cell so that every dot lies within its width:
// a glyph whose dots stand left of the pen or beyond its width moves by the
// least amount; only one whose dots are wider than its width gets the width
// of its dots, the first in column 0.
struct glyph_fit {
    int width = 0;  // the width written for the character
    int shift = 0;  // columns the glyph moves right (negative: left)
    bool widened = false;
};
glyph_fit fit_within_width(const source_font& font, const source_glyph& g, int width);

// Columns a glyph needs from the pen: its advance, or its rightmost dot's column + 1.
int needed_columns(const source_font& font, const source_glyph& g);

}  // namespace expfont
