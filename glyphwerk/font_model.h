// Glyphwerk's font model: one code-page block of an EXP font, its characters
// trimmed and packed, and the counters one conversion run shares.
#pragma once

#include <cstdint>
#include <vector>

namespace glyphwerk {

inline constexpr uint32_t MAX_CHAR_BUF_SIZE = 256 * 24;  // the largest glyph read: e.g. 32 bytes x 192 rows
inline constexpr uint8_t PROPERTIES = 0x02;

struct chr_descr_typ {
    uint16_t advance;               // advance width in pixels, cut to the cell; 0 = no character
    uint16_t blank_top;             // blank rows above the dots
    uint16_t blank_bottom;          // blank rows below them
    uint16_t blank_left;            // blank columns left of them
    uint16_t blank_right;           // blank columns between them and the advance width
    uint16_t net_height;            // rows of the trimmed glyph
    uint16_t net_width;             // columns of the trimmed glyph
    uint16_t packed_size;           // bytes of packed dots at the start of buf
    int32_t idx;                    // own code within the block
    std::vector<uint8_t> buf;       // the glyph's rows as read (B x H bytes); then the packed dots
};

struct font_block {
    uint8_t bName[32];
    uint8_t bmFontProperties;
    uint8_t bWidth;  // widest character (monospace width)
    uint8_t bHeightTotal;
    uint8_t bHeightOnTop;
    uint8_t bUnderliningStart;
    uint8_t bUnderliningEnded;  // first row below the underline
    uint32_t wIdxPotpourriScope;
    uint32_t wIdxPotpourriCharDescr;
    uint32_t wIdxPotpourriDotData;
    uint8_t bytes_per_row;  // bytes per glyph row
    uint8_t first_char;  // first code of the block in the renderer font
    uint8_t last_char;
    uint16_t cell_width;        // cell width in pixels; 16 bits, so cells of 32 bytes and more do not wrap
    uint16_t codePageMaxIndex;  // first block: blocks after it
    uint8_t codePageNr;
    chr_descr_typ chrtab[256];
    uint8_t isProportional;
    uint8_t propMaxWidth;
    uint32_t statCompress;  // packed dot bytes of the block
};

inline constexpr uint32_t CODE_PAGE_BITS_SIZE = 32;

// Counters of one conversion; all start at 0.
struct conversion_state {
    uint32_t characters_emitted;                     // characters emitted
    uint32_t blocks_converted;                       // blocks converted
    uint32_t last_code_page;                         // code page converted last; finally the last code page
    uint32_t missing_code_pages;                     // code pages found missing
    uint8_t code_page_present[CODE_PAGE_BITS_SIZE];  // bit j of byte k: code page 8k + j present
    uint32_t codePages_gap_size;                     // bytes of the gap field
    uint32_t descriptors_emitted;                    // character descriptors emitted
    uint32_t dot_bytes_emitted;                      // dot-data bytes emitted
    uint8_t codeByteScope;                           // bytes per character code: 1 or 2
    uint8_t blocks_read;                           // blocks read; reports only for the first
};

}  // namespace glyphwerk
