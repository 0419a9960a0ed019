// Trimming a glyph to its black dots and packing them into a bit stream.
#pragma once

#include <cstdint>

#include "font_model.h"
#include "records.h"

namespace glyphwerk {

// Zero bits before the first set bit, from the most significant; 8 for 0.
uint8_t zeroLeftSide(uint8_t b);

// 1-based column (from the most significant bit) of the least significant set
// bit; 1 for 0.
uint8_t lastBlackDot(uint8_t b);

// Computes the four margins and the trimmed size of character i of font,
// prints the kerning report for dots beyond the advance width, packs the
// trimmed dots into the start of chr.buf and adds them to statCompress.
void trim_and_pack(chr_descr_typ& chr, font_block& font, uint8_t i, const options_typ& options);

}  // namespace glyphwerk
