// Zeichenwandler's version of the console and text utilities.
#pragma once

#include <cstdint>
#include <string>

#include "tools.h"

namespace zeichenwandler {

inline std::string hex(int32_t hexval, int with) { return hex_text(uint32_t(hexval), with); }

// Size statistics of one memory area; one line only when small_output is set.
void print_size(int brutto, int start, int end, int netto, const char* s, int small_output);

// Bits 16..23 and 24..31 of a 32-bit flash address (lo and hi give the low half).
inline uint8_t lo32(uint32_t val) { return uint8_t((val >> 16) & 0xFF); }
inline uint8_t hi32(uint32_t val) { return uint8_t(val >> 24); }

}  // namespace zeichenwandler
