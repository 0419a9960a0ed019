// An EXP font as a source: every code with a width or with dots becomes a
// character whose bitmap is its whole cell, and the font's own layout is kept
// so that it can be written again exactly.
#include "readers.h"

namespace expfont {

bool read_exp_source(byte_view data, source_font& font, std::string& error) {
    exp_font exp;
    if (!parse_exp_font(data.data(), data.size(), exp, error)) return false;
    const exp_font_block& first = exp.blocks.front();
    font.family = first.name();
    font.pixel_size = first.height();
    font.ascent = first.baseline();
    font.descent = first.height() - font.ascent;
    int position = 0, thickness = 0;
    if (underline_below_baseline(first, position, thickness)) {
        font.underline_position = position;
        font.underline_thickness = thickness;
    }
    font.keys = key_kind::native;
    exp_layout layout;
    layout.codes = EXP_CODES_NATIVE;
    for (const exp_font_block& block : exp.blocks) {
        exp_font_block head;
        std::copy(block.header, block.header + EXP_FNT_DESCR_HEADER_SIZE, head.header);
        layout.blocks.push_back(head);
        const size_t size = block.glyph_size();
        for (int code = 0; code < 256; ++code) {
            if (!block.holds_anything(code)) continue;
            const uint8_t* cell = block.glyph(code);
            source_glyph g;
            g.advance = block.widths[code];
            g.width = 8 * block.byte_width();
            g.rows = block.height();
            g.pitch = block.byte_width();
            g.top = font.ascent;
            g.bits = font.add_bitmap(cell, size);
            font.glyphs.add(block.code_of(code), g);
        }
    }
    font.layout = std::move(layout);
    return true;
}

}  // namespace expfont
