// Zeichenwandler's version of the console and text utilities.
#pragma once

#include <cstdint>
#include <string>

#include "tools.h"

namespace zeichenwandler {

inline std::string hex(int32_t hexval, int digits) { return hex_text(uint32_t(hexval), digits); }

// Size statistics of one memory area; one line only when small_output is set.
void print_size(int brutto, int start, int end, int netto, const char* s, int small_output);

// The one line of a size under SMALL_OUTPUT: true when it was printed (small_output set).
bool print_small_size(int netto, int small_output);

// The net size in per cent of the gross size, as the size tables print it.
double netto_share(int netto, int brutto);

}  // namespace zeichenwandler
