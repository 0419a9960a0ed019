// The files of expfont's commands: an EXP font read for a command, an output
// written whole. Each reports its own failure on standard error, naming the file.
#pragma once

#include <string>

#include "exp_font.h"

namespace expfont {

// Reads an EXP font file; false after a "Fehler:" line naming it.
bool load_exp_font(const std::string& path, exp_font& font);

// Writes bytes as the file path, under a temporary name until they are all
// written; false after a message naming it.
bool save_output(const std::string& path, const std::string& bytes);

}  // namespace expfont
