/*
 * Writes the font as yaff text: remarks, metrics taken from the first block, the layout
 * properties, then the glyphs block by block in the order of their cells. Every glyph carries its
 * EXP code as a label and a Unicode label only where one is known, so a character the code page
 * cannot map stays in the text, unlike in bdf_text. The font must have at least one block.
 */
#include "export_yaff.h"

#include <algorithm>

#include "exp_layout_properties.h"
#include "text_format.h"

namespace expfont {

namespace {

// A property's value on one line: no line ends, no leading or trailing blanks kept by quotes.
std::string one_line(const std::string& text) {
    std::string out;
    for (unsigned char c : text) out += c < 0x20 || c == 0x7F ? '?' : char(c);
    // A value that begins with a quote gets an outer pair too, so taking one pair off restores it.
    // Quotes inside are not doubled.
    if (!out.empty() && (out.front() == ' ' || out.back() == ' ' || out.front() == '"')) out = "\"" + out + "\"";
    return out.empty() ? "\"\"" : out;
}

}  // namespace

std::string yaff_text(const exp_font& font, const export_options& options, const code_page* page,
                      uint64_t bytes_behind) {
    const exp_font_block& first = font.blocks.front();
    const int baseline = first.baseline(), height = first.height();
    // Chosen once for the whole font, so with several blocks even low codes get four digits.
    const bool sixteen_bit = font.blocks.size() > 1;
    std::string out;
    out += "# An EXP font as yaff, written by expfont. Each glyph is its whole cell, its advance the EXP width;\n";
    out += "# the exp- properties keep the EXP header bytes: importing this file gives the EXP font back.\n";
    if (bytes_behind != 0) {
        out += formatf("# The file has %llu bytes behind its last block, which belong to no block and are not shown.\n",
                       static_cast<unsigned long long>(bytes_behind));
    }
    out += "\n";
    out += "name: " + one_line(first.name()) + "\n";
    out += formatf("ascent: %d\n", baseline);
    out += formatf("descent: %d\n", height - baseline);
    // The negated descent, which puts the cell's bottom below the baseline: baseline 12 and height
    // 16 give descent 4 and shift-up -4.
    out += formatf("shift-up: %d\n", baseline - height);
    int position = 0, thickness = 0;
    if (underline_below_baseline(first, position, thickness)) {
        out += formatf("underline-descent: %d\n", position);
        out += formatf("underline-thickness: %d\n", thickness);
    }
    if (options.charset) out += "encoding: " + *options.charset + "\n";
    const std::string codes = options.unicode ? EXP_CODES_UNICODE : options.charset ? *options.charset : EXP_CODES_NATIVE;
    for (const layout_property& p : exp_layout_properties(font, codes)) out += p.key + ": " + p.value + "\n";
    for (const exp_font_block& block : font.blocks) {
        const int B = block.byte_width(), H = block.height(), cell_width = 8 * B;
        for (int code = 0; code < 256; ++code) {
            if (!block.holds_anything(code)) continue;
            const uint32_t exp_code = block.code_of(code);
            out += formatf(sixteen_bit ? "\n0x%04X:\n" : "\n0x%02X:\n", exp_code);
            const uint32_t unicode =
                options.unicode ? exp_code : page != nullptr ? page->to_unicode(exp_code) : NO_CHARACTER;
            if (unicode != NO_CHARACTER) out += formatf("u+%04X:\n", unicode);
            const uint8_t* cell = block.glyph(code);
            // A cell without rows or columns has no pixels to draw, so a lone "-" marks the empty
            // glyph.
            if (H == 0 || cell_width == 0) {
                out += "    -\n";
            } else {
                for (int y = 0; y < H; ++y) {
                    out += "    ";
                    // The highest bit is the leftmost pixel: x = 9 reads bit 6 of the row's second
                    // byte.
                    for (int x = 0; x < cell_width; ++x) out += (cell[y * B + x / 8] >> (7 - x % 8)) & 1 ? '@' : '.';
                    out += "\n";
                }
            }
            // The drawn cell is 8 * B wide, so the difference carries the real width: 7 in a cell
            // of 8 gives -1. It is left out when zero.
            if (block.widths[code] != cell_width) out += formatf("\n    right-bearing: %d\n", block.widths[code] - cell_width);
        }
    }
    return out;
}

}  // namespace expfont
