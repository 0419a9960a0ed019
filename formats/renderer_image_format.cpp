#include "renderer_image_format.h"

#include "little_endian.h"

#include <cstring>

#include <algorithm>

void write_renderer_font_descr(const renderer_font_descr& d, std::vector<uint8_t>& out) {
    uint8_t bytes[RENDERER_FONT_DESCR_SIZE] = {};
    std::memcpy(bytes, d.name, sizeof d.name);
    for (const renderer_descr_field& f : RENDERER_DESCR_FIELDS) {
        const uint32_t value = f.get(d);
        for (uint32_t i = 0; i < f.size; ++i) bytes[f.offset + i] = uint8_t(value >> (8 * i));
    }
    out.insert(out.end(), bytes, bytes + sizeof bytes);
}

renderer_font_descr read_renderer_font_descr(const byte_reader& in, uint64_t at) {
    const char* const field = "der Font-Descriptor";
    renderer_font_descr d;
    for (uint32_t i = 0; i < sizeof d.name; ++i) d.name[i] = uint8_t(in.u8(at + i, field));
    for (const renderer_descr_field& f : RENDERER_DESCR_FIELDS) {
        const uint64_t offset = at + f.offset;
        f.set(d, f.size == 1 ? in.u8(offset, field) : f.size == 2 ? in.u16(offset, field) : in.u32(offset, field));
    }
    return d;
}

void write_renderer_margins(const renderer_char_margins& m, std::vector<uint8_t>& out) {
    for (uint8_t b : {m.top, m.bottom, m.left, m.right}) out.push_back(b);
}

renderer_char_margins read_renderer_margins(const uint8_t bytes[RENDERER_MARGINS_SIZE]) {
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

void write_renderer_char_descr(const renderer_char_descr& d, bool proportional, std::vector<uint8_t>& out) {
    put_le24(out, d.dot_offset);
    out.push_back(d.properties);
    if (proportional) out.push_back(d.width);
}

renderer_char_descr read_renderer_char_descr(const uint8_t* bytes, bool proportional) {
    renderer_char_descr d;
    d.dot_offset = le24(bytes);
    d.properties = bytes[3];
    if (proportional) d.width = bytes[4];
    return d;
}

void write_renderer_scope_head(const renderer_scope_cascade& c, std::vector<uint8_t>& out) {
    out.push_back(RENDERERFONTSCOPESPECCASCADE);
    out.push_back(RENDERERFONTENCODING_UNKNOWN);
    out.push_back(c.code_bytes);
    if (c.code_bytes != 2) return;
    out.push_back(c.first_page);
    out.push_back(c.last_page);
    out.push_back(c.missing_pages);
    if (c.missing_pages != 0) out.insert(out.end(), c.gap_field.begin(), c.gap_field.end());
}

void write_renderer_scope_entry(const renderer_scope_entry& e, std::vector<uint8_t>& out) {
    for (uint8_t b : {e.first, e.last, e.scope}) out.push_back(b);
}

bool read_renderer_scope_cascade(const uint8_t* data, size_t size, renderer_scope_cascade& c, std::string& error) {
    auto outside = [&](const char* what) {
        error = std::string(what) + " liegt ausserhalb der Daten";
        return false;
    };
    c = renderer_scope_cascade();
    if (size < RENDERER_SCOPE_ENTRIES_ONE_BYTE) return outside("der Kopf der Scope-Kaskade");
    c.code_bytes = data[RENDERER_SCOPE_CODE_BYTES];
    size_t at = RENDERER_SCOPE_ENTRIES_ONE_BYTE;
    if (c.code_bytes == 1) {
        c.pages.push_back(0);
    } else if (c.code_bytes == 2) {
        if (size < RENDERER_SCOPE_GAP_FIELD) return outside("der Code-Page-Bereich der Scope-Kaskade");
        c.first_page = data[RENDERER_SCOPE_FIRST_PAGE];
        c.last_page = data[RENDERER_SCOPE_LAST_PAGE];
        c.missing_pages = data[RENDERER_SCOPE_MISSING_PAGES];
        at = RENDERER_SCOPE_GAP_FIELD;
        if (c.missing_pages != 0) {
            const uint32_t field = renderer_scope_cascade::gap_field_size(c.last_page);
            if (size - at < field) return outside("das Luecken-Feld der Scope-Kaskade");
            c.gap_field.assign(data + at, data + at + field);
            at += field;
        }
        // The first and the last page are always there; between them the gap field tells.
        for (uint32_t page = c.first_page; page <= c.last_page; ++page) {
            const bool present = c.missing_pages == 0 || page == c.first_page || page == c.last_page ||
                                 (c.gap_field[page / 8] >> (page % 8) & 1);
            if (present) c.pages.push_back(page);
        }
    } else {
        error = "unbekannte Code-Breite " + std::to_string(c.code_bytes) + " in der Scope-Kaskade";
        return false;
    }
    for (size_t k = 0; k < c.pages.size(); ++k, at += RENDERER_SCOPE_ENTRY_SIZE) {
        if (size - std::min(size, at) < RENDERER_SCOPE_ENTRY_SIZE) return outside("ein Scope-Eintrag");
        const renderer_scope_entry e{data[at], data[at + 1], data[at + 2]};
        if (e.last < e.first) {
            error = "ein Scope-Eintrag endet vor seinem Anfang";
            return false;
        }
        c.entries.push_back(e);
    }
    return true;
}

std::vector<uint32_t> renderer_scope_cascade::codes() const {
    std::vector<uint32_t> codes;
    for (size_t k = 0; k < entries.size() && k < pages.size(); ++k)
        for (uint32_t c = entries[k].first; c <= entries[k].last; ++c) codes.push_back(pages[k] * 256 + c);
    return codes;
}
