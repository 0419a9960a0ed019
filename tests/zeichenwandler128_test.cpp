// ATmega128 packages: the linked two-half layout, the moves into the lower
// half, the memory report and a golden package.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "exp_builder.h"
#include "package_run.h"
#include "test_support.h"

namespace {

using test_support::exp_block;
using test_support::compare_with_golden;
using test_support::file_exists;
using test_support::read_file;
using test_support::run_program;
using test_support::TempDir;
using test_support::write_file;

using test_support::package;

// An ATmega128 package "out" with its C source; the image's addresses from 0xA000.
package build(const TempDir& dir, std::vector<std::string> args) {
    args.insert(args.end(), {"-O", "out", "-F", "ATMEGA_128", "EN_C"});
    return test_support::build_package(dir, args, 0xA000);
}

std::string small_font(uint8_t salt) {
    exp_block b(1, 8);
    for (int i = 65; i <= 70; ++i) {
        b.widths[i] = 8;
        b.row(i, 2, {uint8_t(i ^ salt)});
        b.row(i, 3, {0x7E});
    }
    return b.bytes();
}

TEST(ZeichenwandlerMega128, EmptyPackage) {
    TempDir dir;
    const package p = build(dir, {});
    ASSERT_EQ(p.run.exit_code, 0);
    ASSERT_EQ(p.bpk.size(), 81685u);
    EXPECT_EQ(p.bpk.substr(16, 16), std::string("\x10\xA0\0\0\x14\xA0\0\0\0\0\0\0\0\0\0\0", 16));
    EXPECT_NE(p.run.out.find("Speicherbedarf Flash:     26 von  81664 Bytes (  0.0% belegt)\n"
                             "                 low:     26 von  24576 Bytes (  0.1% belegt)\n"
                             "               heigh:      0 von  57088 Bytes (  0.0% belegt)\n\n"
                             "\n  FLASH 0x0A000 ... 0x1DF00 size(0x13f00, 81664)\n"
                             "  HEAD  NULL:00000000,  ZKNR:00000000,  *FONT:0000A010,  *TEXT:0000A014 \n"
                             "  Font*\n  Text*\n  gaps  low:   24550, high:   57088 \n"),
              std::string::npos)
        << p.run.out;
    EXPECT_NE(p.run.out.find("Converter ATMEGA128 v0.0.2b-r80\n\n  FLASH 0x0A000 ... 0x1DF00 size(0x13f00, 81664) \n"),
              std::string::npos);
}

TEST(ZeichenwandlerMega128, TwoFontsThreeTextsMoveDown) {
    TempDir dir;
    write_file(dir.file("a.exp"), small_font(0));
    write_file(dir.file("b.exp"), small_font(0x33));
    write_file(dir.file("t1.prn"), std::string("eins"));
    write_file(dir.file("t2.prn"), std::string(""));
    write_file(dir.file("t3.prn"), std::string("drei!"));
    const package p = build(dir, {"-I", "a.exp", "b.exp", "t1.prn", "t2.prn", "t3.prn", "-G", "12345"});
    ASSERT_EQ(p.run.exit_code, 0) << p.run.out;
    EXPECT_EQ(p.bpk.substr(0, 16), std::string("\x1B" "B3GO_BOOT\x1B" "B5\x1B" "B7", 16));
    EXPECT_EQ(p.u32(0xA000), 0xA010u);
    EXPECT_EQ(p.u32(0xA004), 0xA01Cu);
    // Font a: 791 + 6 glyphs of 2 bytes = 803 bytes at 0xA034; font b behind it.
    EXPECT_EQ(p.u32(0xA010), 0xA034u);
    EXPECT_EQ(p.u32(0xA014), 0xA034u + 803);
    EXPECT_EQ(p.u32(0xA018), 0u);
    const uint32_t texts = 0xA034 + 2 * 803;
    EXPECT_EQ(p.u32(0xA01C), texts);
    EXPECT_EQ(p.u16(0xA020), 4u);
    EXPECT_EQ(p.u32(0xA022), texts + 4);
    EXPECT_EQ(p.u16(0xA026), 0u);
    EXPECT_EQ(p.u32(0xA028), texts + 4);
    EXPECT_EQ(p.u16(0xA02C), 5u);
    EXPECT_EQ(p.u32(0xA02E), 0u);
    EXPECT_EQ(p.u32(0xA008), texts + 9);  // the ZK block, moved last
    EXPECT_EQ(p.bpk.substr(16 + texts + 9 - 0xA000, 6), std::string("12345\0", 6));
    // The moved character entries: glyph 'A' of font a at 0xA034 + 791.
    EXPECT_EQ(p.u8(0xA034 + 4), 0u);  // no character range on this target
    EXPECT_EQ(p.u8(0xA034 + 5), 0u);
    EXPECT_EQ(p.u16(0xA034 + 23 + 3 * 65 + 1), 0xA034u + 791);
    EXPECT_EQ(p.u8(0xA034 + 791), 65u);
    // The upper half is empty again.
    EXPECT_EQ(p.bpk.substr(16 + 0x10000 - 0xA000, 0xDF00), std::string(0xDF00, '\0'));
    // The C source: numbered externs, the font pointer array before the ZK part.
    EXPECT_NE(p.c.find("extern fnt_typ a;  // font.nr=0\nextern fnt_typ b;  // font.nr=1\n\n\n"), std::string::npos);
    EXPECT_NE(p.c.find("  &a,  // font.nr=0\n  &b,  // font.nr=1\n  0\n};\n\n\nuint8_t fnt_zk_nr[]"), std::string::npos);
    EXPECT_NE(p.c.find("  0,\t\t// =0 (8bit font) letztes Zeichen im Font\n"), std::string::npos);
    EXPECT_NE(p.c.find("/* Graphik-Adr.: 0x010317 */"), std::string::npos);
}

TEST(ZeichenwandlerMega128, BlocksThatStayInTheUpperHalf) {
    TempDir dir;
    // A 31511-byte font (no compression: 256 glyphs of 4 x 30 bytes) stays at 0x10000.
    exp_block big(4, 30);
    for (int i = 0; i < 256; ++i) big.widths[i] = 32;
    write_file(dir.file("big.exp"), big.bytes());
    write_file(dir.file("small.exp"), small_font(0));
    write_file(dir.file("t.prn"), std::string("text"));
    package p = build(dir, {"-I", "big.exp", "small.exp", "t.prn", "-F", "NO_FONT_COMPRESS", "QUIET"});
    ASSERT_EQ(p.run.exit_code, 0) << p.run.out;
    EXPECT_EQ(p.u32(0xA010), 0x10000u);
    EXPECT_EQ(p.u32(0xA014), 0xA028u);  // the small font goes down behind lists of 12 and 12 bytes
    EXPECT_EQ(p.u32(0xA01C), 0xA028u + 791 + 256 * 8);  // the text follows it down
    // The C source cannot place the font in the upper half like the image: said once, on standard error.
    EXPECT_EQ(p.run.err, "Warnung: das Fontfile 'big.exp' hat Zellen von 4 Bytes je Zeile; ATmega-Printer lesen solche "
                         "Fonts nur mit der Option VARIABLE_FONTS ihrer Firmware (kein Flag von Zeichenwandler); die "
                         "Breiten werden gepackt, wie sie sind\n"
                         "Warnung: 1 Font(s) oberhalb von 64 KiB (der erste: 'big.exp' ab 0x10000): die C-Quelle kann "
                         "sie nicht wie das Boot-Paket ablegen\n");
    EXPECT_EQ(build(dir, {"-I", "small.exp", "t.prn", "-F", "QUIET"}).run.err, "");
    // Under QUIET: the driver line, the FLASH line and one move line per moved block.
    EXPECT_EQ(p.run.out, "Zeichenwandler V3_4b fuer die AVR-Druckerfamilie\n\n"
                         "Converter ATMEGA128 v0.0.2b-r80\n\n"
                         "  FLASH 0x0A000 ... 0x1DF00 size(0x13f00, 81664) \n"
                         "    optimize               A028           A33F          AB3F        21697 free               \n"
                         "    optimize               AB3F           AB3F          AB43        21693 free               \n");

    // A first text that exactly fills the lower half is moved; the next stays up.
    const uint32_t free_low = 0x10000 - (0xA014 + 6 * 3);
    write_file(dir.file("fill.prn"), std::string(free_low, 'f'));
    write_file(dir.file("t300.prn"), std::string(300, 'x'));
    p = build(dir, {"-I", "fill.prn", "t300.prn", "-F", "SMALL_OUTPUT"});
    ASSERT_EQ(p.run.exit_code, 0) << p.run.out;
    EXPECT_EQ(p.u32(0xA014), 0xA026u);
    EXPECT_EQ(p.bpk.substr(16 + 0xA01A - 0xA000, 8), std::string("\0\0\1\0\x2C\x01\0\0", 8));
    EXPECT_NE(p.run.out.find("    Optimiere Flash Speicher an: :   A026\n"), std::string::npos);
    EXPECT_NE(p.run.out.find("  gaps  low:       0, high:   56788 \n"), std::string::npos);

    // Upper-half data ending exactly at 0x1DF00 fits; one byte more overflows.
    for (uint32_t extra : {0u, 1u}) {
        write_file(dir.file("t300.prn"), std::string(0xDF00 + extra, 'x'));
        p = build(dir, {"-I", "fill.prn", "t300.prn", "-F", "QUIET"});
        EXPECT_EQ(p.run.exit_code, extra ? 2 : 0);
        EXPECT_EQ(p.run.out.find("Fehler: Flash-Speicherbereich ueberschritten") != std::string::npos, extra == 1);
        EXPECT_EQ(p.bpk.size(), 81685u);
    }
}

TEST(ZeichenwandlerMega128, MovedEntriesPointIntoTheLowerHalf) {
    // Glyph 0 holds 233 bytes, so 'A' is first placed at 0x10317 + 233 = 0x10400.
    exp_block b(1, 233);
    for (int y = 0; y < 233; ++y) b.row(0, y, {0xFF});
    b.widths[0] = 8;
    b.widths['A'] = 8;
    b.row('A', 100, {0x81});
    TempDir dir;
    write_file(dir.file("f.exp"), b.bytes());
    const package p = build(dir, {"-I", "f.exp", "-F", "QUIET"});
    ASSERT_EQ(p.run.exit_code, 0) << p.run.out;
    EXPECT_EQ(p.u32(0xA010), 0xA01Eu);  // behind lists of 8 and 6 bytes
    // Moved from 0x10000 to 0xA01E: 0x0400 - (0x10000 - 0xA01E) = 0xA41E.
    EXPECT_EQ(p.u16(0xA01E + 23 + 3 * 'A' + 1), 0xA41Eu);
    EXPECT_EQ(p.u8(0xA41E + 85), 0x81u);
    EXPECT_NE(p.c.find("&f_chr65[0] } /* Graphik-Adr.: 0x010400 */"), std::string::npos);
}

TEST(ZeichenwandlerMega128, SingleFontModeAndFourteenFonts) {
    TempDir dir;
    write_file(dir.file("a.exp"), small_font(0));
    write_file(dir.file("b.exp"), small_font(1));
    package p = build(dir, {"-I", "a.exp", "b.exp", "-G", "1", "-F", "NO_MULTIPLE_FONTS"});
    ASSERT_EQ(p.run.exit_code, 0) << p.run.out;
    EXPECT_EQ(p.u32(0xA010), 0xA022u);  // the one converted font is listed and moved
    EXPECT_EQ(p.u32(0xA014), 0u);
    EXPECT_EQ(p.u32(0xA008), 0u);
    EXPECT_NE(p.run.out.find("\n  ZK-String:\n  ----------\n  Warnung: Die Option -G darf nicht"), std::string::npos);
    EXPECT_EQ(p.c.find("extern fnt_typ"), std::string::npos);

    std::vector<std::string> args = {"-I"};
    for (int i = 0; i < 14; ++i) {
        write_file(dir.file("f" + std::to_string(i) + ".exp"), small_font(uint8_t(i)));
        args.push_back("f" + std::to_string(i) + ".exp");
    }
    args.push_back("-F");
    args.push_back("QUIET");
    p = build(dir, args);
    ASSERT_EQ(p.run.exit_code, 0);
    std::string externs, array;
    for (int i = 0; i < 14; ++i) {
        externs += "extern fnt_typ f" + std::to_string(i) + ";  // font.nr=" + std::to_string(i) + "\n";
        array += "  &f" + std::to_string(i) + ",  // font.nr=" + std::to_string(i) + "\n";
    }
    EXPECT_NE(p.c.find(externs + "\n\n"), std::string::npos);
    EXPECT_NE(p.c.find(array + "  0\n};\n\n\n"), std::string::npos);
}

TEST(ZeichenwandlerMega128, FontBlocksBeyond64KiBAreNeverMoved) {
    // 256 glyphs of 13 x 20 bytes: a block of 67351 bytes, whose 16-bit
    // length (1815) would fit the lower half.
    exp_block b(13, 20);
    for (int i = 0; i < 256; ++i) b.widths[i] = 104;
    TempDir dir;
    write_file(dir.file("wide.exp"), b.bytes());
    const package p = build(dir, {"-I", "wide.exp", "-F", "NO_FONT_COMPRESS", "QUIET"});
    EXPECT_EQ(p.run.exit_code, 2);
    EXPECT_EQ(p.u32(0xA010), 0x10000u);
    EXPECT_EQ(p.run.out.find("optimize"), std::string::npos);
    EXPECT_NE(p.run.out.find("Fehler: Flash-Speicherbereich ueberschritten"), std::string::npos);
}

TEST(ZeichenwandlerMega128, UnreadableTextLeavesNothing) {
    TempDir dir;
    const auto run = run_program(ZEICHENWANDLER_EXE, {"-I", "none.prn", "-O", "out", "-F", "ATMEGA_128", "EN_C"},
                                 dir.path());
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(test_support::entries_other_than(dir.path()), std::vector<std::string>{});
}

TEST(ZeichenwandlerMega128, GoldenPackage) {
    TempDir dir;
    exp_block b(2, 12);
    b.baseline = 9;
    for (int i : {'0', '8', 'o', '-'}) b.widths[i] = 10;
    for (int y = 3; y < 10; ++y) b.row('8', y, {uint8_t(y == 3 || y == 6 || y == 9 ? 0x3F : 0x61), 0x80});
    for (int y = 3; y < 10; ++y) b.row('0', y, {uint8_t(y == 3 || y == 9 ? 0x3F : 0x61), 0x80});
    b.row('o', 6, {0x61, 0x80});  // one row of '0'
    b.row('-', 6, {0x3F, 0x80});  // the middle row of '8'
    write_file(dir.file("Ziffern.exp"), b.bytes());
    write_file(dir.file("hinweis.prn"), std::string("Papier \xFC" "berpr\xFC" "fen\n", 19));
    const package p = build(dir, {"-I", "Ziffern.exp", "hinweis.prn", "-G", "A-1"});
    ASSERT_EQ(p.run.exit_code, 0) << p.run.out;
    compare_with_golden("zeichenwandler128.c", p.c);
    compare_with_golden("zeichenwandler128.bpk", p.bpk);
    compare_with_golden("zeichenwandler128.console", p.run.out);
}

}  // namespace
