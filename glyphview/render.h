// Pictures of decoded fonts: a labelled sheet of every character, or a line
// of text set in one font.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "decoded.h"

namespace glyphview {

// Colours of the pictures' palette.
enum colour : uint8_t {
    WHITE, BLACK, GREY, ADVANCE, BASELINE, UNDERLINE, LABEL,
    // the flash budget's parts: fonts in blues, texts in greens
    TABLES, FONT_HEAD, FONT_TABLE, FONT_GLYPHS, TEXT_DARK, TEXT_LIGHT, ZK_NUMBER, GAP, FREE, FREE_HATCH, OVERFLOW,
    COLOURS
};

// A picture of palette indexes.
struct picture {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;

    picture(int w, int h) : width(w), height(h), pixels(size_t(w) * size_t(h), WHITE) {}
    void set(int x, int y, colour c) {
        if (x >= 0 && y >= 0 && x < width && y < height) pixels[size_t(y) * size_t(width) + size_t(x)] = c;
    }
    void fill(int x, int y, int w, int h, colour c);
    // Writes text in the label font from (x, y), scaled; returns its width.
    int label(int x, int y, const std::string& text, int scale = 1, colour c = LABEL);
};

// Width of text in the label font.
int label_width(const std::string& text, int scale = 1);

// Scale of the label text in pictures of a given dot scale: it grows with it.
int label_scale(int scale);

// Every character of every font of the file, each in a cell with its code,
// its width, its advance, the baseline and the underline rows; then the
// file's ZK number and its texts, each set in font text_font when the file
// has it.
picture render_sheet(const decoded_file& file, int scale, int text_font = 0);

// A line of text set in the font with its widths; codes the font lacks are
// left out.
picture render_text(const decoded_font& font, const std::vector<uint32_t>& codes, int scale);

// The same line as console art: '#' for a dot, '.' for none.
std::string text_as_art(const decoded_font& font, const std::vector<uint32_t>& codes);

// The code points of UTF-8 text; false, with what is wrong and where, when it is not well-formed UTF-8.
bool code_points(const std::string& utf8, std::vector<uint32_t>& codes, std::string& error);

}  // namespace glyphview
