// The renderer font image of the 32-bit printers (the add-on file's payload):
// the 56-byte font descriptor, then the Potpourri (margin table, scope
// cascade, character descriptors, dot data) whose parts the descriptor's
// three indexes find. Glyphwerk writes it; the inspector, glyphview and the
// firmware's reader read it. All values little-endian.
#pragma once

#include "byte_reader.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr uint32_t RENDERER_FONT_DESCR_SIZE = 56;  // RendererFontDescrType

// End of the 32-bit printers' font region, which starts at 0: Glyphwerk refuses an image beyond it, and
// glyphview measures add-on files against it.
inline constexpr uint32_t FLASH_END_ADRESS_VELA = 0xB0000;

// RendererFontScopeSpecEnumType
inline constexpr uint8_t RENDERERFONTSCOPESPECSTRAIGHT = 0;
inline constexpr uint8_t RENDERERFONTSCOPESPECCASCADE = 1;
// RendererFontEncodingEnumType (the converter writes UNKNOWN)
inline constexpr uint8_t RENDERERFONTENCODING_UNKNOWN = 0;
// RendererCharPropertiesFlagType
inline constexpr uint8_t RENDERER_CHARPROPERTIESFLAG_CTRLCHAR = 0;

// RendererFontDescrType, the image's first 56 bytes.
struct renderer_font_descr {
    uint8_t name[32] = {};             // bName, zero-filled
    uint16_t char_idx_max = 0;         // sCharIdxMax: characters - 1
    uint16_t char_idx_substitute = 0;  // sCharIdxSubstitute
    uint8_t properties = 0;            // bmFontProperties
    uint8_t width = 0;                 // bWidth: 0 for a proportional font
    uint8_t height_total = 0;          // bHeightTotal
    uint8_t height_on_top = 0;         // bHeightOnTop: rows down to and with the baseline
    uint8_t underline_start = 0;       // bUnderliningStart
    uint8_t underline_end = 0;         // bUnderliningEnded
    uint8_t alignment = 0;             // bAlignment
    uint8_t alignment_spare = 0;       // bAlignmentSpare
    uint32_t idx_scope = 0;            // wIdxPotpourriScope: the scope cascade, from the Potpourri's start
    uint32_t idx_char_descr = 0;       // wIdxPotpourriCharDescr: the character descriptors
    uint32_t idx_dot_data = 0;         // wIdxPotpourriDotData: the dot data

    uint32_t characters() const { return uint32_t(char_idx_max) + 1; }
};

// The descriptor's fields behind its name (bName, the first 32 bytes), in the image's order: the one table
// of their members, offsets, sizes and C names that the writer, the reader, Glyphwerk's inspector and its C
// text all walk.
struct renderer_descr_field {
    const char* c_name;      // the member of RendererFontDescrType
    uint32_t offset, size;   // in the descriptor, little-endian; 1, 2 or 4 bytes
    uint32_t (*get)(const renderer_font_descr&);
    void (*set)(renderer_font_descr&, uint32_t);
};
#define RENDERER_DESCR_FIELD(member, c_name, offset, size)                                              \
    renderer_descr_field {                                                                              \
        c_name, offset, size, [](const renderer_font_descr& d) { return uint32_t(d.member); },          \
            [](renderer_font_descr& d, uint32_t v) { d.member = decltype(renderer_font_descr::member)(v); } \
    }
inline constexpr renderer_descr_field RENDERER_DESCR_FIELDS[] = {
    RENDERER_DESCR_FIELD(char_idx_max, "sCharIdxMax", 32, 2),
    RENDERER_DESCR_FIELD(char_idx_substitute, "sCharIdxSubstitute", 34, 2),
    RENDERER_DESCR_FIELD(properties, "bmFontProperties", 36, 1),
    RENDERER_DESCR_FIELD(width, "bWidth", 37, 1),
    RENDERER_DESCR_FIELD(height_total, "bHeightTotal", 38, 1),
    RENDERER_DESCR_FIELD(height_on_top, "bHeightOnTop", 39, 1),
    RENDERER_DESCR_FIELD(underline_start, "bUnderliningStart", 40, 1),
    RENDERER_DESCR_FIELD(underline_end, "bUnderliningEnded", 41, 1),
    RENDERER_DESCR_FIELD(alignment, "bAlignment", 42, 1),
    RENDERER_DESCR_FIELD(alignment_spare, "bAlignmentSpare", 43, 1),
    RENDERER_DESCR_FIELD(idx_scope, "wIdxPotpourriScope", 44, 4),
    RENDERER_DESCR_FIELD(idx_char_descr, "wIdxPotpourriCharDescr", 48, 4),
    RENDERER_DESCR_FIELD(idx_dot_data, "wIdxPotpourriDotData", 52, 4),
};
#undef RENDERER_DESCR_FIELD

// The fields follow each other from the name's end to the descriptor's end.
constexpr bool renderer_descr_fields_fill_the_descriptor() {
    uint32_t at = 32;
    for (const renderer_descr_field& f : RENDERER_DESCR_FIELDS) {
        if (f.offset != at) return false;
        at += f.size;
    }
    return at == RENDERER_FONT_DESCR_SIZE;
}
static_assert(renderer_descr_fields_fill_the_descriptor(), "the descriptor's fields leave a gap or overlap");

// Appends the descriptor's 56 bytes.
void write_renderer_font_descr(const renderer_font_descr& descr, std::vector<uint8_t>& out);

// The descriptor at offset at of the bytes in, through the reader's rule for bytes past the end.
renderer_font_descr read_renderer_font_descr(const byte_reader& in, uint64_t at);

// The Potpourri behind the descriptor (its parts found by the descriptor's
// indexes, counted from the Potpourri's start):
//  - the margin table: per character, blank rows above and below its dots
//    and blank columns left and right of them (RendererCharMarginsType);
//  - the scope cascade: bSpec, xFontEncoding, bCharCodeBytes; for two-byte
//    codes the first and last code page, the number of code pages missing
//    between them (0: none, and no gap field) and, when pages are missing,
//    the gap field of (last page + 7) / 8 bytes (bit j of byte k: page 8k + j
//    present); then per code page present its first and last character and
//    a scope byte;
//  - the character descriptors: the 24-bit offset of the character's dot
//    data, its properties, and in a proportional font its width;
//  - the dot data: each character's rows within its margins, packed bit by
//    bit from the most significant bit on.
inline constexpr uint32_t RENDERER_MARGINS_SIZE = 4;
struct renderer_char_margins {
    uint8_t top = 0, bottom = 0, left = 0, right = 0;
};
void write_renderer_margins(const renderer_char_margins& margins, std::vector<uint8_t>& out);
// The margins at offset at of the margin table in.
renderer_char_margins read_renderer_margins(const byte_reader& in, uint64_t at);

inline constexpr uint32_t RENDERER_SCOPE_CODE_BYTES = 2;   // offset of bCharCodeBytes
inline constexpr uint32_t RENDERER_SCOPE_FIRST_PAGE = 3;   // two-byte codes: first code page
inline constexpr uint32_t RENDERER_SCOPE_LAST_PAGE = 4;    // last code page
inline constexpr uint32_t RENDERER_SCOPE_MISSING_PAGES = 5;  // code pages missing between first and last; 0: no gap field
inline constexpr uint32_t RENDERER_SCOPE_GAP_FIELD = 6;    // the gap field
inline constexpr uint32_t RENDERER_SCOPE_ENTRIES_ONE_BYTE = 3;  // one-byte codes: the only entry
inline constexpr uint32_t RENDERER_SCOPE_ENTRY_SIZE = 3;   // first character, last character, scope

// The scope cascade: which code pages the image holds and which characters of each.
struct renderer_scope_entry {
    uint8_t first = 0, last = 0, scope = 0;
};
struct renderer_scope_cascade {
    uint8_t code_bytes = 1;             // 1 or 2
    uint8_t first_page = 0, last_page = 0;
    uint8_t missing_pages = 0;          // code pages missing between first and last
    std::vector<uint8_t> gap_field;     // when pages are missing: bit j of byte k, page 8k + j present
    std::vector<uint32_t> pages;        // the pages present, in image order (read only)
    std::vector<renderer_scope_entry> entries;  // one per page present

    // The gap field's bytes for pages missing up to last_page.
    static uint32_t gap_field_size(uint8_t last_page) { return (uint32_t(last_page) + 7) / 8; }
    // The image's character codes in image order: page * 256 + character.
    std::vector<uint32_t> codes() const;
};
// The cascade's bytes: its head (the gap field of gap_bytes included) and one entry per page present.
inline uint32_t renderer_scope_cascade_size(uint8_t code_bytes, uint32_t pages_present, uint32_t gap_bytes) {
    return code_bytes == 2 ? RENDERER_SCOPE_GAP_FIELD + gap_bytes + RENDERER_SCOPE_ENTRY_SIZE * pages_present
                           : RENDERER_SCOPE_ENTRIES_ONE_BYTE + RENDERER_SCOPE_ENTRY_SIZE;
}
// Appends the cascade's head: the bytes before its entries (the gap field included).
void write_renderer_scope_head(const renderer_scope_cascade& cascade, std::vector<uint8_t>& out);
void write_renderer_scope_entry(const renderer_scope_entry& entry, std::vector<uint8_t>& out);
// Reads the cascade from the start of in (a reader of the bytes from the cascade on); a part that lies
// outside them or makes no sense is a format_error naming it.
renderer_scope_cascade read_renderer_scope_cascade(const byte_reader& in);

inline constexpr uint32_t RENDERER_CHAR_DESCR_SIZE_MONOSPACE = 4;
inline constexpr uint32_t RENDERER_CHAR_DESCR_SIZE_PROPORTIONAL = 5;
struct renderer_char_descr {
    uint32_t dot_offset = 0;  // 24 bits, from the dot data's start
    uint8_t properties = 0;   // RendererCharPropertiesFlagType bits
    uint8_t width = 0;        // proportional fonts only
};
inline uint32_t renderer_char_descr_size(bool proportional) {
    return proportional ? RENDERER_CHAR_DESCR_SIZE_PROPORTIONAL : RENDERER_CHAR_DESCR_SIZE_MONOSPACE;
}
void write_renderer_char_descr(const renderer_char_descr& descr, bool proportional, std::vector<uint8_t>& out);
// The character descriptor at offset at of in.
renderer_char_descr read_renderer_char_descr(const byte_reader& in, uint64_t at, bool proportional);
