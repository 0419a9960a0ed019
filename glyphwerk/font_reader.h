// Reading one code-page block of an EXP font into the font model.
#pragma once

#include "outcome.h"

#include <cstdio>
#include <string>

#include "font_model.h"
#include "records.h"

namespace glyphwerk {

// Reads the next block of fontfile into fnt_ptr: metrics, underline, name
// (fontname, or the header's name when fontname is empty), widths, glyphs
// (trimmed and packed), spacing and code range. Prints the underline and
// spacing reports for the first block of a run. Fails (after a message
// naming font_path) when the file is not open, ends before the block does,
// or holds glyphs larger than a character buffer.
outcome read_font(std::FILE* fontfile, const std::string& fontname, const std::string& font_path,
              font_block* fnt_ptr, const options_typ* options, conversion_state& state);

}  // namespace glyphwerk
