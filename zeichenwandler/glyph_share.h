// Glyph sharing: a glyph whose stored bytes occur within another glyph's
// stored bytes points into that glyph instead of keeping its own.
#pragma once

#include "avr_font.h"
#include "records.h"

namespace zeichenwandler {

// Shares glyph bytes within one font. For each glyph in code order, the
// container is the glyph with the highest code, other than itself, that is
// still a root at that moment and holds its bytes; every glyph is checked
// against every candidate, so the result is that of comparing all pairs.
void compress_font(package_font* font);

}  // namespace zeichenwandler
