// The flash package of the 8-bit (Tern) printers, as Zeichenwandler writes it
// and glyphview and the firmware read it: the package regions of the three
// controllers, the tables at a region's start, the 791-byte font descriptor,
// the ATmega128's header of 32-bit pointers, and the boot loader's framing of
// a boot package file around the region's image. All values little-endian.
#pragma once

#include "byte_reader.h"

#include <vector>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The ATmega128's linked layout builds its blocks in the upper half, from 64 KiB on.
inline constexpr uint32_t UPPER_HALF_START = 0x10000;

// An address in the package's tables: 16 bits in one region's font pointer
// table and ZK slot, 32 bits in the ATmega128's header and lists.
inline uint32_t avr_pointer_size(bool wide) { return wide ? 4 : 2; }
void write_avr_pointer(uint32_t address, bool wide, uint8_t* out);
// The record readers read from the start of in, a reader of the record (flash_image::reader gives one).
uint32_t read_avr_pointer(const byte_reader& in, bool wide);

// One region (ATmega32/64): 15 16-bit font pointers (the last 0), then the
// ZK pointer, then the text table.
inline constexpr uint32_t AVR_FONT_POINTER_SLOTS = 15;
inline constexpr uint32_t ZK_POINTER_SLOT = 30;          // offset of the ZK pointer in the region
inline constexpr uint32_t ONE_REGION_TEXT_TABLE = 32;    // offset of the text table in the region

// The font descriptor: 7 bytes, the 16-byte name, then per code a trim byte and a 16-bit glyph address.
inline constexpr uint32_t FNT_DESCR_AVR_HEADER_SIZE = 23;
inline constexpr uint32_t FNT_DESCR_ARR_AVR_bSIZE = 3;
inline constexpr uint32_t FNT_DESCR_AVR_SIZE = FNT_DESCR_AVR_HEADER_SIZE + 256 * FNT_DESCR_ARR_AVR_bSIZE;  // 791

// ATmega128: the header's 32-bit pointers and the entries of its lists.
inline constexpr uint32_t FLASH_FONT_LIST_INDEX = 0x00;
inline constexpr uint32_t FLASH_TEXT_LIST_INDEX = 0x04;
inline constexpr uint32_t FLASH_ZKNR_INDEX = 0x08;
inline constexpr uint32_t FLASH_FREE_INDEX = 0x0C;
inline constexpr uint32_t FLASH_FONT_PTR_ARR_bSIZE = 4;  // font list entry
inline constexpr uint32_t FLASH_TEXT_PTR_ARR_bSIZE = 6;  // text list entry: address and length

// A text's entry in the text table: the address of its bytes (16 bits in one
// region, 32 bits in the ATmega128's list) and its length (16 bits). A zero
// address ends the table.
inline constexpr uint32_t AVR_TEXT_ENTRY_SIZE = 4;  // one region
struct avr_text_entry {
    uint32_t address = 0;
    uint16_t length = 0;
};
inline uint32_t avr_text_entry_size(bool wide) { return wide ? FLASH_TEXT_PTR_ARR_bSIZE : AVR_TEXT_ENTRY_SIZE; }
void write_avr_text_entry(const avr_text_entry& entry, bool wide, uint8_t* out);
avr_text_entry read_avr_text_entry(const byte_reader& in, bool wide);

// The ATmega128 header at the region's start: 32-bit pointers to the font
// list, the text list and the ZK number string (0: none), and a free word
// (written 0).
inline constexpr uint32_t AVR_HEADER_SIZE = 16;
struct avr_package_header {
    uint32_t font_list = 0, text_list = 0, zk = 0, free_word = 0;
};
void write_avr_package_header(const avr_package_header& header, uint8_t out[AVR_HEADER_SIZE]);
avr_package_header read_avr_package_header(const byte_reader& in);

// The boot loader's codes around the region's image in a boot package file.
inline constexpr uint8_t BOOT_START_CODE[] = {0x1B, 'B', '3', 'G', 'O', '_', 'B', 'O', 'O', 'T'};  // ESC "B3GO_BOOT"
inline constexpr uint8_t BOOT_HEADER[] = {0x1B, 'B', '5', 0x1B, 'B', '7'};                        // ESC "B5" ESC "B7"
inline constexpr uint8_t BOOT_CHECK[] = {0x00, 0x00};                                               // behind the image
inline constexpr uint8_t BOOT_END_CODE[] = {0x1B, 'B', '9'};                                         // ESC "B9"

// The font descriptor's head: height, underline rows, width code, character
// range and replacement, then the name (16 bytes, zero-filled).
inline constexpr uint32_t AVR_DESCR_NAME = 7;
inline constexpr uint32_t AVR_DESCR_NAME_SIZE = 16;
struct avr_descr_head {
    uint8_t height = 0;
    uint8_t underline_start = 0;  // first underline row
    uint8_t underline_end = 0;    // the row behind the underline
    uint8_t width_code = 0;       // 1 for 8 pixels, else the width negated
    uint8_t first_code = 0, last_code = 0, replacement_code = 0;
    char name[AVR_DESCR_NAME_SIZE] = {};

    // The glyphs' width in pixels.
    int width() const { return width_code == 1 ? 8 : (256 - width_code) & 0xFF; }
};
void write_avr_descr_head(const avr_descr_head& head, uint8_t out[FNT_DESCR_AVR_HEADER_SIZE]);
avr_descr_head read_avr_descr_head(const byte_reader& in);

// A character's entry behind the head: the blank rows trimmed off at the top
// (low nibble) and at the bottom (high nibble), and the low 16 bits of the
// address of its stored rows.
struct avr_glyph_entry {
    uint8_t trimmed_top = 0, trimmed_bottom = 0;
    uint16_t address = 0;
    uint8_t trim_byte() const { return uint8_t(trimmed_top + 16 * trimmed_bottom); }
};
void write_avr_glyph_entry(const avr_glyph_entry& entry, uint8_t out[FNT_DESCR_ARR_AVR_bSIZE]);
avr_glyph_entry read_avr_glyph_entry(const byte_reader& in);

// The boot loader's framing of a boot package file: each code is there or not.
struct boot_framing {
    bool start_code = false;        // ESC "B3GO_BOOT" first
    bool header_and_check = false;  // ESC "B5" ESC "B7" before the image, two check bytes behind it
    bool end_code = false;          // ESC "B9" last
};
// The boot package file of a region's image.
std::vector<uint8_t> write_boot_package(const boot_framing& framing, const std::vector<uint8_t>& image);
// The framing found in a file and where its image lies; check_present tells
// whether the check bytes stand behind the image when the header is there.
struct boot_package_view {
    boot_framing framing;
    size_t image_at = 0, image_size = 0;
    bool check_present = false;
};
boot_package_view read_boot_package(const uint8_t* data, size_t size);

// A table of a package layout as a part of the package's flash budget: its name, first address and bytes.
struct layout_table {
    const char* name;
    uint32_t start, bytes;
};
