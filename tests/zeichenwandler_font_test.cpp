// Reading fonts for the 8-bit printers, glyph sharing and the emitters.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "avr_font.h"
#include "emit.h"
#include "exp_builder.h"
#include "glyph_share.h"
#include "layout_steps.h"
#include "reference_glyph_share.h"
#include "test_support.h"

namespace {

using test_support::exp_block;
using test_support::TempDir;
using zeichenwandler::chr_descr_typ;
using zeichenwandler::package_font;
using zeichenwandler::options_typ;

// Pairs the outcome with the text printed to standard output during the read, so a test can check
// a refusal together with its message or its silence.
struct read_result {
    zeichenwandler::outcome code;
    std::string console;
};

// Stores the bytes in a file called f.exp whatever name is passed and gives read_font the name
// separately, so the names kept in the font come from that argument and not from the path. The
// caller owns f and may read into it again. The default options trim blank rows; a test that wants
// whole glyphs clears compress_fonts.
read_result read(const std::string& exp, package_font& f, options_typ options = {}, const std::string& name = "font") {
    TempDir dir;
    test_support::write_file(dir.file("f.exp"), exp);
    testing::internal::CaptureStdout();
    const zeichenwandler::outcome code = zeichenwandler::read_font(dir.file("f.exp"), name, &f, &options);
    // The capture works on the file descriptor, so text still waiting in the stdio buffer has to
    // reach it before the capture ends.
    std::fflush(stdout);
    return {code, testing::internal::GetCapturedStdout()};
}

// Expected once per font, not once per glyph: the case with widths 12 and 7 wants a single copy. A
// font whose widths are all 8 gets none.
const std::string WIDTH_WARNING =
    "    Warnung: ATmega-Printer verarbeiten nur mit der Option\n    VARIABLE_FONTS auch Fontbreiten <> 8-Pixel!\n\n";

// An 8-pixel font of one byte per row gets the code 1, other widths the negated widest width as a
// byte: widths 12 and 7 give 256 - 12 = 244, width 127 gives 129. At 128 the font is refused,
// though its code 128 is still stored.
TEST(ZeichenwandlerReader, WidthCodesAndChecks) {
    struct Case {
        uint8_t bytes;
        std::vector<int> widths;
        options_typ options;
        zeichenwandler::outcome code;
        int descriptor_width;
        std::string console;
    };
    // Either option silences the width messages without changing the verdict: the quiet font
    // without widths and the 128-pixel font under small_output are still refused.
    options_typ quiet{};
    quiet.quiet = 1;
    options_typ small{};
    small.small_output = 1;
    // The expected bytes are Latin-1. The literal is split behind the first \xFC because the
    // following b is a hex digit and would otherwise become part of the escape.
    const std::string too_wide =
        "    Warnung: Pixelbreite \xFC" "bersteigt den f\xFC" "r ATmega-Printer\n    zul\xE4ssigen Wert von 127 Pixeln!\n\n";
    const zeichenwandler::outcome taken = zeichenwandler::outcome::done, refused = zeichenwandler::outcome::refused_font;
    const Case cases[] = {
        {1, {8, 8}, {}, taken, 1, ""},
        {2, {12, 7}, {}, taken, 244, WIDTH_WARNING},
        {1, {}, {}, refused, 0, "    Warnung: Font besitzt keine Pixelbreite!\n\n"},
        {1, {}, quiet, refused, 0, ""},
        {16, {128}, {}, refused, 128, WIDTH_WARNING + too_wide},
        {16, {128}, small, refused, 128, ""},
        {16, {127}, {}, taken, 129, WIDTH_WARNING},
    };
    for (const Case& c : cases) {
        exp_block b(c.bytes, 4);
        for (size_t i = 0; i < c.widths.size(); ++i) b.widths[65 + i] = uint8_t(c.widths[i]);
        // Each case starts with a fresh font, so a value left by an earlier case cannot satisfy
        // the checks.
        auto f = std::make_unique<package_font>();
        const read_result r = read(b.bytes(), *f, c.options);
        // A uint8_t would be streamed as a character; the cast makes the failing case print its
        // number.
        EXPECT_EQ(r.code, c.code) << int(c.bytes);
        EXPECT_EQ(f->descriptor_width, c.descriptor_width) << int(c.bytes);
        EXPECT_EQ(r.console, c.console) << int(c.bytes);
    }
}

// At most 15 blank rows are trimmed on either side. The three heights put a blank glyph below, at
// and above the 30 rows that can be trimmed in all.
TEST(ZeichenwandlerReader, TrimsAndStoredBytes) {
    for (int height : {16, 30, 40}) {
        exp_block b(2, uint8_t(height));
        b.widths['A'] = 9;
        // The underline rows are the two behind the baseline, kept in bytes: 254 gives 255, and
        // the next one wraps to 0.
        b.baseline = 254;
        if (height == 40) b.row('A', 20, {0x81, 0x80});  // 20 blank rows above, 19 below
        b.row('B', 3, {0x01, 0x00});
        b.row('B', 5, {0x00, 0x02});
        auto f = std::make_unique<package_font>();
        ASSERT_EQ(read(b.bytes(), *f).code, zeichenwandler::outcome::done);
        EXPECT_EQ(f->underline_start, 255);
        EXPECT_EQ(f->underline_end, 0);
        EXPECT_EQ(f->height, height);
        EXPECT_EQ(f->width, 9);
        const chr_descr_typ& blank = f->chrtab['C'];
        EXPECT_EQ(blank.trimmed_top, 15);
        EXPECT_EQ(blank.trimmed_bottom, 15);
        // With two bytes per row this is -28, 0 and 20 for the heights 16, 30 and 40. A negative
        // size marks a blank glyph of a font shorter than 30 rows, so code that uses bufsize as a
        // length has to expect it.
        EXPECT_EQ(blank.bufsize, 2 * (height - 30));
        EXPECT_EQ(blank.included, -1);
        const chr_descr_typ& B = f->chrtab['B'];
        EXPECT_EQ(B.trimmed_top, 3);
        // The last row with a dot is 5, which leaves height - 6 blank rows: 10 of them at height
        // 16, but 24 at height 30, where the limit cuts the count to 15.
        EXPECT_EQ(B.trimmed_bottom, std::min(15, height - 6));
        EXPECT_EQ(B.bufstart, 6);
        EXPECT_EQ(B.bufsize, 2 * (height - 3 - B.trimmed_bottom));
        // Storage starts at row 3, so byte 0 is the left byte of row 3 and byte 5 the right byte
        // of row 5: (5 - 3) * 2 + 1.
        EXPECT_EQ(B.stored()[0], 0x01);
        EXPECT_EQ(B.stored()[5], 0x02);
        if (height == 40) {
            EXPECT_EQ(f->chrtab['A'].trimmed_top, 15);
            EXPECT_EQ(f->chrtab['A'].trimmed_bottom, 15);
            // Ten rows remain of the 40. Row 20 is the sixth of them, so its first byte is at (20
            // - 15) * 2 = 10.
            EXPECT_EQ(f->chrtab['A'].bufsize, 20);
            EXPECT_EQ(f->chrtab['A'].stored()[10], 0x81);
        }
    }
    // Without compression every glyph is stored whole.
    exp_block b(1, 8);
    b.widths['A'] = 8;
    options_typ whole{};
    whole.compress_fonts = 0;
    auto f = std::make_unique<package_font>();
    ASSERT_EQ(read(b.bytes(), *f, whole).code, zeichenwandler::outcome::done);
    // This covers the blank glyphs too: without trimming they take 8 rows of one byte like the
    // others.
    for (const chr_descr_typ& c : f->chrtab) {
        EXPECT_EQ(c.trimmed_top + c.trimmed_bottom, 0);
        EXPECT_EQ(c.bufsize, 8);
    }
}

// The long name is cut to 31 characters and the short one to 15, each followed by a zero. An empty
// name argument makes the reader fall back to the name in the font's header.
TEST(ZeichenwandlerReader, Names) {
    exp_block b;
    b.widths['A'] = 8;
    b.name = "HeaderNameThatIsLongerThan31Chars";
    auto f = std::make_unique<package_font>();
    read(b.bytes(), *f, {}, "a_very_long_font_file_name_of_40_chars__");
    EXPECT_EQ(std::string(f->name), "a_very_long_font_file_name_of_4");
    EXPECT_EQ(std::string(f->short_name), "a_very_long_fon");
    read(b.bytes(), *f, {}, "");
    EXPECT_EQ(std::string(f->name), "HeaderNameThatIsLongerThan31Cha");
    EXPECT_EQ(std::string(f->short_name), "HeaderNameThatI");
    read(b.bytes(), *f, {}, "kurz");
    // The font still holds the longer names of the reads before, so comparing the full 32 and 16
    // bytes shows that the rest of each field is cleared and not just terminated.
    EXPECT_EQ(std::string(f->name, 32), std::string("kurz") + std::string(28, '\0'));
    EXPECT_EQ(std::string(f->short_name, 16), std::string("kurz") + std::string(12, '\0'));
}

TEST(ZeichenwandlerReader, RejectsUnusableFiles) {
    exp_block b;
    b.widths['A'] = 8;
    auto f = std::make_unique<package_font>();
    for (size_t size : {size_t(10), size_t(299), size_t(2000)}) {
        const read_result r = read(b.bytes().substr(0, size), *f);
        EXPECT_EQ(r.code, zeichenwandler::outcome::refused_font) << size;
        EXPECT_NE(r.console.find("endet vor dem Ende seines ersten Code-Page-Blocks"), std::string::npos);
    }
    options_typ quiet{};
    quiet.quiet = 1;
    // One row more than the 7680 bytes that 32 x 240 needs. The file is cut to 300 bytes, yet the
    // size is what gets reported, so it is checked before the glyph data is missed. The message
    // appears in spite of quiet.
    const read_result big = read(exp_block(32, 241).bytes().substr(0, 300), *f, quiet);
    EXPECT_EQ(big.code, zeichenwandler::outcome::refused_font);
    EXPECT_NE(big.console.find("mehr als 7680 Bytes"), std::string::npos);
    EXPECT_EQ(read(exp_block(32, 240).bytes(), *f, quiet).code, zeichenwandler::outcome::refused_font);  // fits the buffer; no width
    // A file that cannot be opened has its own outcome, distinct from a font that was read and
    // refused, and it is reported on standard error.
    options_typ o{};
    testing::internal::CaptureStderr();
    EXPECT_EQ(zeichenwandler::read_font("/nonexistent.exp", "x", f.get(), &o), zeichenwandler::outcome::unusable_file);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "\n\nFehler beim Oeffnen des Fontfiles: No such file or directory\n"
              "Fehler: '/nonexistent.exp': No such file or directory\n");
}

// A font model filled directly: glyph i's stored bytes are glyphs[i]; an
// empty entry with a negative size is a blank glyph of a short font.
std::unique_ptr<package_font> model(const std::vector<std::vector<uint8_t>>& glyphs, int32_t blank_size = -14) {
    auto f = std::make_unique<package_font>();
    for (int i = 0; i < 256; ++i) {
        chr_descr_typ& c = f->chrtab[i];
        c.idx = i;
        // -1 means that the glyph is not shared, the state in which the reader leaves a glyph and
        // from which compress_font starts.
        c.included = -1;
        // The stored bytes begin behind three zeros, so code that ignored bufstart would compare
        // padding instead of the glyph.
        c.bufstart = 3;
        // The conditional yields a temporary copy, and binding it to a reference keeps it alive to
        // the end of the loop body. Codes beyond the list count as empty.
        const std::vector<uint8_t>& g = size_t(i) < glyphs.size() ? glyphs[size_t(i)] : std::vector<uint8_t>();
        // The default of -14 is the size the reader gives a blank glyph of 16 rows of one byte: 16
        // - 30.
        c.bufsize = g.empty() ? blank_size : int32_t(g.size());
        c.buf.assign(3 + g.size(), 0);
        std::copy(g.begin(), g.end(), c.buf.begin() + 3);
    }
    return f;
}

TEST(ZeichenwandlerSharing, CasesOfTheDefinition) {
    std::vector<std::vector<uint8_t>> g(256);
    g[65] = g[193] = {1, 2, 3};                  // identical: 65 points to 193
    g[70] = {9, 8, 7, 6, 5};
    g[71] = {6, 5};                               // the tail of 70
    g[72] = {5, 4};                               // overlaps only the end of 70: not shared
    g[73] = {0x7E};                               // one byte, in 80 and 90: the higher wins
    g[80] = {1, 0x7E, 0x7E};
    g[90] = {0x7E, 2};
    g[10] = {4, 4};                               // chain 10 -> 20 -> 5: 20 is higher than
    g[20] = {3, 4, 4};                            // 5, then 20 goes into the root 5
    g[5] = {1, 1, 3, 4, 4, 5};
    auto f = model(g);
    zeichenwandler::compress_font(f.get());
    // Reads the direct link as compress_font leaves it. Chains are not resolved at this stage: 10
    // still names 20 although 20 itself lies in 5.
    auto link = [&](int code) { return std::make_pair(f->chrtab[code].included, f->chrtab[code].ofs); };
    EXPECT_EQ(link(65), std::make_pair(193, 0));
    // Of two identical glyphs the higher code remains the root; links in both directions would
    // leave no stored copy.
    EXPECT_EQ(f->chrtab[193].included, -1);
    EXPECT_EQ(link(71), std::make_pair(70, 3));
    EXPECT_EQ(f->chrtab[72].included, -1);
    EXPECT_EQ(link(73), std::make_pair(90, 0));
    EXPECT_EQ(link(10), std::make_pair(20, 1));
    EXPECT_EQ(link(20), std::make_pair(5, 2));
    EXPECT_EQ(f->chrtab[0].included, -1);  // blank glyphs of a short font are never shared

    // In a font of exactly 30 rows blank glyphs hold no bytes and sit at 0 of the highest eligible glyph.
    auto tall = model(g, 0);
    // Codes without bytes now have the size 0 instead of -14, and an empty sequence is found at
    // the start of a glyph that holds bytes.
    zeichenwandler::compress_font(tall.get());
    EXPECT_EQ(tall->chrtab[0].included, 193);
    // Code 255 is above 193 but holds no bytes, so it cannot be a container and is shared itself.
    EXPECT_EQ(tall->chrtab[255].included, 193);
    EXPECT_EQ(tall->chrtab[255].ofs, 0);
}

TEST(ZeichenwandlerSharing, EqualsTheExhaustiveComparisonOnRandomFonts) {
    // The fixed seed gives the same fonts in each run, so a failing round and code can be
    // reproduced.
    std::mt19937 generator(2024);
    // Short glyphs; longer ones over two or three byte values, whose runs of
    // 8 bytes recur in many places and many glyphs; and glyphs drawn from a
    // few shapes, so that many have the same bytes.
    for (int round = 0; round < 240; ++round) {
        // Rounds below 120 use one to four byte values and at most 12 bytes per glyph, later ones
        // two or three values and up to 63 bytes. From round 180 on the shapes replace these
        // random glyphs.
        const int alphabet = round < 120 ? 1 + int(generator() % 4) : 2 + int(generator() % 2);
        const int max_size = round < 120 ? 1 + int(generator() % 12) : 8 + int(generator() % 56);
        std::vector<std::vector<uint8_t>> shapes(6);
        for (auto& shape : shapes) {
            shape.resize(8 + generator() % 32);
            for (uint8_t& byte : shape) byte = uint8_t(generator() % 3 == 0 ? generator() % 256 : 0);
        }
        std::vector<std::vector<uint8_t>> g(256);
        for (auto& glyph : g) {
            if (generator() % 5 == 0) continue;  // blank
            // Whole shapes give identical glyphs. A quarter of them get one byte in front, which
            // makes the plain shape a tail at offset 1 of the longer glyph.
            if (round >= 180) {
                glyph = shapes[generator() % shapes.size()];
                if (generator() % 4 == 0) glyph.insert(glyph.begin(), uint8_t(generator() % 2));
                continue;
            }
            glyph.resize(1 + generator() % max_size);
            for (uint8_t& byte : glyph) byte = uint8_t(generator() % alphabet);
        }
        // Every third round treats blanks like those of a 30-row font, which may be shared; the
        // other rounds give them a negative size, which excludes them.
        const int32_t blank = round % 3 == 0 ? 0 : -2;
        // Both functions write their links into the font, so each gets its own model of the same
        // glyphs.
        auto fast = model(g, blank), slow = model(g, blank);
        zeichenwandler::compress_font(fast.get());
        test_support::reference_compress_font(slow.get());
        for (int i = 0; i < 256; ++i) {
            ASSERT_EQ(fast->chrtab[i].included, slow->chrtab[i].included) << "round " << round << " code " << i;
            // The offset counts only together with a link, so it is not compared for a glyph that
            // stays unshared.
            if (slow->chrtab[i].included >= 0) {
                ASSERT_EQ(fast->chrtab[i].ofs, slow->chrtab[i].ofs) << "round " << round << " code " << i;
            }
        }
    }
}

TEST(ZeichenwandlerSharing, SmallCasesByHand) {
    // {2, 3} lies in {1, 2, 3, 2, 3} at 1, its first place; {3, 9} lies nowhere; a blank glyph (negative
    // size) is neither found nor a container; of two containers the higher code wins.
    auto f = model({{1, 2, 3, 2, 3}, {2, 3}, {}, {3, 9}});
    zeichenwandler::compress_font(f.get());
    EXPECT_EQ(f->chrtab[1].included, 0);
    EXPECT_EQ(f->chrtab[1].ofs, 1);
    EXPECT_EQ(f->chrtab[3].included, -1);
    EXPECT_EQ(f->chrtab[2].included, -1);
    // Both containers hold {2, 3}, code 0 at offset 1 and code 2 at offset 0. The higher code
    // wins, and the offset has to belong to it.
    auto g = model({{7, 2, 3}, {2, 3}, {2, 3, 1}});
    zeichenwandler::compress_font(g.get());
    EXPECT_EQ(g->chrtab[1].included, 2);
    EXPECT_EQ(g->chrtab[1].ofs, 0);
}

// Each byte becomes exactly three octal digits. C ends an octal escape after three, so a digit
// that follows in the text cannot be drawn into it, as could happen with a hex escape.
TEST(ZeichenwandlerEmit, OctalEscapes) {
    EXPECT_EQ(zeichenwandler::octal_str(0x30), "\\060");
    EXPECT_EQ(zeichenwandler::octal_str('"'), "\\042");
    EXPECT_EQ(zeichenwandler::octal_str('\\'), "\\134");
    EXPECT_EQ(zeichenwandler::octal_str(0xE4), "\\344");
    EXPECT_EQ(zeichenwandler::octal_str(0), "\\000");
    EXPECT_EQ(zeichenwandler::octal_str(0xFF), "\\377");
}

TEST(ZeichenwandlerEmit, TextLinesAndTableEntry) {
    TempDir dir;
    test_support::write_file(dir.file("t.prn"), std::string(200, 'A'));
    auto flash = zeichenwandler::one_region_layout()->memory_map(*controller_by_flag("ATMEGA_32"));
    // Places the data area by hand; textconvert puts the text there and moves the pointer on by
    // its length.
    flash->fnt_graph_ptr = 0x4100;
    text_chunks c;
    ASSERT_EQ(zeichenwandler::textconvert(dir.file("t.prn"), "t", flash.get(), c, zeichenwandler::one_region_layout()->form()),
              zeichenwandler::outcome::done);
    // Source lines are broken after 81 characters with a backslash, which adds nothing to the
    // string: 81 + 81 + 38 = 200.
    EXPECT_EQ(c.str(), "uint8_t t[] __attribute__ ((section (\".FNT_GRAPHIK\"))) = \"\\\n" + std::string(81, 'A') +
                           "\\\n" + std::string(81, 'A') + "\\\n" + std::string(38, 'A') + "\";\n\n\n");
    EXPECT_EQ(flash->txt_ptr_ptr, 0x4024u);
    EXPECT_EQ(flash->fnt_graph_ptr, 0x4100u + 200);
    // A table entry is the address and the length, two bytes each with the low byte first: 0x4100,
    // then 200.
    EXPECT_EQ(flash->mem.bytes(0x4020, 0x4024), std::vector<uint8_t>({0x00, 0x41, 200, 0}));
    EXPECT_EQ(flash->mem.get(0x4100 + 199), 'A');

    testing::internal::CaptureStderr();
    EXPECT_EQ(zeichenwandler::textconvert(dir.file("none.prn"), "n", flash.get(), c, zeichenwandler::one_region_layout()->form()),
              zeichenwandler::outcome::unusable_file);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "\n\nFehler beim Oeffnen des Textkonserven-Files: No such file or directory\n"
              "Fehler: '" + dir.file("none.prn") + "': No such file or directory\n");
    // The failed text takes no table entry, so the pointer is where the first text left it.
    EXPECT_EQ(flash->txt_ptr_ptr, 0x4024u);
}

// Each glyph is 5 rows of 2 bytes holding i, i + 1 and so on, so the addresses in the table and
// the bytes behind them can be computed for all 256 codes.
TEST(ZeichenwandlerEmit, FontWithoutCompression) {
    exp_block b(2, 5);
    for (int i = 0; i < 256; ++i) {
        b.widths[i] = 9;
        for (int k = 0; k < 10; ++k) b.glyph(i)[k] = uint8_t(i + k);
    }
    auto f = std::make_unique<package_font>();
    options_typ o{};
    o.compress_fonts = 0;
    ASSERT_EQ(read(b.bytes(), *f, o).code, zeichenwandler::outcome::done);
    auto flash = zeichenwandler::one_region_layout()->memory_map(*controller_by_flag("ATMEGA_64"));
    // The descriptor takes 23 bytes and 256 entries of 3, from 0x6030 up to 0x6347, so graphics
    // from 0x6400 do not overlap it. 2560 glyph bytes then end at 0x6E00.
    flash->fnt_desc_ptr = 0x6030;
    flash->fnt_graph_ptr = 0x6400;
    text_chunks descr;
    zeichenwandler::graphik_text graphik;
    testing::internal::CaptureStdout();
    zeichenwandler::fontconvert(f.get(), flash.get(), descr, graphik, &o, "font", zeichenwandler::one_region_layout()->form());
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_EQ(console, "    DUMP &desc:00006030, &charTable:00006047, &graph:00006400\n"
                       " NEXT: &desc:06347, &graph:06E00 \n\n");
    for (int i = 0; i < 256; ++i) {
        const uint32_t entry = 0x6047 + 3 * uint32_t(i), address = 0x6400 + 10 * uint32_t(i);
        // The first byte of an entry holds the trimmed rows, none here; the address follows with
        // its low byte first.
        EXPECT_EQ(flash->mem.get(entry), 0);
        EXPECT_EQ(flash->mem.get(entry + 1) | flash->mem.get(entry + 2) << 8, int(address & 0xFFFF));
        EXPECT_EQ(flash->mem.get(address + 9), uint8_t(i + 9));
    }
    const std::string text = graphik.str();
    EXPECT_NE(text.find("uint8_t font_chr10[] __attribute__ ((section (\".FNT_GRAPHIK\")))= {    // ASCII:     DEZ:  10   HEX:  a\n"
                        "0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f, 0x10, 0x11, \n  0x12, 0x13\n};\n\n"),
              std::string::npos);
    EXPECT_NE(text.find("// ASCII: A   DEZ:  65   HEX: 41\n"), std::string::npos);
    const std::string d = descr.str();
    EXPECT_NE(d.find("\nfnt_typ font __attribute__ ((section (\".FNT_DESCR\")))= {\n  5,\t\t// Hoehe des Fonts in Linien\n"),
              std::string::npos);
    EXPECT_NE(d.find("    { 0x00, &font_chr0[0] } /* Graphik-Adr.: 0x6400 */,\n"), std::string::npos);
    EXPECT_NE(d.find("    { 0x00, &font_chr255[0] } /* Graphik-Adr.: 0x6df6 */\n  }\n};\n\n\n"), std::string::npos);
    EXPECT_NE(d.find("  247,\t\t// >0: Breite des Fonts in Bytes; <0: Breite des Fonts in Pixeln\n"), std::string::npos);

    // A single-font package names its descriptor fnt16_8.
    o.multiple_fonts = 0;
    // New text buffers keep the first conversion out of the search. The flash map is the same one,
    // with its pointers already moved on; just the generated text is checked.
    text_chunks descr2;
    zeichenwandler::graphik_text graphik2;
    testing::internal::CaptureStdout();
    zeichenwandler::fontconvert(f.get(), flash.get(), descr2, graphik2, &o, "font", zeichenwandler::one_region_layout()->form());
    testing::internal::GetCapturedStdout();
    EXPECT_NE(descr2.str().find("// Der Fontname wird bei nicht gesetzter Option <MULTIPLE_FONTS> auf fnt16_8 geaendert,\n"
                                "// um zum Einzel-Font-Quelltext kompatibel zu bleiben:\n\n"
                                "\nfnt_typ fnt16_8 __attribute__ ((section (\".FNT_DESCR\")))= {\n"),
              std::string::npos);
}

// compress_font leaves the chain 10 to 20 to 5, and fontconvert replaces it by a direct reference
// to the root, since 20 has no bytes of its own in flash.
TEST(ZeichenwandlerEmit, SharedGlyphsPointIntoTheirRoots) {
    std::vector<std::vector<uint8_t>> g(256);
    g[10] = {4, 4};
    g[20] = {3, 4, 4};
    g[5] = {1, 1, 3, 4, 4, 5};
    auto f = model(g);
    std::strcpy(f->name, "s");
    zeichenwandler::compress_font(f.get());
    auto flash = zeichenwandler::one_region_layout()->memory_map(*controller_by_flag("ATMEGA_32"));
    flash->fnt_desc_ptr = 0x4030;
    flash->fnt_graph_ptr = 0x4500;
    text_chunks descr;
    zeichenwandler::graphik_text graphik;
    options_typ o{};
    testing::internal::CaptureStdout();
    zeichenwandler::fontconvert(f.get(), flash.get(), descr, graphik, &o, "s", zeichenwandler::one_region_layout()->form());
    testing::internal::GetCapturedStdout();
    // 10 -> 20 (offset 1) -> 5 (offset 2): 10 ends at 5's address plus 3.
    EXPECT_EQ(f->chrtab[10].gr_ptr, 0x4503u);
    EXPECT_EQ(f->chrtab[10].included, 5);
    EXPECT_EQ(f->chrtab[10].ofs, 3);
    EXPECT_EQ(f->chrtab[20].gr_ptr, 0x4502u);
    // Just the six bytes of glyph 5 were stored. The shared glyphs add nothing, and the blank ones
    // with their negative size must not move the pointer back.
    EXPECT_EQ(flash->fnt_graph_ptr, 0x4506u);
    EXPECT_NE(descr.str().find("    { 0x00, &s_chr5[3] } /* INCLUDED! */ /* Graphik-Adr.: 0x4503 */,\n"),
              std::string::npos);
    EXPECT_NE(graphik.str().find("// included: ASCII:     DEZ:  10   HEX:  a\n// included: ASCII:     DEZ:  20   HEX: 14\n"),
              std::string::npos);
    // 23 header bytes, then 3 bytes per code: entry 10 starts 30 bytes into the table. The address
    // it holds leads to the first 4 inside glyph 5.
    const uint32_t entry10 = 0x4030 + 23 + 30;
    EXPECT_EQ(flash->mem.get(entry10 + 1) | flash->mem.get(entry10 + 2) << 8, 0x4503);
    EXPECT_EQ(flash->mem.get(0x4503), 4);
}

}  // namespace

// The package image holds what was written from its region's start, reads 0
// elsewhere, keeps nothing at or beyond the last kept address, and a moved
// block leaves zeros behind.
TEST(ZeichenwandlerImage, GrowsWithWhatIsWrittenWithinItsLimit) {
    flash_image image(0x4000);
    EXPECT_EQ(image.get(0x4000), 0);
    // An address below the start would give a negative offset into the stored bytes; the write is
    // dropped and a read there gives 0.
    image.put(0x3FFF, 7);  // before the region: not kept
    EXPECT_EQ(image.get(0x3FFF), 0);
    const uint8_t bytes[] = {1, 2, 3, 4};
    image.put(0x4010, bytes, 4);
    EXPECT_EQ(image.bytes(0x400F, 0x4015), std::vector<uint8_t>({0, 1, 2, 3, 4, 0}));
    // A write across the limit keeps its front part: of the four bytes 1 and 2 are stored, 3 and 4
    // are dropped.
    image.put(FLASH_MEM_SIZE - 2, bytes, 4);  // cut at the limit
    EXPECT_EQ(image.bytes(FLASH_MEM_SIZE - 3, FLASH_MEM_SIZE), std::vector<uint8_t>({0, 1, 2}));
    EXPECT_EQ(image.get(FLASH_MEM_SIZE), 0);
    image.put(FLASH_MEM_SIZE + 5, 9);
    EXPECT_EQ(image.get(FLASH_MEM_SIZE + 5), 0);
    // The target comes first, then the source and the length.
    image.move(0x5000, 0x4010, 4);
    EXPECT_EQ(image.bytes(0x5000, 0x5004), std::vector<uint8_t>({1, 2, 3, 4}));
    EXPECT_EQ(image.bytes(0x4010, 0x4014), std::vector<uint8_t>({0, 0, 0, 0}));
}
