// The renderer font image of the 32-bit printers and its C source: font
// descriptor, margin table, scope cascade, character descriptors, dot data.
// Every section is built once, as C text and as image bytes, entry for entry.
#pragma once

#include "word_align.h"

#include <cstdint>
#include <string>
#include <vector>

#include "font_model.h"
#include "records.h"
#include "renderer_image_format.h"
#include "text_format.h"

namespace glyphwerk {

inline constexpr uint32_t FNT_TYP_HEADER = 46;  // header copy in the flash record

// One part of the font as C source text and as image bytes.
struct section {
    text_chunks text;
    std::vector<uint8_t> bytes;
};

// What the C source shows of one character beside its image bytes.
struct char_text_record {
    uint16_t advance, blank_top, blank_bottom, blank_left, blank_right, packed_size;
};

// What the C source shows of one block: the margin table, the character
// descriptors and the dot data are written from these records and the
// sections' bytes once the font descriptor is known, in file order, without
// holding the text of a large font in memory.
struct block_text_record {
    std::string name;             // the block's font name
    uint8_t codePageNr = 0, first_char = 0, last_char = 0;
    bool proportional = false;
    uint32_t pages_indexer = 0;   // blocks_converted of the block
    uint32_t margin_index = 0;    // characters_emitted at its first character
    uint32_t descriptor_index = 0;
    uint32_t descriptor_offset = 0;
    size_t graphic_byte = 0;      // its first dot byte in the graphic section
    uint32_t wSize = 0;           // the length line after its dot data
    std::vector<char_text_record> chars;  // first_char to last_char
};

// The four sections every block adds to. The scope cascade keeps its text;
// the other three are written from the records.
struct renderer_sections {
    section whiteMargin;    // margin table
    section scopeCascade;   // per-block scope entries
    section charDescr;      // character descriptors
    section graphic;        // dot data
    std::string first_name;           // the first block's font name
    bool first_proportional = false;
    std::vector<block_text_record> blocks;
};

// Opens the margin, descriptor and dot-data sections for the font of the
// first block.
void fontconvert_init(const font_block& first, renderer_sections& sections);

// Appends one block: dot data, margin records, scope entry (with code-page gap
// detection) and character descriptors.
void fontconvert(font_block& block, renderer_sections& sections, conversion_state& state);

// Closes the scope cascade's text.
void fontconvert_close(renderer_sections& sections);

// The C source text of the margin table, the character descriptors and the
// dot data, each from its opening to its closing lines.
void write_margin_text(text_stream& out, const renderer_sections& sections);
void write_char_descr_text(text_stream& out, const renderer_sections& sections);
void write_graphic_text(text_stream& out, const renderer_sections& sections);

// Computes the three Potpourri indexes into first, then appends the font
// descriptor (RENDERER_FONT_DESCR_SIZE bytes) to out. Prints its four progress dots.
void fontconvert_FontDescriptor(font_block& first, const conversion_state& state, section& out);

// Appends the scope cascade up to its per-block entries. Returns its bytes.
int fontconvert_ScopeCascadeHeader(const font_block& first, const conversion_state& state, section& out,
                                   uint32_t codePage_Gap_Definition_Size);

// The name of the font as it stands in the C source (up to its first zero).
std::string font_name_text(const font_block& font);

}  // namespace glyphwerk
