// Zeichenwandler's version of the console and text utilities.
#pragma once

#include <cstdint>
#include <string>

#include "tools.h"

namespace zeichenwandler {

inline std::string hex(int32_t hexval, int with) { return hex_text(uint32_t(hexval), with); }

// Size statistics of one memory area; one line only when small_output is set.
void print_size(int brutto, int start, int end, int netto, const char* s, int small_output);

}  // namespace zeichenwandler
