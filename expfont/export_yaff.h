// expfont export as yaff, the plain-text bitmap font format of the free
// font tools: every glyph drawn as rows of '.' and '@' under its labels, so a
// font kept in git shows each change as the rows that changed. Each glyph is
// its whole EXP cell, and the EXP header bytes travel as exp-* properties, so
// that importing the yaff without options gives the EXP file back byte for byte.
#pragma once

#include <cstdint>
#include <string>

#include "code_page.h"
#include "exp_font.h"
#include "export_font.h"

namespace expfont {

// The yaff text: one glyph per code with a width or dots, labelled with its
// EXP code and (with --charset or --unicode) its Unicode character. page is
// used only when options.charset is set. bytes_behind, the bytes of the file
// behind its last block, is named in a comment when not 0.
std::string yaff_text(const exp_font& font, const export_options& options, const code_page* page,
                      uint64_t bytes_behind = 0);

}  // namespace expfont
