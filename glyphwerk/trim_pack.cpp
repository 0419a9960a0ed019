/*
 * Finds the blank border of a glyph bitmap and squeezes the dots inside it into a gapless bit
 * stream that replaces the start of the same buffer. One pass over the rows derives all four
 * margins with the help of per-byte lookup tables. The margins are stored in the character record
 * first, because the packing step takes its rectangle from there. The advance width and the
 * unpacked rows must be in place before the call.
 */
#include "trim_pack.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "tools_glyphwerk.h"

namespace glyphwerk {

namespace {

// Both bit counts for every byte, worked out once.
struct bit_tables {
    uint8_t zero_left[256];
    uint8_t last_black[256];
    constexpr bit_tables() : zero_left(), last_black() {
        for (int b = 0; b < 256; ++b) {
            int zeros = 0;
            for (int mask = 0x80; mask != 0 && (b & mask) == 0; mask >>= 1) ++zeros;
            zero_left[b] = uint8_t(zeros);
            int position = 8;
            if (b == 0) {
                position = 1;
            } else {
                // Each trailing zero bit moves the position one column left: 0x50 (01010000) ends
                // at 4, and its zero_left is 1.
                for (int v = b; (v & 1) == 0; v >>= 1) --position;
            }
            last_black[b] = uint8_t(position);
        }
    }
};
constexpr bit_tables BITS;

}  // namespace

uint8_t zeroLeftSide(uint8_t b) { return BITS.zero_left[b]; }

uint8_t lastBlackDot(uint8_t b) { return BITS.last_black[b]; }

namespace {

// Appends the dots of the trimmed rectangle row by row to one bit stream,
// most significant bit first; the last byte is completed with zero bits.
void pack_dots(chr_descr_typ& chr, uint32_t bytes_per_row) {
    uint8_t packed[MAX_CHAR_BUF_SIZE];
    uint32_t out = 0;       // bytes completed
    uint32_t acc = 0;       // pending bits, left-aligned below bit 8 + pending
    uint32_t pending = 0;   // number of bits in acc
    const uint32_t first_row = chr.blank_top, end_row = first_row + chr.net_height;
    for (uint32_t row = first_row; row < end_row; ++row) {
        const uint8_t* src = chr.buf.data() + row * bytes_per_row;
        uint32_t column = chr.blank_left;
        uint32_t left = chr.net_width;
        while (left > 0) {
            const uint32_t byte = column / 8, shift = column % 8;
            uint32_t window = uint32_t(src[byte]) << 8;
            // The last byte of a row has no right neighbour; zeros stand in for it, not the next
            // row's dots.
            if (byte + 1 < bytes_per_row) window |= src[byte + 1];
            const uint32_t take = std::min<uint32_t>(left, 8);
            // The mask drops columns left of the wanted ones: at column 5, shift 5 and take 8
            // yield columns 5 to 12.
            const uint32_t bits = ((window << shift) >> (16 - take)) & ((1u << take) - 1);
            acc = (acc << take) | bits;
            pending += take;
            // At most 7 bits wait here and at most 8 join them, so one step completes no more than
            // one byte.
            if (pending >= 8) {
                packed[out++] = uint8_t(acc >> (pending - 8));
                pending -= 8;
                acc &= (1u << pending) - 1;
            }
            column += take;
            left -= take;
        }
    }
    if (pending > 0) packed[out++] = uint8_t(acc << (8 - pending));
    std::memcpy(chr.buf.data(), packed, out);
}

}  // namespace

void trim_and_pack(chr_descr_typ& chr, font_block& font, uint8_t i, const options_typ& options) {
    const uint32_t H = font.bHeightTotal, B = font.bytes_per_row;
    const uint32_t w = chr.advance;
    uint32_t cleft = w, cright = 0, ctop = 0, cbottom = H;
    bool bChar = false;

    if (w != 0) {
        // Whole bytes are examined: an advance of 10 gives 2 bytes, so dots in columns 11 to 16
        // can push cright past w.
        const uint32_t bytes_looked_at = (w - 1) / 8 + 1;
        for (uint32_t h = 0; h < H; ++h) {
            const uint8_t* row = chr.buf.data() + h * B;
            uint32_t cleft_t = 0, cright_t = 0;
            bool row_black = false;
            for (uint32_t b = 0; b < bytes_looked_at; ++b) {
                const uint8_t v = row[b];
                if (!row_black) cleft_t += (v == 0) ? 8 : zeroLeftSide(v);
                if (v != 0) {
                    row_black = true;
                    cright_t = 8 * b + lastBlackDot(v);
                }
            }
            cleft = std::min(cleft, cleft_t);
            cright = std::max(cright, cright_t);
            if (row_black) {
                bChar = true;
                cbottom = h + 1;
            }
            if (!bChar) ctop = h + 1;
        }
        // A blank glyph counts its full width as left margin and its full height as top margin,
        // leaving net_width and net_height 0.
        if (!bChar) cright = w;
    }

    cbottom = H - cbottom;
    if (cright > w) {
        console_of(options).print(console_line::warning,
                                  "     kerning  : IGNORE (-%dpx GOS) for character '%c' codePoint=0x%02X%02X (%d)\n",
                                  int(cright - w), printChar(char(i)), unsigned(font.codePageNr), unsigned(i),
                                  int(font.codePageNr) * 256 + i);
    }
    cright = (cright > w) ? 0 : w - cright;

    chr.blank_top = uint16_t(ctop);
    chr.blank_bottom = uint16_t(cbottom);
    chr.blank_left = uint16_t(std::min(cleft, w));
    chr.blank_right = uint16_t(std::min(cright, w));
    chr.net_height = uint16_t(H - chr.blank_top - chr.blank_bottom);
    chr.net_width = uint16_t(w - chr.blank_left - chr.blank_right);
    // Rows are not padded to bytes: 12 rows of 9 dots make 108 bits, hence 14 bytes.
    chr.packed_size =
        (chr.blank_top == H) ? 0 : uint16_t((uint32_t(chr.net_height) * chr.net_width + 7) / 8);
    font.statCompress += chr.packed_size;

    if (chr.net_width != 0) pack_dots(chr, B);
}

}  // namespace glyphwerk
