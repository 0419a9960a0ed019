// What glyphview reads out of a file: fonts as glyph bitmaps, texts as bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "byte_reader.h"

namespace glyphview {

struct decoded_glyph {
    uint32_t code = 0;         // character code: code page x 256 + low byte
    int width = 0;             // advance width in pixels
    int height = 0;            // rows
    std::vector<uint8_t> dots; // height x width, row by row; 1 = black

    bool dot(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && dots[size_t(y * width + x)]; }
    int black_dots() const;
};

struct decoded_font {
    std::string name;
    int height = 0;
    int baseline = -1;         // row of the baseline, -1 when the file does not say
    int underline_start = 0;   // underline rows: start to end (exclusive)
    int underline_end = 0;
    bool sixteen_bit = false;  // codes of two bytes (Unicode in fonts made so), else one byte of a code page
    std::vector<decoded_glyph> glyphs;  // ascending codes

    const decoded_glyph* find(uint32_t code) const;
};

struct decoded_text {
    std::string name;
    std::vector<uint8_t> bytes;
};

struct decoded_file {
    std::string format;                  // what the file was read as
    std::vector<decoded_font> fonts;
    std::vector<decoded_text> texts;
    std::optional<std::string> zk_number;
};

// A file that is not of the format it is read as, or is damaged.
using decode_error = format_error;

}  // namespace glyphview
