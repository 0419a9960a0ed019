// Zeichenwandler's font model: the first block of an EXP font with each
// glyph's blank rows to trim and its sharing links.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "outcome.h"
#include "records.h"

namespace zeichenwandler {

inline constexpr int GLYPH_COUNT = 256;
inline constexpr uint32_t MAX_GLYPH_SIZE = 320 * 24;  // the largest glyph read
inline constexpr int FONTNAME_MAXSIZE = 32;
inline constexpr int SHORT_NAME_SIZE = 16;
inline constexpr uint16_t MAX_TRIMMED_TOP = 15;
inline constexpr uint16_t MAX_TRIMMED_BOTTOM = 15;

struct chr_descr_typ {
    uint16_t trimmed_top;      // blank rows trimmed at the top, 0 to 15
    uint16_t trimmed_bottom;   // blank rows trimmed at the bottom, 0 to 15
    int32_t bufsize;           // stored bytes; zero or negative for a blank glyph
    int32_t bufstart;          // offset of the first stored byte in buf
    int32_t idx;               // own code
    int32_t included;          // -1: owns its bytes; else the code of the glyph holding them
    int32_t ofs;               // offset within the bytes of included
    uint32_t gr_ptr;           // flash address of the first stored byte
    std::vector<uint8_t> buf;  // the glyph's rows as read (B x H bytes)

    // The first stored byte; a glyph of no bytes (a cell of 0 rows or bytes) has none.
    const uint8_t* stored() const { return buf.empty() ? buf.data() : buf.data() + bufstart; }
};

struct package_font {
    // The first seven fields are the head of the printer-side descriptor.
    uint8_t height;
    uint8_t underline_start;   // first underline row
    uint8_t underline_end;     // end of the underline (exclusive)
    uint8_t descriptor_width;  // 1 for 8 pixels, else the width negated
    uint8_t first_code;
    uint8_t last_code;
    uint8_t replacement_code;
    uint8_t width;       // font width: the widest character
    uint8_t byte_width;  // bytes per glyph row
    char name[FONTNAME_MAXSIZE];
    char short_name[SHORT_NAME_SIZE];  // the name the descriptor carries
    uint16_t packedSize;               // set by the ATmega128 emitter
    chr_descr_typ chrtab[GLYPH_COUNT];
};

// Reads the first block of the EXP file datname into fnt_ptr, named fontname
// (or by its header when fontname is empty). Fails when the file cannot be
// opened or read, or refuses the font: no width, a width of 128 pixels or
// more, a file shorter than its header says, or glyphs larger than a
// character buffer.
outcome read_font(const std::string& datname, const std::string& fontname, package_font* fnt_ptr,
              const options_typ* options);

}  // namespace zeichenwandler
