/*
 * Turns the bytes of an EXP font into a decoded_file that holds one font. The glyphs of every
 * block go into one list, with each packed bitmap row unpacked to one byte per dot, and the list
 * is sorted by code at the end. Name, height, baseline and underline come from the first block
 * alone. Bytes that do not parse end in a decode_error.
 */
#include <algorithm>

#include "decode.h"
#include "exp_font.h"

namespace glyphview {

decoded_file decode_exp(const std::vector<uint8_t>& data, exp_bytes_behind behind) {
    exp_font exp;
    std::string error;
    if (!parse_exp_font(data.data(), data.size(), exp, error, behind)) {
        std::string ignored;
        // Checked again with the bytes behind the last block ignored, only to decide whether the
        // message mentions --force.
        const bool whole_blocks = exp_blocks_fill(data.data(), data.size(), ignored, exp_bytes_behind::ignore);
        throw decode_error("kein EXP-Font: " + error + (whole_blocks ? " (--force zeigt ihn trotzdem)" : ""));
    }
    decoded_file file;
    file.format = "EXP-Font";
    decoded_font font;
    const exp_font_block& first = exp.blocks.front();
    font.name = first.name();
    font.sixteen_bit = exp.blocks.size() > 1;
    const int baseline = first.baseline();
    font.height = first.height();
    // From a count of rows to a row index: 12 rows above the baseline give row 11, and 0 gives -1.
    font.baseline = baseline - 1;
    const underline_rows rows = printer_underline_rows(first);
    font.underline_start = rows.start;
    font.underline_end = rows.end;
    for (const exp_font_block& block : exp.blocks) {
        const int B = block.byte_width(), H = block.height();
        for (int code = 0; code < 256; ++code) {
            if (!block.has_width(code)) continue;
            // Capped at the dots a row can hold, so that x / 8 stays inside the row: with B = 2, a
            // width of 20 becomes 16.
            const int width = std::min<int>(block.widths[code], 8 * B);
            decoded_glyph g;
            g.code = block.code_of(code);
            g.width = width;
            g.height = H;
            g.dots.assign(size_t(width * H), 0);
            const uint8_t* rows = block.glyph(code);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < width; ++x)
                    g.dots[size_t(y * width + x)] = (rows[y * B + x / 8] >> (7 - x % 8)) & 1;
            font.glyphs.push_back(std::move(g));
        }
    }
    std::sort(font.glyphs.begin(), font.glyphs.end(),
              [](const decoded_glyph& a, const decoded_glyph& b) { return a.code < b.code; });
    file.fonts.push_back(std::move(font));
    return file;
}

}  // namespace glyphview
