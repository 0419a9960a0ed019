#include "renderer_image_format.h"

#include "little_endian.h"

void write_renderer_font_descr(const renderer_font_descr& d, std::vector<uint8_t>& out) {
    out.insert(out.end(), d.name, d.name + sizeof d.name);
    put_le16(out, d.char_idx_max);
    put_le16(out, d.char_idx_substitute);
    for (uint8_t b : {d.properties, d.width, d.height_total, d.height_on_top, d.underline_start, d.underline_end,
                      d.alignment, d.alignment_spare}) {
        out.push_back(b);
    }
    put_le32(out, d.idx_scope);
    put_le32(out, d.idx_char_descr);
    put_le32(out, d.idx_dot_data);
}

renderer_font_descr read_renderer_font_descr(const uint8_t* image, size_t size) {
    const le_bytes in{image, size};
    renderer_font_descr d;
    for (uint32_t i = 0; i < sizeof d.name; ++i) d.name[i] = in.u8(i);
    d.char_idx_max = uint16_t(in.u16(RENDERER_DESCR_CHAR_IDX_MAX));
    d.char_idx_substitute = uint16_t(in.u16(RENDERER_DESCR_CHAR_IDX_SUBSTITUTE));
    d.properties = in.u8(RENDERER_DESCR_PROPERTIES);
    d.width = in.u8(RENDERER_DESCR_WIDTH);
    d.height_total = in.u8(RENDERER_DESCR_HEIGHT_TOTAL);
    d.height_on_top = in.u8(RENDERER_DESCR_HEIGHT_ON_TOP);
    d.underline_start = in.u8(RENDERER_DESCR_UNDERLINE_START);
    d.underline_end = in.u8(RENDERER_DESCR_UNDERLINE_END);
    d.alignment = in.u8(RENDERER_DESCR_ALIGNMENT);
    d.alignment_spare = in.u8(RENDERER_DESCR_ALIGNMENT_SPARE);
    d.idx_scope = in.u32(RENDERER_DESCR_IDX_SCOPE);
    d.idx_char_descr = in.u32(RENDERER_DESCR_IDX_CHAR_DESCR);
    d.idx_dot_data = in.u32(RENDERER_DESCR_IDX_DOT_DATA);
    return d;
}

void write_renderer_margins(const renderer_char_margins& m, std::vector<uint8_t>& out) {
    for (uint8_t b : {m.top, m.bottom, m.left, m.right}) out.push_back(b);
}

renderer_char_margins read_renderer_margins(const uint8_t bytes[RENDERER_MARGINS_SIZE]) {
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

void write_renderer_char_descr(const renderer_char_descr& d, bool proportional, std::vector<uint8_t>& out) {
    out.push_back(uint8_t(d.dot_offset));
    out.push_back(uint8_t(d.dot_offset >> 8));
    out.push_back(uint8_t(d.dot_offset >> 16));
    out.push_back(d.properties);
    if (proportional) out.push_back(d.width);
}

renderer_char_descr read_renderer_char_descr(const uint8_t* bytes, bool proportional) {
    renderer_char_descr d;
    d.dot_offset = bytes[0] | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16;
    d.properties = bytes[3];
    if (proportional) d.width = bytes[4];
    return d;
}
