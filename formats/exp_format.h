// The EXP bitmap font file: one or more blocks back to back, each a 44-byte
// descriptor header, a 256-byte width table and 256 glyphs of B x H bytes
// (B bytes per row, H rows). Both converters read it.
#pragma once

#include <cstddef>

// Descriptor header offsets.
inline constexpr size_t EXP_FNT_RESERVED_0 = 0;
inline constexpr size_t EXP_FNT_RESERVED_1 = 1;
inline constexpr size_t EXP_FNT_BYTE_WIDTH = 2;   // bytes per glyph row (B)
inline constexpr size_t EXP_FNT_BASELINE = 3;     // rows above and including the baseline
inline constexpr size_t EXP_FNT_HEIGHT = 4;       // glyph rows (H)
inline constexpr size_t EXP_FNT_UNDERLINE = 5;    // underline below the baseline; 0 = default
inline constexpr size_t EXP_FNT_UNDERLINE_STYLE = 6;  // style in the high nibble, rows in the low one
inline constexpr size_t EXP_FNT_FREE_07 = 7;
inline constexpr size_t EXP_FNT_FREE_08 = 8;
inline constexpr size_t EXP_FNT_FREE_09 = 9;
inline constexpr size_t EXP_FNT_BLOCKS = 10;        // first block: number of blocks after it
inline constexpr size_t EXP_FNT_BLOCK_NUMBER = 11;  // the block's code page
inline constexpr size_t EXP_FNT_NAME = 12;
inline constexpr size_t EXP_FNT_NAME_SIZE = 32;
inline constexpr size_t EXP_FNT_NAME_SIZE_TERN = 16;  // short name of the 8-bit printers

inline constexpr size_t EXP_FNT_WIDTH_TABLE = EXP_FNT_NAME + EXP_FNT_NAME_SIZE;
inline constexpr size_t EXP_FNT_DESCR_HEADER_SIZE = EXP_FNT_WIDTH_TABLE;
inline constexpr size_t EXP_FNT_WIDTH_TABLE_SIZE = 256;
inline constexpr size_t EXP_FNT_HEADER_SIZE = EXP_FNT_DESCR_HEADER_SIZE + EXP_FNT_WIDTH_TABLE_SIZE;

// The widest character or cell, in dots, that the printers of both families take.
inline constexpr int EXP_PRINTER_MAX_WIDTH = 127;

// What each converter does with a wide font, each rule once. Zeichenwandler packs a font's first block and
// refuses the font when that block's widest character (its widest advance) is wider than
// EXP_PRINTER_MAX_WIDTH. Glyphwerk converts every block and warns when a block's cell (8 dots for each byte
// of a row) is wider than that, whatever its characters' advances.
inline bool zeichenwandler_refuses_width(unsigned widest_advance) { return widest_advance > unsigned(EXP_PRINTER_MAX_WIDTH); }
inline bool glyphwerk_warns_of_cell(unsigned cell_width) { return cell_width > unsigned(EXP_PRINTER_MAX_WIDTH); }

// What an EXP font's codes are, in the words its exports record (yaff's exp-codes, BDF's registry): the
// font's own codes, Unicode code points, or else the name of a code page.
inline constexpr const char* EXP_CODES_NATIVE = "EXP";
inline constexpr const char* EXP_CODES_UNICODE = "UNICODE";

static_assert(EXP_FNT_WIDTH_TABLE == 44 && EXP_FNT_HEADER_SIZE == 300, "EXP layout");
