// The EXP module against a font written out byte by byte (not by the writer
// under test): each field where the format puts it, and the underline rules
// every program takes from header bytes 3, 5 and 6.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exp_font.h"

namespace {

// Two blocks of 1 byte x 2 rows: code 0x41 ('A') in page 0, code 0x0142 in page 1.
std::vector<uint8_t> two_block_font() {
    std::vector<uint8_t> file;
    auto block = [&](uint8_t blocks_after, uint8_t page, uint8_t code, uint8_t width, uint8_t row0, uint8_t row1) {
        const uint8_t header[12] = {
            0xA0, 0xA1,  // reserved
            1,           // bytes per row
            2,           // rows above and including the baseline
            2,           // rows
            3,           // underline 3 + 1 rows below the baseline
            0x12,        // plain, 2 rows thick
            7, 8, 9,     // free
            blocks_after, page};
        file.insert(file.end(), header, header + 12);
        const char name[32] = "Literal";
        file.insert(file.end(), name, name + 32);
        std::vector<uint8_t> widths(256, 0);
        widths[code] = width;
        file.insert(file.end(), widths.begin(), widths.end());
        std::vector<uint8_t> glyphs(256 * 2, 0);
        glyphs[2 * code] = row0;
        glyphs[2 * code + 1] = row1;
        file.insert(file.end(), glyphs.begin(), glyphs.end());
    };
    block(1, 0, 0x41, 5, 0xF8, 0x88);
    block(0, 1, 0x42, 3, 0xE0, 0x40);
    return file;
}

}  // namespace

TEST(ExpFormat, ALiteralFontFieldByField) {
    const std::vector<uint8_t> bytes = two_block_font();
    ASSERT_EQ(bytes.size(), 2u * (300 + 512));
    exp_font font;
    std::string error;
    ASSERT_TRUE(parse_exp_font(bytes.data(), bytes.size(), font, error)) << error;
    ASSERT_EQ(font.blocks.size(), 2u);
    const exp_font_block& first = font.blocks[0];
    EXPECT_EQ(first.byte_width(), 1);
    EXPECT_EQ(first.height(), 2);
    EXPECT_EQ(first.baseline(), 2);
    EXPECT_EQ(first.blocks_after(), 1);
    EXPECT_EQ(first.code_page(), 0);
    EXPECT_EQ(font.blocks[1].code_page(), 1);
    EXPECT_EQ(first.name(), "Literal");
    EXPECT_EQ(first.widths[0x41], 5);
    EXPECT_EQ(first.glyph(0x41)[0], 0xF8);
    EXPECT_EQ(first.glyph(0x41)[1], 0x88);
    EXPECT_EQ(font.blocks[1].widths[0x42], 3);
    EXPECT_EQ(font.blocks[1].glyph(0x42)[1], 0x40);
    // Reserved and free bytes are kept, so the writer gives the same bytes back.
    EXPECT_EQ(first.header[EXP_FNT_RESERVED_0], 0xA0);
    EXPECT_EQ(first.header[EXP_FNT_FREE_09], 9);
    EXPECT_EQ(exp_font_bytes(font), bytes);
    // Cut anywhere inside the second block: refused, with the part named.
    EXPECT_FALSE(parse_exp_font(bytes.data(), bytes.size() - 1, font, error));
    EXPECT_FALSE(error.empty());

    const exp_underline u = read_underline(first);
    EXPECT_TRUE(u.plain);
    EXPECT_EQ(u.position, 3);
    EXPECT_EQ(u.thickness, 2);
}

TEST(ExpFormat, UnderlineRowsOfHeaderBytes) {
    struct Case { uint8_t baseline, position, style, start, end; bool plain; int bdf_position, bdf_thickness; };
    const Case cases[] = {
        {10, 2, 0x13, 13, 16, true, 3, 3},   // plain, placed: position + 1 rows below the baseline row
        {10, 0, 0x13, 11, 12, true, 1, 1},   // plain at the default place: one row
        {10, 2, 0x00, 11, 12, false, 0, 0},  // no style: the default row, nothing for BDF
        {10, 2, 0x23, 11, 12, false, 0, 0},  // an unknown style likewise
        {250, 9, 0x1F, 4, 19, true, 10, 15}, // 8-bit sums, as the printers hold them
    };
    for (const Case& c : cases) {
        exp_font_block block;
        block.set_baseline(c.baseline);
        set_underline_bytes(block, c.position, c.style);
        EXPECT_EQ(block.header[EXP_FNT_UNDERLINE], c.position);
        EXPECT_EQ(block.header[EXP_FNT_UNDERLINE_STYLE], c.style);
        const underline_rows rows = printer_underline_rows(block);
        EXPECT_EQ(rows.start, c.start) << int(c.style);
        EXPECT_EQ(rows.end, c.end) << int(c.style);
        int position = 0, thickness = 0;
        EXPECT_EQ(underline_below_baseline(block, position, thickness), c.plain);
        if (c.plain) {
            EXPECT_EQ(position, c.bdf_position);
            EXPECT_EQ(thickness, c.bdf_thickness);
            // Written back from BDF terms, the same header bytes.
            exp_font_block again;
            write_underline(again, position - 1, thickness);
            if (c.position != 0) {
                EXPECT_EQ(again.header[EXP_FNT_UNDERLINE], c.position);
                EXPECT_EQ(again.header[EXP_FNT_UNDERLINE_STYLE], c.style);
            }
        }
    }
}
