/*
 * Measures, reads, builds and rewrites EXP font blocks, in memory and from files. Parsing in
 * memory takes two passes: walk_blocks first checks the block sizes against the data and collects
 * them, then parse_exp_font copies each block by those sizes, so the copying needs no length
 * checks of its own. Reading from a file goes strictly forward, a block's 300 header bytes and
 * then its glyphs, and the order of calls is up to the caller. The underline functions turn two
 * header bytes into rows and back, with position 0 standing for the default row below the
 * baseline.
 */
#include "exp_font.h"
#include "named_files.h"

#include <algorithm>
#include <cstring>

// B and H go into the header first, because glyph_size() reads them back from there; the vector
// therefore fits the stored bytes even where the cast cut an argument down. The width table is
// left as it was.
void exp_font_block::set_cell(int byte_width, int height) {
    header[EXP_FNT_BYTE_WIDTH] = uint8_t(byte_width);
    header[EXP_FNT_HEIGHT] = uint8_t(height);
    glyphs.assign(256 * glyph_size(), 0);
}

std::string exp_font_block::name() const {
    const char* name = reinterpret_cast<const char*>(header + EXP_FNT_NAME);
    // strnlen stops at the field's 32 bytes, since a name that fills the field has no zero byte
    // behind it.
    return std::string(name, strnlen(name, EXP_FNT_NAME_SIZE));
}

void exp_font_block::set_name(const std::string& name) {
    // Clearing the whole field first removes the tail of a longer old name. A name of 32 bytes or
    // more is cut to 32 and stored without a closing zero.
    std::memset(header + EXP_FNT_NAME, 0, EXP_FNT_NAME_SIZE);
    std::memcpy(header + EXP_FNT_NAME, name.data(), std::min(name.size(), EXP_FNT_NAME_SIZE));
}

void read_exp_block_head(const byte_reader& head, exp_font_block& block) {
    std::memcpy(block.header, head.bytes(0, EXP_FNT_DESCR_HEADER_SIZE, "der Kopf eines Blocks"), EXP_FNT_DESCR_HEADER_SIZE);
    std::memcpy(block.widths, head.bytes(EXP_FNT_WIDTH_TABLE, EXP_FNT_WIDTH_TABLE_SIZE, "die Breitentabelle eines Blocks"),
                EXP_FNT_WIDTH_TABLE_SIZE);
}

bool read_exp_block_head(std::FILE* file, exp_font_block& block) {
    uint8_t bytes[EXP_FNT_HEADER_SIZE];
    // On a short read the block stays untouched. On success the file stands at the block's first
    // glyph; block.glyphs is not resized here.
    if (std::fread(bytes, 1, sizeof bytes, file) != sizeof bytes) return false;
    read_exp_block_head(byte_reader(bytes, sizeof bytes, "EXP-Font"), block);
    return true;
}

bool read_exp_glyph(std::FILE* file, uint8_t* glyph, size_t size) {
    // A cell with B or H of 0 has glyphs of no bytes; they count as read without touching the
    // file.
    return size == 0 || std::fread(glyph, 1, size, file) == size;
}

namespace {

// "2348 + 4396 + ..." for the messages that name a font's block sizes.
std::string block_sizes(const std::vector<uint64_t>& sizes) {
    std::string text;
    // Only the first six sizes are spelled out, as a font can have 256 blocks; with eight, the
    // text ends in "+ ... (8 Bloecke)".
    for (size_t i = 0; i < sizes.size() && i < 6; ++i) text += (i == 0 ? "" : " + ") + std::to_string(sizes[i]);
    if (sizes.size() > 6) text += " + ... (" + std::to_string(sizes.size()) + " Bloecke)";
    return text;
}

std::string file_has(size_t size) { return "die Datei hat " + std::to_string(size) + " Bytes"; }

// The one walk of a font's blocks in memory: each block's size, as its first block announces them; false with
// the message when the data end within them, or (refuse) go on behind the last.
bool walk_blocks(const uint8_t* data, size_t size, std::vector<uint64_t>& sizes, std::string& error,
                 exp_bytes_behind behind) {
    const byte_reader in(data, size, "EXP-Font");
    sizes.clear();
    uint64_t at = 0;
    // One block is assumed until the first header has been read; its count then sets the loop's
    // real end.
    int blocks = 1;
    for (int index = 0; index < blocks; ++index) {
        if (size - std::min<uint64_t>(at, size) < EXP_FNT_HEADER_SIZE) {
            error = index == 0 ? file_has(size) + ", weniger als die 300 Bytes eines Blockkopfes"
                               : file_has(size) + ", der Kopf des " + std::to_string(index + 1) + ". von " +
                                     std::to_string(blocks) + " Bloecken fehlt (die Bloecke davor: " +
                                     block_sizes(sizes) + " Bytes)";
            return false;
        }
        const byte_reader head = in.sub(at, EXP_FNT_HEADER_SIZE, "der Kopf eines Blocks");
        // The count byte names the blocks after the first, so 0 means one block and 255 means 256.
        // The same byte in later blocks is ignored.
        if (index == 0) blocks = 1 + int(head.u8(EXP_FNT_BLOCKS, "die Zahl der Bloecke"));
        sizes.push_back(exp_block_file_size(head.bytes(0, EXP_FNT_DESCR_HEADER_SIZE, "der Kopf eines Blocks")));
        // The head check above left at least 300 bytes behind at, so this subtraction cannot wrap.
        // A block with B = 1 and H = 8 takes 300 + 256 * 8 = 2348 bytes; with 2000 bytes left it
        // is reported as cut off.
        if (size - at < sizes.back()) {
            error = file_has(size) + ", der " + std::to_string(index + 1) + ". von " + std::to_string(blocks) +
                    " Bloecken endet bei Byte " + std::to_string(at + sizes.back()) + " (Bloecke zu " +
                    block_sizes(sizes) + " Bytes)";
            return false;
        }
        at += sizes.back();
    }
    // Here at is the sum of all block sizes and at most size, so any difference is bytes behind
    // the last block.
    if (at != size && behind == exp_bytes_behind::refuse) {
        error = file_has(size) + ", ihre Bloecke ergeben " + std::to_string(at) + " Bytes (Bloecke zu " +
                block_sizes(sizes) + " Bytes); " + std::to_string(size - at) + " Bytes gehoeren zu keinem Block";
        return false;
    }
    return true;
}

}  // namespace

bool exp_blocks_fill(const uint8_t* data, size_t size, std::string& error, exp_bytes_behind behind) {
    std::vector<uint64_t> sizes;
    return walk_blocks(data, size, sizes, error, behind);
}

bool parse_exp_font(const uint8_t* data, size_t size, exp_font& font, std::string& error, exp_bytes_behind behind) {
    // Cleared before the check, so a failed parse leaves an empty font and not the previous one.
    font.blocks.clear();
    std::vector<uint64_t> sizes;
    if (!walk_blocks(data, size, sizes, error, behind)) return false;
    // The blocks lie within the data: each is its head and its glyphs.
    const byte_reader in(data, size, "EXP-Font");
    uint64_t at = 0;
    for (const uint64_t block_size : sizes) {
        exp_font_block block;
        const byte_reader bytes = in.sub(at, block_size, "ein Block");
        read_exp_block_head(bytes, block);
        // Every size from walk_blocks includes the 300 header bytes, so the difference is exactly
        // the glyph bytes, 0 for an empty cell.
        const uint8_t* glyphs = bytes.bytes(EXP_FNT_HEADER_SIZE, block_size - EXP_FNT_HEADER_SIZE, "die Zeichen eines Blocks");
        block.glyphs.assign(glyphs, glyphs + (block_size - EXP_FNT_HEADER_SIZE));
        at += block_size;
        font.blocks.push_back(std::move(block));
    }
    return true;
}

// Hops from header to header without reading glyphs. When a header is cut short, the code pages
// found so far are kept and bytes_behind stays 0.
exp_block_chain read_exp_block_chain(const std::string& path) {
    exp_block_chain chain;
    std::FILE* file = open_named_file(path, "rb");
    if (file == nullptr) return chain;
    // Unbuffered: only the 44 header bytes of each block are read, not a buffer's worth at every seek.
    std::setvbuf(file, nullptr, _IONBF, 0);
    uint64_t at = 0;
    int blocks = 1;
    bool complete = true;
    uint8_t header[EXP_FNT_DESCR_HEADER_SIZE];
    for (int index = 0; index < blocks && complete; ++index) {
        complete = std::fread(header, 1, sizeof header, file) == sizeof header;
        if (!complete) break;
        if (index == 0) blocks = 1 + header[EXP_FNT_BLOCKS];
        chain.code_pages.push_back(header[EXP_FNT_BLOCK_NUMBER]);
        const uint64_t block = exp_block_file_size(header);
        // at sums the sizes the headers announce, not the bytes present: seeking past the end of a
        // file can succeed, so a shortened block shows only at the next header read or in the
        // comparison with the file's end.
        at += block;
        // Each block is below 17 MB, so one relative seek reaches the next.
        complete = std::fseek(file, long(block - sizeof header), SEEK_CUR) == 0;
    }
    const long end = complete && std::fseek(file, 0, SEEK_END) == 0 ? std::ftell(file) : -1;
    std::fclose(file);
    // A file of 2400 bytes with one block of 2348 gives 52. An end before at, or the -1 of a
    // failed step, gives 0; the test comes first so that the unsigned subtraction cannot wrap.
    chain.bytes_behind = end > 0 && uint64_t(end) > at ? uint64_t(end) - at : 0;
    return chain;
}

std::vector<uint8_t> exp_font_bytes(const exp_font& font) {
    size_t total = 0;
    for (const exp_font_block& b : font.blocks) total += b.file_size();
    std::vector<uint8_t> out;
    out.reserve(total);
    // write_exp_font pads or cuts each glyph vector to the size its header implies, so the bytes
    // add up to the reserved total. The callback never returns false, so the result needs no
    // check.
    write_exp_font(font, [&](const uint8_t* data, size_t size) {
        out.insert(out.end(), data, data + size);
        return true;
    });
    return out;
}

// Style byte 0x13 gives plain with thickness 3. Position and thickness are filled in for other
// styles too, so callers must look at plain first.
exp_underline read_underline(const exp_font_block& block) {
    exp_underline u;
    u.plain = block.underline_style() == 1;
    u.position = block.header[EXP_FNT_UNDERLINE];
    u.thickness = block.header[EXP_FNT_UNDERLINE_STYLE] & 15;
    return u;
}

void write_underline(exp_font_block& block, int position, int thickness) {
    // Both values are clamped, not wrapped: position 300 becomes 255, and thickness 20 becomes 15,
    // which with style 1 makes the byte 0x1F. Position 0 is stored as it is and so reads back as
    // the default.
    set_underline_bytes(block, position < 0 ? 0 : position > 255 ? 255 : position,
                        0x10 | (thickness < 0 ? 0 : thickness > 15 ? 15 : thickness));
}

void set_underline_bytes(exp_font_block& block, int position, int style_and_thickness) {
    block.header[EXP_FNT_UNDERLINE] = uint8_t(position);
    block.header[EXP_FNT_UNDERLINE_STYLE] = uint8_t(style_and_thickness);
}

underline_rows row_below_baseline(const exp_font_block& block) {
    // The sums stay in 8 bits: baseline 12 gives 13 and 14, baseline 255 wraps to 0 and 1.
    const uint8_t baseline = uint8_t(block.baseline());
    return {uint8_t(baseline + 1), uint8_t(baseline + 2)};
}

underline_rows printer_underline_rows(const exp_font_block& block) {
    const exp_underline u = read_underline(block);
    if (u.plain && u.position != 0) {
        // Baseline 12, position 2 and thickness 3 give start 15 and end 18. Thickness 0 gives
        // start equal to end, a span without rows.
        const uint8_t start = uint8_t(block.baseline() + u.position + 1);
        return {start, uint8_t(start + u.thickness)};
    }
    return row_below_baseline(block);
}

bool underline_below_baseline(const exp_font_block& block, int& position, int& thickness) {
    const exp_underline u = read_underline(block);
    if (!u.plain) return false;
    // Position 0 gives one row directly below the baseline whatever thickness is stored, the same
    // row the printers fall back to; position 2 gives 3. For another style both outputs keep their
    // old values.
    position = u.position == 0 ? 1 : u.position + 1;
    thickness = u.position == 0 ? 1 : u.thickness;
    return true;
}
