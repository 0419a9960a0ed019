// Glyphwerk's version of the console and text utilities.
#pragma once

#include "word_align.h"

#include <cstdint>
#include <string>

#include "tools.h"

namespace glyphwerk {

inline std::string hex(uint32_t hexval, int width) { return hex_text(hexval, width); }

// A blank for bytes that would break a one-line console display (0, TAB, LF, CR, SUB).
inline char printChar(char c) {
    switch (static_cast<unsigned char>(c)) {
        case 0: case 9: case 10: case 13: case 26: return ' ';
        default: return c;
    }
}

}  // namespace glyphwerk
