// The files of expfont's commands: an EXP font read for a command, an output
// written whole. Each reports its own failure on standard error, naming the file.
#pragma once

#include <string>

#include "exp_font.h"

namespace expfont {

// Reads an EXP font file; false after a "Fehler:" line naming it. With
// behind = ignore, bytes behind the last block (which the converters accept)
// are left out, and bytes_behind says how many.
bool load_exp_font(const std::string& path, exp_font& font, exp_bytes_behind behind = exp_bytes_behind::refuse,
                   uint64_t* bytes_behind = nullptr);

// Writes bytes as the file path, under a temporary name until they are all
// written; false after a message naming it.
bool save_output(const std::string& path, const std::string& bytes);

}  // namespace expfont
