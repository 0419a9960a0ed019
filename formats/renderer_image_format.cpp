/*
 * Writes the small records of a renderer font image to a byte vector and reads them back through a
 * byte_reader. Each writer appends at the end of out, so the order of calls fixes the layout,
 * while each record reader gets its position from the caller. The scope cascade reader is the
 * exception: it expects its reader to begin at the cascade's head. It collects the pages that
 * exist and then reads one entry for each, which codes() joins into full character codes.
 */
#include "renderer_image_format.h"

#include "little_endian.h"

#include <cstring>

#include <algorithm>

void write_renderer_font_descr(const renderer_font_descr& d, std::vector<uint8_t>& out) {
    // Starts as zeros, so bytes that neither the name nor a field covers are written as 0.
    uint8_t bytes[RENDERER_FONT_DESCR_SIZE] = {};
    std::memcpy(bytes, d.name, sizeof d.name);
    for (const renderer_descr_field& f : RENDERER_DESCR_FIELDS) {
        const uint32_t value = f.get(d);
        // Low byte first: 0x1234 in a field of size 2 becomes 34 12. Higher bytes that do not fit
        // the field's size are dropped.
        for (uint32_t i = 0; i < f.size; ++i) bytes[f.offset + i] = uint8_t(value >> (8 * i));
    }
    out.insert(out.end(), bytes, bytes + sizeof bytes);
}

renderer_font_descr read_renderer_font_descr(const byte_reader& in, uint64_t at) {
    const char* const field = "der Font-Descriptor";
    renderer_font_descr d;
    for (uint32_t i = 0; i < sizeof d.name; ++i) d.name[i] = uint8_t(in.u8(at + i, field));
    // Walks the same field table as the writer, so offsets and sizes cannot drift apart. A size
    // other than 1 or 2 is read as four bytes.
    for (const renderer_descr_field& f : RENDERER_DESCR_FIELDS) {
        const uint64_t offset = at + f.offset;
        f.set(d, f.size == 1 ? in.u8(offset, field) : f.size == 2 ? in.u16(offset, field) : in.u32(offset, field));
    }
    return d;
}

void write_renderer_margins(const renderer_char_margins& m, std::vector<uint8_t>& out) {
    // The order top, bottom, left, right is the file's order, and the reader's offsets 0 to 3
    // depend on it.
    for (uint8_t b : {m.top, m.bottom, m.left, m.right}) out.push_back(b);
}

renderer_char_margins read_renderer_margins(const byte_reader& in, uint64_t at) {
    const byte_reader m = in.sub(at, RENDERER_MARGINS_SIZE, "ein Weissrand");
    return {uint8_t(m.u8(0, "ein Weissrand")), uint8_t(m.u8(1, "ein Weissrand")), uint8_t(m.u8(2, "ein Weissrand")),
            uint8_t(m.u8(3, "ein Weissrand"))};
}

void write_renderer_char_descr(const renderer_char_descr& d, bool proportional, std::vector<uint8_t>& out) {
    put_le24(out, d.dot_offset);
    out.push_back(d.properties);
    // Only proportional fonts store a width, so a descriptor has five bytes with it and four
    // without. Reader and writer must get the same flag, or every descriptor after the first is
    // read from the wrong place.
    if (proportional) out.push_back(d.width);
}

renderer_char_descr read_renderer_char_descr(const byte_reader& in, uint64_t at, bool proportional) {
    const char* const field = "ein Zeichen-Descriptor";
    const byte_reader r = in.sub(at, renderer_char_descr_size(proportional), field);
    renderer_char_descr d;
    d.dot_offset = r.u24(0, field);
    d.properties = uint8_t(r.u8(3, field));
    // Without proportional, d.width keeps its initial value; the width has to come from elsewhere.
    if (proportional) d.width = uint8_t(r.u8(4, field));
    return d;
}

void write_renderer_scope_head(const renderer_scope_cascade& c, std::vector<uint8_t>& out) {
    out.push_back(RENDERERFONTSCOPESPECCASCADE);
    out.push_back(RENDERERFONTENCODING_UNKNOWN);
    out.push_back(c.code_bytes);
    // With one-byte codes the head ends after three bytes and the entries follow at once; only
    // two-byte codes have a page range.
    if (c.code_bytes != 2) return;
    out.push_back(c.first_page);
    out.push_back(c.last_page);
    out.push_back(c.missing_pages);
    // The gap field is there only when pages are missing. It is written at the length it has,
    // while the reader derives its length from last_page, so the two must agree.
    if (c.missing_pages != 0) out.insert(out.end(), c.gap_field.begin(), c.gap_field.end());
}

void write_renderer_scope_entry(const renderer_scope_entry& e, std::vector<uint8_t>& out) {
    for (uint8_t b : {e.first, e.last, e.scope}) out.push_back(b);
}

// After a successful read, entries[k] belongs to pages[k], with pages in ascending order.
renderer_scope_cascade read_renderer_scope_cascade(const byte_reader& in) {
    renderer_scope_cascade c;
    c.code_bytes = uint8_t(in.u8(RENDERER_SCOPE_CODE_BYTES, "der Kopf der Scope-Kaskade"));
    uint64_t at = RENDERER_SCOPE_ENTRIES_ONE_BYTE;
    if (c.code_bytes == 1) {
        // One-byte codes have a single page 0 and thus exactly one entry.
        c.pages.push_back(0);
    } else if (c.code_bytes == 2) {
        const char* const range = "der Code-Page-Bereich der Scope-Kaskade";
        c.first_page = uint8_t(in.u8(RENDERER_SCOPE_FIRST_PAGE, range));
        c.last_page = uint8_t(in.u8(RENDERER_SCOPE_LAST_PAGE, range));
        c.missing_pages = uint8_t(in.u8(RENDERER_SCOPE_MISSING_PAGES, range));
        at = RENDERER_SCOPE_GAP_FIELD;
        if (c.missing_pages != 0) {
            const uint32_t field = renderer_scope_cascade::gap_field_size(c.last_page);
            const uint8_t* gaps = in.bytes(at, field, "das Luecken-Feld der Scope-Kaskade");
            c.gap_field.assign(gaps, gaps + field);
            at += field;
        }
        // The first and the last page are always there; between them the gap field tells.
        for (uint32_t page = c.first_page; page <= c.last_page; ++page) {
            // A set bit means the page exists: page 10 is bit 2 of byte 1. The 32-bit counter lets
            // the loop end when last_page is 255, where an 8-bit one would wrap to 0.
            const bool present = c.missing_pages == 0 || page == c.first_page || page == c.last_page ||
                                 (c.gap_field[page / 8] >> (page % 8) & 1);
            if (present) c.pages.push_back(page);
        }
    } else {
        in.fail("unbekannte Code-Breite " + std::to_string(c.code_bytes) + " in der Scope-Kaskade");
    }
    for (size_t k = 0; k < c.pages.size(); ++k, at += RENDERER_SCOPE_ENTRY_SIZE) {
        const byte_reader entry = in.sub(at, RENDERER_SCOPE_ENTRY_SIZE, "ein Scope-Eintrag");
        const renderer_scope_entry e{uint8_t(entry.u8(0, "ein Scope-Eintrag")), uint8_t(entry.u8(1, "ein Scope-Eintrag")),
                                     uint8_t(entry.u8(2, "ein Scope-Eintrag"))};
        // first equal to last is valid and covers one code; an entry cannot express an empty
        // range.
        if (e.last < e.first) in.fail("ein Scope-Eintrag endet vor seinem Anfang");
        c.entries.push_back(e);
    }
    return c;
}

std::vector<uint32_t> renderer_scope_cascade::codes() const {
    std::vector<uint32_t> codes;
    // Page 33 with an entry from 32 to 34 gives 33 * 256 + 32 = 8480, then 8481 and 8482. The
    // double bound stops at the shorter list, should a cascade built by hand have unequal ones.
    for (size_t k = 0; k < entries.size() && k < pages.size(); ++k)
        for (uint32_t c = entries[k].first; c <= entries[k].last; ++c) codes.push_back(pages[k] * 256 + c);
    return codes;
}
