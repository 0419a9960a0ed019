// An EXP font held whole in memory: the one reader and the one writer of the
// format's bytes. Every block keeps its 44 header bytes exactly as they are
// (reserved and free bytes too), so reading and writing a font gives the
// same bytes back; its fields are read and set by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "byte_reader.h"
#include "exp_format.h"

// A block's bytes in a file, from its 44 header bytes alone: the head and 256 glyphs of B x H bytes.
inline uint64_t exp_block_file_size(const uint8_t* header) {
    return EXP_FNT_HEADER_SIZE + 256 * uint64_t(header[EXP_FNT_BYTE_WIDTH]) * header[EXP_FNT_HEIGHT];
}

struct exp_font_block {
    uint8_t header[EXP_FNT_DESCR_HEADER_SIZE] = {};
    uint8_t widths[EXP_FNT_WIDTH_TABLE_SIZE] = {};
    std::vector<uint8_t> glyphs;  // 256 glyphs of B x H bytes, in code order

    int byte_width() const { return header[EXP_FNT_BYTE_WIDTH]; }  // B, bytes per glyph row
    int height() const { return header[EXP_FNT_HEIGHT]; }           // H, glyph rows
    int baseline() const { return header[EXP_FNT_BASELINE]; }       // rows above and including the baseline row
    int code_page() const { return header[EXP_FNT_BLOCK_NUMBER]; }  // the high byte of the block's codes
    int blocks_after() const { return header[EXP_FNT_BLOCKS]; }     // in the first block: the blocks that follow
    int underline_style() const { return header[EXP_FNT_UNDERLINE_STYLE] >> 4; }  // 1: plain; others: undefined
    void set_baseline(int rows) { header[EXP_FNT_BASELINE] = uint8_t(rows); }
    void set_code_page(int page) { header[EXP_FNT_BLOCK_NUMBER] = uint8_t(page); }
    void set_blocks_after(int blocks) { header[EXP_FNT_BLOCKS] = uint8_t(blocks); }
    size_t glyph_size() const { return size_t(byte_width()) * size_t(height()); }
    // The block's bytes in a file: 300 header bytes and 256 glyphs of its B x H.
    uint64_t file_size() const { return exp_block_file_size(header); }
    uint8_t* glyph(int code) { return glyphs.data() + size_t(code) * glyph_size(); }
    const uint8_t* glyph(int code) const { return glyphs.data() + size_t(code) * glyph_size(); }
    // The code of the block's glyph c: the block's code page as the high byte, c as the low one.
    uint32_t code_of(int c) const { return uint32_t(code_page()) << 8 | uint32_t(c); }
    // Whether c is a character of the font as the printers take it: it has a width (a cell without one is
    // never drawn).
    bool has_width(int c) const { return widths[c] != 0; }
    // Whether c's cell holds anything, a width or a dot: what an export keeps so that nothing of the font is lost.
    bool holds_anything(int c) const { return has_width(c) || has_dots(c); }
    // Whether a code's cell holds a dot.
    bool has_dots(int code) const {
        const uint8_t* cell = glyph(code);
        for (size_t i = 0; i < glyph_size(); ++i)
            if (cell[i] != 0) return true;
        return false;
    }

    // Sets B and H and clears every glyph.
    void set_cell(int byte_width, int height);
    // The name field up to its first zero byte.
    std::string name() const;
    // All 32 bytes of the name field as stored.
    std::string name_field() const { return std::string(reinterpret_cast<const char*>(header + EXP_FNT_NAME), EXP_FNT_NAME_SIZE); }
    void set_name(const std::string& name);
};

struct exp_font {
    std::vector<exp_font_block> blocks;  // in file order; the first gives the metrics
};

// The underline a block header describes (byte 5, its position below the
// baseline, and byte 6, style in the high and thickness in the low nibble).
// Only style 1 ("plain") describes one; with position 0 it asks for the default.
struct exp_underline {
    bool plain = false;   // style 1
    int position = 0;     // rows below the baseline row to the underline's first row, minus 1; 0 = default
    int thickness = 0;    // rows, when plain and positioned
};
exp_underline read_underline(const exp_font_block& block);
// Writes a plain underline: its first row `position` + 1 rows below the baseline row, `thickness` rows.
void write_underline(exp_font_block& block, int position, int thickness);
// Sets the underline bytes as they stand: position (byte 5) and style and thickness (byte 6).
void set_underline_bytes(exp_font_block& block, int position, int style_and_thickness);

// The rows a printer underlines with (first row, and the row behind the
// last, counted from the top in 8-bit sums).
struct underline_rows {
    uint8_t start, end;
};
// The one row right below the baseline, whatever the height: the 8-bit
// printers' underline.
underline_rows row_below_baseline(const exp_font_block& block);
// The 32-bit printers' underline: a plain, positioned underline where the
// header places it, else the row below the baseline.
underline_rows printer_underline_rows(const exp_font_block& block);

// A plain underline as the exports write it (BDF's UNDERLINE_POSITION and
// UNDERLINE_THICKNESS, yaff's underline-descent and underline-thickness): rows
// below the baseline to its top row, and its rows; false for another style.
bool underline_below_baseline(const exp_font_block& block, int& position, int& thickness);

// The 300 header bytes of a block (its 44 header bytes and its width table), from the start of head, a
// reader of them, into block; its glyphs are left as they are.
void read_exp_block_head(const byte_reader& head, exp_font_block& block);

// Reading a font block by block from a file, as the converters take it: the
// header bytes of the next block, then its glyphs one at a time. Each read is
// checked: a file shorter than its headers say is reported (false), never padded.
bool read_exp_block_head(std::FILE* file, exp_font_block& block);
bool read_exp_glyph(std::FILE* file, uint8_t* glyph, size_t size);

// Reads the blocks the first block announces from data. An EXP font has no
// magic bytes, so only data its blocks fill exactly are taken for one: data
// that end too early, or (with exp_bytes_behind::refuse) go on behind the
// last block, give false and a message naming the file's length and the
// block sizes its headers imply.
enum class exp_bytes_behind { refuse, ignore };
bool parse_exp_font(const uint8_t* data, size_t size, exp_font& font, std::string& error,
                    exp_bytes_behind behind = exp_bytes_behind::refuse);
// The same test without reading the glyphs: whether data are an EXP font's
// blocks, and the message when they are not.
bool exp_blocks_fill(const uint8_t* data, size_t size, std::string& error,
                     exp_bytes_behind behind = exp_bytes_behind::refuse);

// The chain of blocks of the font file at path, from the block headers alone:
// each block's code page, and the bytes behind the last block the headers
// announce (0 when the file ends within its blocks). The converters, which
// read only the blocks they need, name such bytes and blocks; a file that
// cannot be read gives an empty chain.
struct exp_block_chain {
    std::vector<uint8_t> code_pages;
    uint64_t bytes_behind = 0;
};
exp_block_chain read_exp_block_chain(const std::string& path);

// Hands the file bytes of a font, block after block, to write(data, size)
// piece by piece; false as soon as write returns false. Each block has
// exactly 256 glyphs of its cell, whatever its glyph vector holds.
template <class Write>
bool write_exp_font(const exp_font& font, Write&& write) {
    static const uint8_t zeros[256] = {};
    for (const exp_font_block& b : font.blocks) {
        const size_t glyph_bytes = 256 * b.glyph_size();
        const size_t have = glyph_bytes < b.glyphs.size() ? glyph_bytes : b.glyphs.size();
        if (!write(b.header, EXP_FNT_DESCR_HEADER_SIZE) || !write(b.widths, EXP_FNT_WIDTH_TABLE_SIZE) ||
            (have != 0 && !write(b.glyphs.data(), have))) {
            return false;
        }
        for (size_t left = glyph_bytes - have; left != 0;) {
            const size_t n = left < sizeof zeros ? left : sizeof zeros;
            if (!write(zeros, n)) return false;
            left -= n;
        }
    }
    return true;
}

// The file bytes of a font.
std::vector<uint8_t> exp_font_bytes(const exp_font& font);
