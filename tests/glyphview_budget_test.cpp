// glyphview --budget on the boot packages Zeichenwandler writes: every row's
// address and bytes worked out by hand from the package layout and from the
// fonts built here, each font's costs and savings from its glyphs as drawn,
// the controllers' fits, and the picture read back with libpng.
#include <gtest/gtest.h>

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "exp_builder.h"
#include "package_run.h"
#include "test_support.h"

namespace {

using test_support::exp_block;
using test_support::read_file;
using test_support::run_program;
using test_support::TempDir;
using test_support::write_file;

struct row {
    std::string part, name;
    uint32_t start;
    uint64_t bytes;
    bool operator==(const row& o) const {
        return part == o.part && name == o.name && start == o.start && bytes == o.bytes;
    }
};

std::ostream& operator<<(std::ostream& out, const row& r) {
    char start[16];
    std::snprintf(start, sizeof start, "0x%X", r.start);
    return out << r.part << "|" << r.name << "|" << start << "|" << r.bytes;
}

std::vector<row> rows_of(const std::string& tsv) {
    std::vector<row> rows;
    size_t at = tsv.find('\n') + 1;  // behind the heading
    while (at < tsv.size()) {
        const size_t end = tsv.find('\n', at);
        const std::string line = tsv.substr(at, end - at);
        const size_t t1 = line.find('\t'), t2 = line.find('\t', t1 + 1), t3 = line.find('\t', t2 + 1);
        rows.push_back({line.substr(0, t1), line.substr(t1 + 1, t2 - t1 - 1),
                        uint32_t(std::stoul(line.substr(t2 + 1, t3 - t2 - 1), nullptr, 16)),
                        std::stoull(line.substr(t3 + 1))});
        at = end + 1;
    }
    return rows;
}

// 255 glyphs of 8 rows, all different (code 0 stays blank): each stores 8 bytes, none lies in another.
std::string distinct_small_font(const std::string& name) {
    exp_block b(1, 8);
    b.name = name;
    for (int c = 0; c < 256; ++c) b.widths[c] = 8;
    for (int c = 1; c < 256; ++c) {
        b.row(c, 0, {uint8_t(c)});
        for (int y = 1; y < 8; ++y) b.row(c, y, {0x81});
    }
    return b.bytes();
}

// 255 glyphs of 16 rows of two bytes, all different: each stores 32 bytes.
std::string distinct_large_font(const std::string& name) {
    exp_block b(2, 16);
    b.name = name;
    for (int c = 0; c < 256; ++c) b.widths[c] = 16;
    for (int c = 1; c < 256; ++c)
        for (int y = 0; y < 16; ++y) b.row(c, y, {uint8_t(c), uint8_t(y + 1)});
    return b.bytes();
}

// Four characters, 8 rows of one byte: 'A' fills every row, 'B' is the same glyph, 'C' has three rows in the
// middle, 'D' two rows that 'A' also holds. Trimming leaves 8 + 8 + 3 + 2 = 21 bytes; sharing keeps one of
// 'A' and 'B' and places 'D' inside it: 11 bytes.
std::string trimmed_and_shared_font() {
    exp_block b(1, 8);
    b.name = "Kosten";
    for (int c = 0; c < 256; ++c) b.widths[c] = 8;
    for (int y = 0; y < 8; ++y) {
        b.row('A', y, {uint8_t(y + 1)});
        b.row('B', y, {uint8_t(y + 1)});
    }
    b.row('C', 2, {0x10});
    b.row('C', 3, {0x20});
    b.row('C', 4, {0x30});
    b.row('D', 5, {3});
    b.row('D', 6, {4});
    return b.bytes();
}

std::string line_with(const std::string& out, const std::string& start) {
    const size_t at = out.find(start);
    if (at == std::string::npos) return "(no line " + start + ")";
    return out.substr(at, out.find('\n', at) - at);
}

// An ATmega32 package of two fonts, three texts (one empty) and a ZK number.
struct small_package {
    TempDir dir;
    test_support::package built;
    small_package() {
        write_file(dir.file("Kosten.exp"), trimmed_and_shared_font());
        write_file(dir.file("Klein.exp"), distinct_small_font("Klein"));
        write_file(dir.file("a.prn"), "Hallo");
        write_file(dir.file("b.prn"), "");
        write_file(dir.file("c.prn"), std::string(300, 'x'));
        built = test_support::build_package(
            dir, {"-I", "Kosten.exp", "Klein.exp", "a.prn", "b.prn", "c.prn", "-O", "out", "-G", "12345", "-F", "EN_C"});
    }
};

// The rows of a package as its layout places them: the tables, the descriptor slots behind the text table
// (0x4030), the data area (0x465E) with the ZK number first, each font's glyphs, the texts, the free space.
TEST(GlyphviewBudget, APackagesRowsLieWhereTheLayoutPutsThem) {
    small_package p;
    ASSERT_EQ(p.built.run.exit_code, 0) << p.built.run.err;
    const auto tsv = run_program(GLYPHVIEW_EXE, {"out.bpk", "--budget=tsv"}, p.dir.path());
    ASSERT_EQ(tsv.exit_code, 0) << tsv.err;
    const uint32_t glyphs_klein = 0x4664 + 11, text_a = glyphs_klein + 2040, text_c = text_a + 5;
    const std::vector<row> expected = {
        {"Font-Zeigertabelle", "", 0x4000, 30},
        {"ZK-Zeiger", "", 0x401E, 2},
        {"Texttabelle", "", 0x4020, 16},
        {"Font-Kopf", "Kosten", 0x4030, 23},
        {"Zeichentabelle", "Kosten", 0x4047, 768},
        {"Font-Kopf", "Klein", 0x4347, 23},
        {"Zeichentabelle", "Klein", 0x435E, 768},
        {"ZK-Nummer", "", 0x465E, 6},
        {"Glyphen", "Kosten", 0x4664, 11},
        {"Glyphen", "Klein", glyphs_klein, 2040},
        {"Text", "Text 0", text_a, 5},
        {"Text", "Text 1", text_c, 0},
        {"Text", "Text 2", text_c, 300},
        {"frei", "", text_c + 300, 0x6F80 - (text_c + 300)},
    };
    EXPECT_EQ(rows_of(tsv.out), expected);
    // The text table of the image says the same.
    EXPECT_EQ(p.built.u16(0x4020), text_a);
    EXPECT_EQ(p.built.u16(0x4024), text_c);
    EXPECT_EQ(p.built.u16(0x4028), text_c);

    const auto table = run_program(GLYPHVIEW_EXE, {"out.bpk", "--budget"}, p.dir.path());
    ASSERT_EQ(table.exit_code, 0) << table.err;
    const uint32_t used = text_c + 300 - 0x4000;
    EXPECT_EQ(line_with(table.out, "belegt"), "belegt " + std::to_string(used) + " Bytes, frei " +
                                                  std::to_string(12160 - used) + " Bytes, Bereich 12160 Bytes");
    // Zeichenwandler counts the same bytes.
    EXPECT_NE(p.built.run.out.find("Speicherbedarf Flash-Graphik: " + std::to_string(used) + " von 12160"),
              std::string::npos);
}

// What trimming and sharing saved, from the glyphs as drawn: untrimmed 256 x 8 bytes, 21 stored, 11 taken.
TEST(GlyphviewBudget, EachFontsSavingsAddUpToItsGlyphBytes) {
    small_package p;
    ASSERT_EQ(p.built.run.exit_code, 0) << p.built.run.err;
    const auto table = run_program(GLYPHVIEW_EXE, {"out.bpk", "--budget"}, p.dir.path());
    ASSERT_EQ(table.exit_code, 0) << table.err;
    const std::string kosten = table.out.substr(table.out.find("Font Kosten:"));
    EXPECT_EQ(line_with(kosten, "Font Kosten"), "Font Kosten: 4 Zeichen mit Bytes");
    EXPECT_EQ(line_with(kosten, "  ungekuerzt"), "  ungekuerzt und ungeteilt 2048 Bytes, belegt 11 Bytes");
    EXPECT_EQ(line_with(kosten, "  gespart"),
              "  gespart: 2027 Bytes durch gekuerzte Leerzeilen, 10 Bytes durch geteilte Zeichen");
    EXPECT_EQ(line_with(kosten, "  groesste"), "  groesste Zeichen: 'A' 0x41 8, 'B' 0x42 8, 'C' 0x43 3, 'D' 0x44 2");
    const std::string klein = table.out.substr(table.out.find("Font Klein:"));
    EXPECT_EQ(line_with(klein, "  ungekuerzt"), "  ungekuerzt und ungeteilt 2048 Bytes, belegt 2040 Bytes");
    EXPECT_EQ(line_with(klein, "  gespart"),
              "  gespart: 8 Bytes durch gekuerzte Leerzeilen, 0 Bytes durch geteilte Zeichen");
    EXPECT_EQ(line_with(table.out, "ATmega32 "), "ATmega32   Bereich  12160 Bytes, Paket   3992 Bytes: passt");
}

// Two large fonts overflow an ATmega32: 32 + 4 + 2 x 791 bytes of tables and descriptors and 2 x 255 x 32
// bytes of glyphs are 17938 bytes, 5778 more than the region. The boot package still tells.
TEST(GlyphviewBudget, AnOverflowingPackageSaysByHowMuchAndWhereItFits) {
    TempDir dir;
    write_file(dir.file("Gross.exp"), distinct_large_font("Gross"));
    write_file(dir.file("Breit.exp"), distinct_large_font("Breit"));
    const auto built = test_support::build_package(dir, {"-I", "Gross.exp", "Breit.exp", "-O", "out", "-F", "EN_C"});
    ASSERT_EQ(built.run.exit_code, 2);
    ASSERT_NE(built.run.out.find("Speicherbedarf Flash-Graphik: 17938 von 12160"), std::string::npos)
        << built.run.out;
    const auto table = run_program(GLYPHVIEW_EXE, {"out.bpk", "--budget", "-o", "b.png"}, dir.path());
    ASSERT_EQ(table.exit_code, 3) << table.err;
    EXPECT_TRUE(test_support::file_exists(dir.file("b.png")));
    EXPECT_EQ(line_with(table.out, "belegt"), "belegt 17938 Bytes, frei 0 Bytes, Bereich 12160 Bytes: 5778 Bytes zu viel");
    EXPECT_EQ(line_with(table.out, "ATmega32 "), "ATmega32   Bereich  12160 Bytes, Paket  17938 Bytes: 5778 Bytes zu viel");
    EXPECT_EQ(line_with(table.out, "ATmega64 "), "ATmega64   Bereich  32512 Bytes, Paket  17938 Bytes: passt");
    const std::vector<row> rows = rows_of(run_program(GLYPHVIEW_EXE, {"out.bpk", "--budget=tsv"}, dir.path()).out);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back(), (row{"Glyphen", "Breit", 0x4000 + 17938 - 8160, 8160}));
}

// The exit code a build or CI job stops on: 0 for a package that fills its region to the byte, 3 for one byte
// more. An ATmega32 package of one text and no font or ZK number holds the font pointer table (30 bytes), the
// ZK pointer (2), the text table of one text (8) and the text: 40 + 12120 bytes fill the 12160 of the region.
TEST(GlyphviewBudget, ThePackageThatDoesNotFitExitsWithThree) {
    for (const size_t text : {size_t(12120), size_t(12121)}) {
        TempDir dir;
        write_file(dir.file("lang.prn"), std::string(text, 'x'));
        test_support::build_package(dir, {"-I", "lang.prn", "-O", "out"});
        ASSERT_TRUE(test_support::file_exists(dir.file("out.bpk")));
        const auto table = run_program(GLYPHVIEW_EXE, {"out.bpk", "--budget", "-o", "b.png"}, dir.path());
        const size_t bytes = 40 + text;
        EXPECT_EQ(line_with(table.out, "ATmega32 "), "ATmega32   Bereich  12160 Bytes, Paket  " + std::to_string(bytes) +
                                                         (bytes > 12160 ? " Bytes: 1 Bytes zu viel" : " Bytes: passt"));
        EXPECT_EQ(table.exit_code, bytes > 12160 ? 3 : 0) << table.out << table.err;
        EXPECT_TRUE(test_support::file_exists(dir.file("b.png")));
    }
}

// An add-on file whose image overflows the 32-bit printers' font region (0xB0000 bytes). Glyphwerk keeps its
// outputs; the budget exits 3.
TEST(GlyphviewBudget, AnAddOnFileBeyondTheFontRegionExitsWithThree) {
    TempDir dir;
    write_file(dir.file("big.exp"), test_support::font_beyond_the_renderer_region());
    ASSERT_EQ(run_program(GLYPHWERK_EXE, {"-I", "big.exp", "-O", ".", "-F", "QUIET"}, dir.path()).exit_code, 254);
    const auto table = run_program(GLYPHVIEW_EXE, {"big.addon", "--budget=tsv"}, dir.path());
    EXPECT_EQ(table.exit_code, 3) << table.err;
    EXPECT_NE(table.out.find("\nPunktdaten\t"), std::string::npos) << table.out;
}

// 14 fonts in an ATmega128: four large blocks (791 + 8160 bytes) and ten small ones (791 + 2040), two texts
// and the ZK number. Behind the header and lists (0xA05E) the lower half takes blocks in build order while
// they fit: the large fonts 0 and 1, the small fonts 4 and 5, both texts and the ZK number, leaving 882
// bytes. The rest lies in the upper half, back to back from 0x10000.
TEST(GlyphviewBudget, FourteenFontsInBothHalvesOfAnATmega128) {
    TempDir dir;
    std::vector<std::string> args = {"-I"};
    for (int i = 0; i < 14; ++i) {
        const std::string name = "F" + std::to_string(i);
        write_file(dir.file(name + ".exp"), i < 4 ? distinct_large_font(name) : distinct_small_font(name));
        args.push_back(name + ".exp");
    }
    write_file(dir.file("t1.prn"), std::string(10, 'a'));
    write_file(dir.file("t2.prn"), std::string(20, 'b'));
    args.insert(args.end(), {"t1.prn", "t2.prn", "-O", "out", "-G", "12345", "-F", "ATMEGA_128", "EN_C"});
    const auto built = test_support::build_package(dir, args, 0xA000);
    ASSERT_EQ(built.run.exit_code, 0) << built.run.out << built.run.err;
    const auto tsv = run_program(GLYPHVIEW_EXE, {"out.bpk", "--budget=tsv"}, dir.path());
    ASSERT_EQ(tsv.exit_code, 0) << tsv.err;
    const std::vector<row> rows = rows_of(tsv.out);

    // Every font's glyphs behind its descriptor, at the address its list entry gives.
    const uint32_t large = 8160, small = 2040;
    for (int i = 0; i < 14; ++i) {
        const uint32_t descriptor = built.u32(0xA010 + 4 * uint32_t(i));
        const row glyphs{"Glyphen", "F" + std::to_string(i), descriptor + 791, i < 4 ? large : small};
        EXPECT_NE(std::find(rows.begin(), rows.end(), glyphs), rows.end()) << glyphs;
        const bool lower = i == 0 || i == 1 || i == 4 || i == 5;
        EXPECT_EQ(descriptor < 0x10000, lower) << i;
    }
    // The rows follow each other without a hole and fill the region, each half to its end.
    uint64_t at = 0xA000;
    for (const row& r : rows) {
        EXPECT_EQ(r.start, at) << r;
        at = r.start + r.bytes;
    }
    EXPECT_EQ(at, 0x1DF00u);
    const uint64_t upper_used = 2 * (791 + large) + 8 * (791 + small);
    EXPECT_NE(std::find(rows.begin(), rows.end(), row{"frei", "untere Haelfte", 0x10000 - 882, 882}), rows.end());
    EXPECT_NE(std::find(rows.begin(), rows.end(),
                        row{"frei", "obere Haelfte", uint32_t(0x10000 + upper_used), 0xDF00 - upper_used}),
              rows.end());

    const auto table = run_program(GLYPHVIEW_EXE, {"out.bpk", "--budget"}, dir.path());
    EXPECT_EQ(line_with(table.out, "ATmega128 "), "ATmega128  Bereich  81664 Bytes, Paket  " +
                                                      std::to_string(0x10000 - 0xA000 - 882 + upper_used) +
                                                      " Bytes: passt");
    const std::string first_head = line_with(table.out, "  Font-Kopf              F0 ");
    EXPECT_NE(first_head.find("0x000A05E"), std::string::npos) << first_head;
    EXPECT_EQ(first_head.substr(first_head.size() - 21), "nach unten verschoben") << first_head;
}

// An empty package: the tables alone, 32 + 4 bytes in one region, 16 + 4 + 6 in the ATmega128's layout.
TEST(GlyphviewBudget, AnEmptyPackageHoldsItsTablesOnly) {
    TempDir dir;
    ASSERT_EQ(test_support::build_package(dir, {"-O", "out"}).run.exit_code, 0);
    const auto table = run_program(GLYPHVIEW_EXE, {"out.bpk", "--budget"}, dir.path());
    ASSERT_EQ(table.exit_code, 0) << table.err;
    EXPECT_EQ(line_with(table.out, "ATmega32 "), "ATmega32   Bereich  12160 Bytes, Paket     36 Bytes: passt");
    EXPECT_EQ(line_with(table.out, "ATmega128 "),
              "ATmega128  Bereich  81664 Bytes, Paket     26 Bytes in seinem Layout: passt");
}

// Ten large fonts overflow an ATmega128: two blocks of 791 + 8160 bytes go down, eight follow each other from
// 0x10000 on, 71608 bytes for a half of 57088, so the last font's descriptor lies behind the cut. With a text
// of 7000 bytes behind it (too long for the 6588 bytes left below), the font is measured up to the text; as
// the last block, its glyphs cannot be counted, and the run says so.
TEST(GlyphviewBudget, WhatLiesBehindTheCutOfAnATmega128IsMeasuredOrNamed) {
    TempDir dir;
    std::vector<std::string> fonts = {"-I"};
    for (int i = 0; i < 10; ++i) {
        const std::string name = "G" + std::to_string(i);
        write_file(dir.file(name + ".exp"), distinct_large_font(name));
        fonts.push_back(name + ".exp");
    }
    write_file(dir.file("lang.prn"), std::string(7000, 't'));
    const uint32_t last_font = 0x10000 + 7 * 8951;
    for (const bool with_text : {true, false}) {
        std::vector<std::string> args = fonts;
        if (with_text) args.push_back("lang.prn");
        args.insert(args.end(), {"-O", "out", "-F", "ATMEGA_128"});
        const auto built = test_support::build_package(dir, args, 0xA000);
        ASSERT_EQ(built.run.exit_code, 2) << built.run.out;
        const auto tsv = run_program(GLYPHVIEW_EXE, {"out.bpk", "--budget=tsv"}, dir.path());
        ASSERT_EQ(tsv.exit_code, 3) << tsv.err;
        const std::vector<row> rows = rows_of(tsv.out);
        const row glyphs{"Glyphen", "Font 9", last_font + 791, with_text ? 8160u : 0u};
        EXPECT_NE(std::find(rows.begin(), rows.end(), glyphs), rows.end()) << tsv.out;
        if (with_text) {
            EXPECT_NE(std::find(rows.begin(), rows.end(), row{"Text", "Text 0", last_font + 8951, 7000}), rows.end())
                << tsv.out;
            EXPECT_EQ(tsv.err, "");
        } else {
            EXPECT_EQ(tsv.err, "Warnung: 'out.bpk': Font 9: sein Descriptor liegt hinter dem Ende des Bereichs; seine "
                               "Glyphen sind nicht gezaehlt\n");
        }
    }
}

// A PNG read with libpng as RGB.
struct rgb_picture {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    std::vector<uint8_t> at(int x, int y) const {
        const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 3;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
};

rgb_picture read_png(const std::string& bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    rgb_picture p;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return p;
    image.format = PNG_FORMAT_RGB;
    p.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, p.pixels.data(), 0, nullptr)) return p;
    p.width = int(image.width);
    p.height = int(image.height);
    return p;
}

// The picture: a bar 1000 pixels wide from x = 16, y = 66 to 114, for the 12160 bytes of the region; below it
// the legend, two columns of 10-pixel lines. The free space is hatched in (245, 245, 245) and (200, 200,
// 200), glyphs are (140, 180, 240); an overflow is red (220, 30, 30) beyond the region's end.
TEST(GlyphviewBudget, ThePictureShowsTheFreeSpaceWhereTheTableHasIt) {
    small_package p;
    ASSERT_EQ(p.built.run.exit_code, 0) << p.built.run.err;
    const auto run = run_program(GLYPHVIEW_EXE, {"out.bpk", "--budget=tsv", "-o", "budget.png"}, p.dir.path());
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::vector<row> rows = rows_of(run.out);
    const rgb_picture pic = read_png(read_file(p.dir.file("budget.png")));
    EXPECT_EQ(pic.width, 1032);
    // The bar, a line of 12 pixels for each of the three controllers and a gap of 10, the legend in two columns.
    EXPECT_EQ(pic.height, 66 + 76 + 3 * 12 + 10 + int((rows.size() + 1) / 2) * 10 + 16);
    ASSERT_GT(pic.width, 0);
    const auto x_of = [](uint64_t address) { return 16 + int((address - 0x4000) * 1000 / 12160); };
    const row& free = rows.back();
    const std::vector<std::vector<uint8_t>> hatched = {{245, 245, 245}, {200, 200, 200}};
    for (int x = x_of(free.start) + 2; x < 16 + 1000; x += 37) {
        for (int y = 66 + 30; y < 114; y += 5) {
            EXPECT_NE(std::find(hatched.begin(), hatched.end(), pic.at(x, y)), hatched.end()) << x << "," << y;
        }
    }
    const row& klein = rows[9];
    ASSERT_EQ(klein.name, "Klein");
    EXPECT_EQ(pic.at((x_of(klein.start) + x_of(klein.start + klein.bytes)) / 2, 66 + 44),
              (std::vector<uint8_t>{140, 180, 240}));
}

TEST(GlyphviewBudget, AnOverflowIsDrawnRedBeyondTheRegion) {
    TempDir dir;
    write_file(dir.file("Gross.exp"), distinct_large_font("Gross"));
    write_file(dir.file("Breit.exp"), distinct_large_font("Breit"));
    ASSERT_EQ(test_support::build_package(dir, {"-I", "Gross.exp", "Breit.exp", "-O", "out"}).run.exit_code, 2);
    ASSERT_EQ(run_program(GLYPHVIEW_EXE, {"out.bpk", "--budget", "-o", "b.png"}, dir.path()).exit_code, 3);
    const rgb_picture pic = read_png(read_file(dir.file("b.png")));
    // 5778 bytes beyond the region, at 1000 pixels for 12160 bytes: 475 pixels.
    EXPECT_EQ(pic.width, 16 + 1000 + 475 + 16);
    ASSERT_GT(pic.width, 0);
    for (int x : {16 + 1000 + 2, 16 + 1000 + 470}) {
        EXPECT_EQ(pic.at(x, 66 + 44), (std::vector<uint8_t>{220, 30, 30})) << x;
    }
    EXPECT_NE(pic.at(16 + 1000 - 3, 66 + 44), (std::vector<uint8_t>{220, 30, 30}));
    // Below the bar each controller's verdict, marked red where the package does not fit (the ATmega32's
    // 12160 bytes) and green where it does (the ATmega64's and the ATmega128's).
    EXPECT_EQ(pic.at(18, 66 + 76 + 3), (std::vector<uint8_t>{220, 30, 30}));
    EXPECT_EQ(pic.at(18, 66 + 76 + 12 + 3), (std::vector<uint8_t>{30, 130, 60}));
    EXPECT_EQ(pic.at(18, 66 + 76 + 24 + 3), (std::vector<uint8_t>{30, 130, 60}));
}

}  // namespace
