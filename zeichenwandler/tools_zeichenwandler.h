// Zeichenwandler's version of the console and text utilities.
#pragma once

#include <cstdint>
#include <string>

#include "console_page.h"
#include "tools.h"

namespace zeichenwandler {

inline std::string hex(int32_t hexval, int digits) { return hex_text(uint32_t(hexval), digits); }

// Size statistics of one memory area; one line only under SMALL_OUTPUT.
void print_size(const console_page& page, int brutto, int start, int end, int netto, const char* s);

// The one line of a size under SMALL_OUTPUT: true when the page takes sizes in one line.
bool print_small_size(const console_page& page, int netto);

// The net size in per cent of the gross size, as the size tables print it.
double netto_share(int netto, int brutto);

}  // namespace zeichenwandler
