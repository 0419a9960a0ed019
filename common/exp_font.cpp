/*
 * Turns EXP fonts from bytes into blocks and back, and interprets the underline fields of a block
 * header. A block is a fixed-size head followed by 256 glyphs of equal size, so the head has to be
 * read before the glyph data can be measured. The parser works on a whole file in memory, while
 * the stream readers take a head or a glyph from the current file position.
 */
#include "exp_font.h"

#include <algorithm>
#include <cstring>

// Replaces the glyphs with 256 zeroed ones, so bitmaps set earlier are lost.
void exp_font_block::set_cell(int byte_width, int height) {
    header[EXP_FNT_BYTE_WIDTH] = uint8_t(byte_width);
    header[EXP_FNT_HEIGHT] = uint8_t(height);
    glyphs.assign(256 * glyph_size(), 0);
}

std::string exp_font_block::name() const {
    const char* name = reinterpret_cast<const char*>(header + EXP_FNT_NAME);
    // A name that fills the field has no terminating zero, hence the bounded length.
    return std::string(name, strnlen(name, EXP_FNT_NAME_SIZE));
}

void exp_font_block::set_name(const std::string& name) {
    // Clearing the field first leaves no tail of a longer old name; a name beyond the field is
    // cut.
    std::memset(header + EXP_FNT_NAME, 0, EXP_FNT_NAME_SIZE);
    std::memcpy(header + EXP_FNT_NAME, name.data(), std::min(name.size(), EXP_FNT_NAME_SIZE));
}

namespace {

std::string outside(const char* what, uint64_t offset, uint64_t count, size_t size) {
    return std::string(what) + " liegt ausserhalb der Datei (Offset " + std::to_string(offset) + ", " +
           std::to_string(count) + " Bytes, Datei " + std::to_string(size) + " Bytes)";
}

}  // namespace

// The caller guarantees EXP_FNT_HEADER_SIZE readable bytes; no length is checked here.
void read_exp_block_head(const uint8_t* bytes, exp_font_block& block) {
    std::memcpy(block.header, bytes, EXP_FNT_DESCR_HEADER_SIZE);
    std::memcpy(block.widths, bytes + EXP_FNT_WIDTH_TABLE, EXP_FNT_WIDTH_TABLE_SIZE);
}

bool read_exp_block_head(std::FILE* file, exp_font_block& block) {
    uint8_t bytes[EXP_FNT_HEADER_SIZE];
    if (std::fread(bytes, 1, sizeof bytes, file) != sizeof bytes) return false;
    read_exp_block_head(bytes, block);
    return true;
}

bool read_exp_glyph(std::FILE* file, uint8_t* glyph, size_t size) {
    return size == 0 || std::fread(glyph, 1, size, file) == size;
}

bool parse_exp_font(const uint8_t* data, size_t size, exp_font& font, std::string& error) {
    font.blocks.clear();
    uint64_t at = 0;
    int blocks = 1;
    for (int index = 0; index < blocks; ++index) {
        // Taking the smaller of at and size keeps the unsigned subtraction from wrapping.
        if (size - std::min<uint64_t>(at, size) < EXP_FNT_HEADER_SIZE) {
            error = outside(index == 0 ? "der Kopf des ersten Blocks" : "ein Blockkopf", at, EXP_FNT_HEADER_SIZE, size);
            return false;
        }
        exp_font_block block;
        read_exp_block_head(data + at, block);
        // The first head alone sets the count and stores the further blocks: 0 means one block, 3
        // means four.
        if (index == 0) blocks = 1 + block.header[EXP_FNT_BLOCKS];
        at += EXP_FNT_HEADER_SIZE;
        const uint64_t glyph_bytes = 256 * uint64_t(block.glyph_size());
        if (size - at < glyph_bytes) {
            error = outside("die Zeichen eines Blocks", at, glyph_bytes, size);
            return false;
        }
        block.glyphs.assign(data + at, data + at + glyph_bytes);
        at += glyph_bytes;
        font.blocks.push_back(std::move(block));
    }
    // Bytes after the last block are accepted and ignored.
    return true;
}

std::vector<uint8_t> exp_font_bytes(const exp_font& font) {
    size_t total = 0;
    for (const exp_font_block& b : font.blocks) total += EXP_FNT_HEADER_SIZE + 256 * b.glyph_size();
    std::vector<uint8_t> out;
    out.reserve(total);
    write_exp_font(font, [&](const uint8_t* data, size_t size) {
        out.insert(out.end(), data, data + size);
        return true;
    });
    return out;
}

exp_underline read_underline(const uint8_t* header) {
    exp_underline u;
    // The high four bits must be exactly 1 for a plain underline; the low four hold the thickness.
    u.plain = header[FNT_UNDERLINE_STYLE] >> 4 == 1;
    u.position = header[EXP_FNT_UNDERLINE];
    u.thickness = header[FNT_UNDERLINE_STYLE] & 15;
    return u;
}

// Values are clamped to their fields: position 300 becomes 255, and thickness 3 gives the style
// byte 0x13.
void write_underline(uint8_t* header, int position, int thickness) {
    header[EXP_FNT_UNDERLINE] = uint8_t(position < 0 ? 0 : position > 255 ? 255 : position);
    header[FNT_UNDERLINE_STYLE] = uint8_t(0x10 | (thickness < 0 ? 0 : thickness > 15 ? 15 : thickness));
}

// The second row is exclusive: baseline 20, position 2 and thickness 3 give 23 to 26, so rows 23,
// 24 and 25.
underline_rows printer_underline_rows(const uint8_t* header) {
    const uint8_t baseline = header[EXP_FNT_BASELINE];
    const exp_underline u = read_underline(header);
    if (u.plain && u.position != 0) {
        const uint8_t start = uint8_t(baseline + u.position + 1);
        return {start, uint8_t(start + u.thickness)};
    }
    // The default: one row right below the baseline, whatever the height.
    return {uint8_t(baseline + 1), uint8_t(baseline + 2)};
}

// Position counts from the baseline as in printer_underline_rows: a stored 2 gives 3, and a stored
// 0 the default single row. When false, both outputs stay untouched.
bool bdf_underline(const uint8_t* header, int& position, int& thickness) {
    const exp_underline u = read_underline(header);
    if (!u.plain) return false;
    position = u.position == 0 ? 1 : u.position + 1;
    thickness = u.position == 0 ? 1 : u.thickness;
    return true;
}
