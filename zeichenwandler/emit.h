// Fonts and texts into the flash image and the C source, entry for entry.
#pragma once

#include "outcome.h"

#include <cstdint>
#include <string>

#include "avr_font.h"
#include "records.h"
#include "text_format.h"

namespace zeichenwandler {

// How a layout writes its fonts and texts: what the steps of each layout give the emitter.
struct emit_form {
    bool empty_character_range;  // the descriptor's range is 0, 0, 0 and its comments say so (8-bit fonts)
    int address_digits;          // hex digits of a glyph's address in the C comments (upper-half addresses: 17 bits)
    bool address_lines;          // the console names each font's descriptor and data addresses
    bool block_length;           // the font's block length is kept (fnt_ptr->packedSize) for its move
    bool wide_pointers;          // the text entries' addresses are 32 bits
};

// The C text of the glyph bitmaps of a package's fonts, kept as the bytes of
// the glyphs that own them and written out at the end, in file order: a
// package of large fonts holds megabytes of that text.
class graphik_text {
public:
    // A font whose owning glyphs hold bytes in all: the store grows once a font.
    void begin_font(const char* name, size_t bytes);
    void add_bitmap(int code, const uint8_t* bytes, int32_t size);
    void add_included(int code);
    void write(text_stream& out) const;
    std::string str() const;  // the whole text at once

private:
    struct entry {
        int code;
        bool included;
        size_t at;     // first byte in the font's bytes
        int32_t size;  // bytes of a bitmap
    };
    struct font_entries {
        std::string name;        // in comments
        std::string identifier;  // of its arrays
        std::vector<entry> entries;
        std::vector<uint8_t> bytes;
    };
    std::vector<font_entries> fonts_;
};

// Emits one font: its descriptor at flash->fnt_desc_ptr (text into descr) and
// the bitmaps of the glyphs that own their bytes from flash->fnt_graph_ptr
// (text into graphik); shared glyphs point into their roots. descriptor_name
// is the C identifier of the descriptor in a multi-font package; form is the
// layout's way of writing it.
void fontconvert(package_font* fnt_ptr, flash_typ* flash, text_chunks& descr, graphik_text& graphik,
                 const options_typ* options, const std::string& descriptor_name, const emit_form& form);

// Emits one text file unconverted: its bytes from flash->fnt_graph_ptr, its
// table entry at flash->txt_ptr_ptr (the address as wide as the layout's
// pointers, then the 16-bit length), its C array (named textname) into
// c_source. Fails when the file cannot be opened or read.
outcome textconvert(const std::string& datname, const std::string& textname, flash_typ* flash, text_chunks& c_source,
                    const emit_form& form);

// A three-digit octal escape of c: backslash and the digits.
std::string octal_str(uint8_t c);

}  // namespace zeichenwandler
