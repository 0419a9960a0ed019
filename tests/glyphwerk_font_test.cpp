// Reading, trimming, packing and the renderer image sections of Glyphwerk.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "exp_builder.h"
#include "font_reader.h"
#include "renderer_image.h"
#include "trim_pack.h"

namespace {

using glyphwerk::chr_descr_typ;
using glyphwerk::conversion_state;
using glyphwerk::font_block;
using glyphwerk::options_typ;
using test_support::exp_block;

// Drives Glyphwerk's conversion from EXP bytes to packed glyphs and scope sections, with input
// assembled in memory by exp_block. Reader and trim tests go through read_blocks, which runs
// read_font over one stream and returns its outcome with the console text; they then compare
// font_block fields and messages with values worked out by hand. Scope tests continue from those
// font blocks into the fontconvert functions through build_scope. One conversion_state is shared
// by the blocks of a file, so blocks have to be read and converted in file order.
struct read_result {
    glyphwerk::outcome code;
    std::string console;
};

// Reads the blocks of an EXP file into fonts[0], fonts[1], ... in turn.
read_result read_blocks(const std::string& exp, std::vector<std::unique_ptr<font_block>>& fonts,
                        conversion_state& state, options_typ options = {}, size_t blocks = 1) {
    // fmemopen takes a non-const buffer and reads from it in place, so the bytes are copied into a
    // local that outlives the stream.
    std::string data = exp;
    std::FILE* f = fmemopen(data.data(), data.size(), "rb");
    testing::internal::CaptureStdout();
    glyphwerk::outcome code = glyphwerk::outcome::done;
    // Reading stops at the first outcome other than done. The stream position carries over, so
    // each read_font call starts where the previous one ended.
    for (size_t i = 0; i < blocks && code == glyphwerk::outcome::done; ++i) {
        // The block is added before it is read, so after a refusal fonts still ends with the block
        // that failed.
        fonts.push_back(std::make_unique<font_block>());
        code = glyphwerk::read_font(f, "Font", "font.exp", fonts.back().get(), &options, state);
    }
    // Pushes out text still held in the stdio buffer, so that it lands in the capture and not in
    // later output.
    std::fflush(stdout);
    // Ends the capture begun above. GoogleTest allows one stdout capture at a time, so a caller
    // may start its own only after this function has returned.
    read_result r{code, testing::internal::GetCapturedStdout()};
    std::fclose(f);
    return r;
}

// Takes only the packed_size bytes in use, not the rest of buf; a size of 0 gives an empty vector.
std::vector<uint8_t> packed(const chr_descr_typ& c) { return {c.buf.begin(), c.buf.begin() + c.packed_size}; }

// zeroLeftSide counts the clear bits before the first dot from the left, and gives 8 for an empty
// byte. lastBlackDot gives the 1-based position of the rightmost dot: 0x82 is 10000010, so 7. It
// returns 1 for 0x00 as well as for 0x80, so a caller has to detect an empty byte by other means.
TEST(GlyphwerkTrim, BitHelpers) {
    EXPECT_EQ(glyphwerk::zeroLeftSide(0x80), 0);
    EXPECT_EQ(glyphwerk::zeroLeftSide(0x01), 7);
    EXPECT_EQ(glyphwerk::zeroLeftSide(0x00), 8);
    EXPECT_EQ(glyphwerk::zeroLeftSide(0x1F), 3);
    EXPECT_EQ(glyphwerk::lastBlackDot(0x01), 8);
    EXPECT_EQ(glyphwerk::lastBlackDot(0x80), 1);
    EXPECT_EQ(glyphwerk::lastBlackDot(0x00), 1);
    EXPECT_EQ(glyphwerk::lastBlackDot(0x82), 7);
}

// Filled by position in the tests, so the field order matters. In each expected set, top + bottom
// + net_height equals the cell height and left + right + net_width equals the character width.
// packed_size is net_height * net_width bits rounded up to whole bytes.
struct margins {
    int blank_top, blank_bottom, blank_left, blank_right, net_height, net_width, packed_size;
};

// The label in what tells the glyphs apart on failure, since the reported line is the same for all
// of them.
void expect_margins(const chr_descr_typ& c, margins m, const char* what) {
    EXPECT_EQ(c.blank_top, m.blank_top) << what;
    EXPECT_EQ(c.blank_bottom, m.blank_bottom) << what;
    EXPECT_EQ(c.blank_left, m.blank_left) << what;
    EXPECT_EQ(c.blank_right, m.blank_right) << what;
    EXPECT_EQ(c.net_height, m.net_height) << what;
    EXPECT_EQ(c.net_width, m.net_width) << what;
    EXPECT_EQ(c.packed_size, m.packed_size) << what;
}

TEST(GlyphwerkTrim, SpecialCharactersAndPacking) {
    // Cells are 2 bytes, or 16 dots, wide and 8 rows high, so widths below 16 leave room for dots
    // beyond the character's width.
    exp_block b(2, 8);
    b.widths['A'] = 8;  // column 3 of rows 1 to 6
    b.box('A', 3, 1, 1, 6);
    b.widths['B'] = 12;  // all 12 dots of rows 0 to 2
    b.box('B', 0, 0, 12, 3);
    b.widths['C'] = 5;  // row 2 is 0x82: column 0 inside, column 6 beyond the width
    b.row('C', 2, {0x82});
    b.widths['D'] = 6;  // blank
    for (int y = 0; y < 8; ++y) b.row('E', y, {0xFF, 0xFF});  // no width
    b.widths['F'] = 8;  // dots only in the byte the width does not reach
    b.row('F', 4, {0x00, 0xFF});
    b.widths['G'] = 4;  // dots only beyond the width
    b.row('G', 3, {0x08});
    b.row('G', 5, {0x01});

    std::vector<std::unique_ptr<font_block>> fonts;
    conversion_state state{};
    const read_result r = read_blocks(b.bytes(), fonts, state);
    ASSERT_EQ(r.code, glyphwerk::outcome::done);
    const font_block& f = *fonts[0];

    // Rows 0 and 7 are blank, as are 3 columns to the left and 4 to the right. What remains is 1 x
    // 6 dots, whose six set bits pack from the high end of one byte into 11111100, or 0xFC.
    expect_margins(f.chrtab['A'], {1, 1, 3, 4, 6, 1, 1}, "A");
    EXPECT_EQ(packed(f.chrtab['A']), std::vector<uint8_t>({0xFC}));
    // 12 x 3 gives 36 dots: four full bytes, then 4 bits in the high half of a fifth, 0xF0.
    expect_margins(f.chrtab['B'], {0, 5, 0, 0, 3, 12, 5}, "B");
    EXPECT_EQ(packed(f.chrtab['B']), std::vector<uint8_t>({0xFF, 0xFF, 0xFF, 0xFF, 0xF0}));
    // The dot at column 6 is cut off, but it makes the glyph count as reaching the right edge:
    // blank_right is 0 and net_width the full 5. Row 2 packs as 10000, padded to 0x80.
    expect_margins(f.chrtab['C'], {2, 5, 0, 0, 1, 5, 1}, "C");
    EXPECT_EQ(packed(f.chrtab['C']), std::vector<uint8_t>({0x80}));
    expect_margins(f.chrtab['D'], {8, 0, 6, 0, 0, 0, 0}, "D");  // a width, no dot: nothing packed
    EXPECT_EQ(f.chrtab['D'].packed_size, 0);
    // Without a width the rows are not trimmed: net_height stays at the full 8, yet nothing is
    // packed.
    expect_margins(f.chrtab['E'], {0, 0, 0, 0, 8, 0, 0}, "E");
    // Dots in a byte the width does not reach are ignored, so the result has the same form as for
    // the blank 'D': all 8 rows on top, the whole width on the left.
    expect_margins(f.chrtab['F'], {8, 0, 8, 0, 0, 0, 0}, "F");
    // Rows 3 to 5 count as used because their dots share a byte with the width, hence net_height
    // 3. No dot lies in columns 0 to 3, so net_width is 0 and nothing is packed.
    expect_margins(f.chrtab['G'], {3, 2, 4, 0, 3, 0, 0}, "G");

    uint32_t sum = 0;
    for (const auto& c : f.chrtab) sum += c.packed_size;
    EXPECT_EQ(f.statCompress, sum);
    // 'A' and 'C' take 1 byte each and 'B' takes 5; the other glyphs add none.
    EXPECT_EQ(sum, 7u);

    // Kerning reports: C by 2 px, G by 4 px; nothing for E (no width) or F.
    EXPECT_NE(r.console.find("     kerning  : IGNORE (-2px GOS) for character 'C' codePoint=0x0043 (67)\n"),
              std::string::npos);
    // The rightmost dot decides the amount: 0x01 in row 5 is position 8, and 8 less the width of 4
    // gives 4. For 'C' it is 7 - 5 = 2.
    EXPECT_NE(r.console.find("     kerning  : IGNORE (-4px GOS) for character 'G' codePoint=0x0047 (71)\n"),
              std::string::npos);
    EXPECT_EQ(r.console.find("'E'"), std::string::npos);
    EXPECT_EQ(r.console.find("'F'"), std::string::npos);
}

TEST(GlyphwerkTrim, PackingCrossesBytesAndRows) {
    // A 13-pixel glyph at an odd offset: each row's dots straddle three source bytes.
    exp_block b(3, 4);
    b.widths['x'] = 20;
    const std::vector<std::vector<uint8_t>> rows = {
        {0x0F, 0xF0, 0x00}, {0x0A, 0xAA, 0xC0}, {0x05, 0x55, 0x40}, {0x00, 0x00, 0x00}};
    for (int y = 0; y < 4; ++y) b.row('x', y, rows[y]);
    std::vector<std::unique_ptr<font_block>> fonts;
    conversion_state state{};
    ASSERT_EQ(read_blocks(b.bytes(), fonts, state).code, glyphwerk::outcome::done);
    const chr_descr_typ& c = fonts[0]->chrtab['x'];
    // The dots span columns 4 to 17 over all rows together, so net_width is 14 and 20 - 18 = 2
    // columns stay blank on the right. Row 3 is empty and is trimmed. 3 * 14 = 42 bits need 6
    // bytes.
    expect_margins(c, {0, 1, 4, 2, 3, 14, 6}, "x");
    // Rows of 14 dots from column 4: 11111111000000 10101010101011 01010101010101,
    // one stream: 11111111 00000010 10101010 10110101 01010101 01(000000)
    EXPECT_EQ(packed(c), std::vector<uint8_t>({0xFF, 0x02, 0xAA, 0xB5, 0x55, 0x40}));
}

TEST(GlyphwerkReader, SpacingUnderlineAndReports) {
    struct Case {
        const char* what;
        std::vector<int> widths;      // widths of codes 65, 66, ...
        uint8_t byte_width, height, baseline, underline, style;
        int isProportional, propMaxWidth, bWidth;
        // ended is one past the last underline row, so the reported width is ended - start: 16 -
        // 13 = 3 for style 0x13 with baseline 10 and underline 2, where start is 10 + 2 + 1.
        int start, ended;
        const char* report;
    };
    const Case cases[] = {
        {"monospaced", {8, 8, 8}, 1, 8, 6, 0, 0x11, 0, 8, 8, 7, 8,
         "font underline: style=plain(1), start=7, width=1\nfont spacing  : monospaced, maxWidth=8\n"},
        {"5 then 7", {5, 7}, 1, 8, 6, 0, 0x11, 1, 7, 7, 7, 8, nullptr},
        {"7 then 5", {7, 5}, 1, 8, 6, 0, 0x11, 1, 7, 7, 7, 8, nullptr},
        {"cut to the cell", {20}, 2, 8, 6, 0, 0x11, 0, 16, 16, 7, 8, nullptr},
        {"underline 0x13", {8}, 1, 20, 10, 2, 0x13, 0, 8, 8, 13, 16,
         "font underline: style=plain(1), start=13, width=3\n"},
        {"undefined style", {8}, 1, 20, 10, 5, 0x00, 0, 8, 8, 11, 12,
         "font underline: style=undefined(0), start=11, width=1\n"},
        {"tall default", {8}, 1, 120, 100, 0, 0x13, 0, 8, 8, 101, 102,
         "font underline: style=plain(1), start=101, width=1\n"},
    };
    for (const Case& c : cases) {
        exp_block b(c.byte_width, c.height);
        b.baseline = c.baseline;
        b.underline = c.underline;
        b.underline_style = c.style;
        // Codes not listed keep no width, and these do not make a font proportional: three widths
        // of 8 still count as monospaced.
        for (size_t i = 0; i < c.widths.size(); ++i) b.widths[65 + i] = uint8_t(c.widths[i]);
        std::vector<std::unique_ptr<font_block>> fonts;
        conversion_state state{};
        const read_result r = read_blocks(b.bytes(), fonts, state);
        ASSERT_EQ(r.code, glyphwerk::outcome::done) << c.what;
        const font_block& f = *fonts[0];
        EXPECT_EQ(f.isProportional, c.isProportional) << c.what;
        EXPECT_EQ(f.propMaxWidth, c.propMaxWidth) << c.what;
        EXPECT_EQ(f.bWidth, c.bWidth) << c.what;
        EXPECT_EQ(f.bUnderliningStart, c.start) << c.what;
        EXPECT_EQ(f.bUnderliningEnded, c.ended) << c.what;
        if (c.report) {
            // Compared as a prefix, so the underline line has to come first and the spacing line,
            // where given, directly after it.
            EXPECT_EQ(r.console.substr(0, std::string(c.report).size()), c.report) << c.what;
        }
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(f.bName)), "Font");
    }
}

TEST(GlyphwerkReader, CellWarningForEveryWideBlockReportsForTheFirstOnly) {
    // The umlauts are single Latin-1 bytes. The literal is split after \xFC because a hex escape
    // takes in every hex digit that follows, and the b and e of the next word are such digits.
    const std::string warning =
        "    Warnung: Pixelbreite \xFC" "bersteigt den f\xFC" "r Vela-Printer\n    zul\xE4ssigen Wert von 127 Pixeln!\n\n";
    // Cells of 120, 128 and 256 dots lie on both sides of the limit of 127. The second block's
    // only character is 3 dots wide, so its warning comes from the cell width, not from a glyph.
    for (int bytes : {15, 16, 32}) {
        exp_block first(uint8_t(bytes), 2), second(uint8_t(bytes), 2);
        first.blocks_after = 1;
        second.code_page = 1;
        first.widths[65] = 200;
        second.widths[65] = 3;
        std::vector<std::unique_ptr<font_block>> fonts;
        conversion_state state{};
        const read_result r =
            read_blocks(test_support::exp_file({first, second}), fonts, state, options_typ{}, 2);
        ASSERT_EQ(r.code, glyphwerk::outcome::done);
        size_t count = 0;
        for (size_t at = r.console.find(warning); at != std::string::npos; at = r.console.find(warning, at + 1))
            ++count;
        EXPECT_EQ(count, bytes >= 16 ? 2u : 0u) << bytes;
        EXPECT_EQ(fonts[0]->cell_width, 8 * bytes);
        // A width of 200 is cut to the cell: 120, 128, then 200 itself once the cell has 256 dots.
        EXPECT_EQ(fonts[0]->chrtab[65].advance, std::min(200, 8 * bytes));
        // The first and last occurrence being at the same position rules out a second report from
        // the later block.
        EXPECT_EQ(r.console.find("font underline"), r.console.rfind("font underline"));
        EXPECT_EQ(r.console.find("font spacing"), r.console.rfind("font spacing"));
        EXPECT_EQ(state.blocks_read, 2);
    }
    // Quiet and small output silence the warning.
    exp_block wide(16, 2);
    for (auto flag : {&options_typ::quiet, &options_typ::small_output}) {
        options_typ options{};
        options.*flag = 1;
        std::vector<std::unique_ptr<font_block>> fonts;
        conversion_state state{};
        EXPECT_EQ(read_blocks(wide.bytes(), fonts, state, options).console.find("Warnung"), std::string::npos);
    }
}

// On page 0 a control code does not open the range when a later code has a width: 1, 65, 90 gives
// 65 to 90. With only 1 and 31 the range starts at 0, and with no widths at all it is 0 to 255. On
// page 1 the lone code 7 is taken as it is.
TEST(GlyphwerkReader, CodeRanges) {
    struct Case { int page; std::vector<int> codes; int first, last; };
    const Case cases[] = {
        {0, {1, 65, 90}, 65, 90},
        {3, {0, 255}, 0, 255},
        {0, {}, 0, 255},
        {0, {1, 31}, 0, 31},
        {1, {7}, 7, 7},
    };
    for (const Case& c : cases) {
        exp_block b;
        b.code_page = uint8_t(c.page);
        for (int code : c.codes) b.widths[code] = 4;
        std::vector<std::unique_ptr<font_block>> fonts;
        conversion_state state{};
        ASSERT_EQ(read_blocks(b.bytes(), fonts, state).code, glyphwerk::outcome::done);
        EXPECT_EQ(fonts[0]->first_char, c.first) << c.page;
        EXPECT_EQ(fonts[0]->last_char, c.last) << c.page;
    }
}

TEST(GlyphwerkReader, RejectsShortFilesAndOversizedGlyphs) {
    exp_block b(1, 8);
    const std::string whole = b.bytes();
    // The glyph data is 256 glyphs of 1 x 8 bytes, or 2048, which leaves 300 bytes before it. The
    // sizes below cut the file inside that lead, at its end and one byte before the end of the
    // glyphs.
    ASSERT_EQ(whole.size(), 2348u);
    for (size_t size : {size_t(0), size_t(43), size_t(299), size_t(300), size_t(2347)}) {
        std::vector<std::unique_ptr<font_block>> fonts;
        conversion_state state{};
        const read_result r = read_blocks(whole.substr(0, size), fonts, state);
        EXPECT_EQ(r.code, glyphwerk::outcome::refused_input) << size;
        EXPECT_NE(r.console.find("Fehler: das Fontfile 'font.exp' endet vor dem Ende seines 1. Code-Page-Blocks."),
                  std::string::npos) << size;
    }
    exp_block big(32, 193);  // 6176 bytes per glyph
    std::vector<std::unique_ptr<font_block>> fonts;
    conversion_state state{};
    // Only the 300 bytes before the glyph data are supplied, so the size message shows that the
    // oversized cell is refused before its glyphs are read.
    const read_result r = read_blocks(big.bytes().substr(0, 300), fonts, state);
    EXPECT_EQ(r.code, glyphwerk::outcome::refused_input);
    EXPECT_NE(r.console.find("Zeichen von 32 x 193 Bytes, mehr als die 6144 Bytes"), std::string::npos);
    exp_block largest(32, 192);
    fonts.clear();
    // 32 * 192 is exactly 6144, so the limit itself is still accepted. The state left by the
    // refused read is used again here.
    EXPECT_EQ(read_blocks(largest.bytes(), fonts, state).code, glyphwerk::outcome::done);
}

// The scope cascade of fonts with the given code pages, built as the driver does.
struct scope_result {
    std::vector<uint8_t> bytes;
    std::string text;
    conversion_state state;
};

// Reads the pages as blocks of one file, converts them and joins the cascade header with its
// entries. The state goes through all steps: fontconvert adds up the missing pages, and the header
// depends on that total.
scope_result build_scope(const std::vector<int>& pages, int blocks_after, uint8_t coding) {
    std::vector<exp_block> blocks(pages.size());
    for (size_t i = 0; i < pages.size(); ++i) {
        blocks[i].code_page = uint8_t(pages[i]);
        blocks[i].widths[65] = 5;
        blocks[i].widths[66] = 6;
    }
    blocks[0].blocks_after = uint8_t(blocks_after);
    std::vector<std::unique_ptr<font_block>> fonts;
    scope_result r{};
    read_blocks(test_support::exp_file(blocks), fonts, r.state, options_typ{}, pages.size());
    glyphwerk::renderer_sections sections;
    // Gap detection compares each page with last_code_page, so it has to start at the first
    // block's own page.
    r.state.last_code_page = fonts[0]->codePageNr;
    r.state.codeByteScope = coding;
    testing::internal::CaptureStdout();
    glyphwerk::fontconvert_init(*fonts[0], sections);
    for (auto& font : fonts) glyphwerk::fontconvert(*font, sections, r.state);
    // Replaces the running value with the final page: for 0, 0x81, 0x82, 0x83 it is 0 + 3 + 128 =
    // 131, or 0x83.
    r.state.last_code_page =
        fonts[0]->codePageNr + fonts[0]->codePageMaxIndex + r.state.missing_code_pages;
    // Rounds up to whole bytes at one bit per page: (131 + 7) / 8 = 17.
    r.state.codePages_gap_size = (r.state.last_code_page + 7) / 8;
    glyphwerk::section head;
    const int n = glyphwerk::fontconvert_ScopeCascadeHeader(*fonts[0], r.state, head,
                                                            r.state.missing_code_pages);
    glyphwerk::section descriptor;
    glyphwerk::fontconvert_FontDescriptor(*fonts[0], r.state, descriptor);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(size_t(n), head.bytes.size());
    r.bytes = head.bytes;
    // The header can be built only after all blocks are converted, but it belongs in front of
    // their entries.
    r.bytes.insert(r.bytes.end(), sections.scopeCascade.bytes.begin(), sections.scopeCascade.bytes.end());
    r.text = head.text.str() + sections.scopeCascade.text.str();
    // The descriptor's index of the character descriptors covers the cascade, rounded up.
    EXPECT_EQ(fonts[0]->wIdxPotpourriCharDescr - fonts[0]->wIdxPotpourriScope, round_up_to_word(uint32_t(r.bytes.size())));
    return r;
}

TEST(GlyphwerkScope, CascadesAndGaps) {
    // Each block has widths at 65 and 66 only, so its entry begins with first code 0x41 and last
    // code 0x42.
    const std::vector<uint8_t> entry = {0x41, 0x42, 0x00};
    auto with_entries = [&](std::vector<uint8_t> head, size_t blocks) {
        for (size_t i = 0; i < blocks; ++i) head.insert(head.end(), entry.begin(), entry.end());
        return head;
    };

    scope_result r = build_scope({0}, 0, 1);
    EXPECT_EQ(r.bytes, with_entries({0x01, 0x00, 0x01}, 1));

    r = build_scope({0, 1, 2}, 2, 2);
    // With 16-bit coding the header grows from 3 bytes to 6: the third byte holds the coding, then
    // come the first page, the last page and the number of gaps.
    EXPECT_EQ(r.bytes, with_entries({0x01, 0x00, 0x02, 0x00, 0x02, 0x00}, 3));
    EXPECT_EQ(r.state.missing_code_pages, 0u);

    // Pages 1 to 0x80 are absent, which makes 128 gaps.
    r = build_scope({0, 0x81, 0x82, 0x83}, 3, 2);
    std::vector<uint8_t> gaps(17, 0);
    gaps[0] = 0x01;
    // Byte 16 stands for pages 0x80 to 0x87 with the lowest bit first, so 0x81, 0x82 and 0x83 set
    // bits 1 to 3: 0x0E.
    gaps[16] = 0x0E;
    std::vector<uint8_t> head = {0x01, 0x00, 0x02, 0x00, 0x83, 0x80};
    head.insert(head.end(), gaps.begin(), gaps.end());
    EXPECT_EQ(r.bytes, with_entries(head, 4));
    // 6 header bytes, 17 map bytes and 4 entries of 3 bytes.
    EXPECT_EQ(r.bytes.size(), 35u);
    EXPECT_NE(r.text.find("                // codePage gap detect: last=0x00, next=0x81, size=0x80, [CodePage gaps = 128]\n"),
              std::string::npos);
    EXPECT_NE(r.text.find("    0x80,                   // '128' gaps of CodePages detected!*"), std::string::npos);
    EXPECT_NE(r.text.find(" \t                        // CodePage gap scope.definition [size= '17'] (Kennungsfeld)"),
              std::string::npos);
    EXPECT_NE(r.text.find("          0x0E,             // scope[16] CodePages: 0x80 .. 0x87 \n"), std::string::npos);

    r = build_scope({0, 8}, 1, 2);
    EXPECT_EQ(r.state.missing_code_pages, 7u);
    EXPECT_EQ(r.bytes, with_entries({0x01, 0x00, 0x02, 0x00, 0x08, 0x07, 0x01}, 2));

    r = build_scope({0}, 0, 2);  // 16-bit coding forced on one block
    EXPECT_EQ(r.bytes, with_entries({0x01, 0x00, 0x02, 0x00, 0x00, 0x00}, 1));
    EXPECT_NE(r.text.find("    0x00, 0x00,             // first, last CodePage \n    0x00,                   // 'no' gaps"),
              std::string::npos);
}

}  // namespace
