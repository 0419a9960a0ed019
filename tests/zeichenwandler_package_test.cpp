// Zeichenwandler run as a process: command line, package layout, boot
// package file, failures and a golden ATmega32 package.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "command_line.h"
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
using zeichenwandler::options_typ;

// The help is compared as a whole, so a change to its wording, spacing or blank lines in the
// program has to be made here as well.
const char* const EXPECTED_HELP =
    "Zeichenwandler V3_4b fuer die AVR-Druckerfamilie\n              Font & Text Packages for Tern MEGA32/64/128 Printers."
    "\n"
    "Aufruf:\n"
    "Zeichenwandler_V3_4b.exe -I <Fontfile-1> <Fontfile-2> <Fontfile-n> <Textfile-1> <Textfile-2> Textfile-n> -O <Output-File> -F <Option-1> <Option-2> <Option-n>\n"
    "\n"
    "-I <Eingangs-Fileliste>\n"
    "     Gibt eine Liste aus Fontfiles und Textfiles (Textkonserven) an.\n"
    "     Fontfiles muessen die Endung .exp besitzen.\n"
    "     Textfiles muessen die Endung .prn besitzen.\n"
    "     Fontfiles werden in das AVR-Format konvertiert und gepackt.\n"
    "     Der erste Font in der Eingangsliste erhaelt die Font-Nummer NULL.\n"
    "     Die weitere Nummerierung der Fonts ergibt sich aus\n"
    "     der Reihenfolge in der Kommandozeile.\n"
    "     Textfiles werden ohne Konvertierung als Textkonserven gespeichert.\n"
    "     Der erste Text in der Eingangsliste erhaelt die Textkonserven-Nummer NULL.\n"
    "     Die weitere Nummerierung der Textkonserven ergibt sich aus\n"
    "     der Reihenfolge in der Kommandozeile.\n"
    "\n"
    "-O <Ausgangs-Filename>\n"
    "     Der Ausgabe-Filename ist ohne Extension anzugeben.\n"
    "     Es werden 2 Ausgabe-Files erzeugt:\n"
    "     Das .c   File dient zum direkten Einbinden in den Source.\n"
    "     Das .bpk File dient zum Programmieren des Druckers ueber den Bootloader.\n"
    "\n"
    "-G <ZK-Nummer-String>\n"
    "     Der ZK-Nummer-String darf keine Leerzeichen enthalten.\n"
    "     Der ZK-Nummer-String ist im Printer ueber den Meldungs-Befehl abrufbar.\n"
    "\n"
    "-F <Flagliste>\n"
    "     Folgende Flasgs werden zur Zeit unterstuetzt:\n"
    "\n"
    "     NO_MULTIPLE_FONTS  Die Ausgabedaten werden fuer Drucker ohne\n"
    "                        Multifont-Option generiert\n"
    "                       (alter Firmware-Stand, z.B. XPT4410-alt)\n"
    "\n"
    "     NO_BOOT_START      Der Boot-Start-Code <ESC> B3GO_BOOT wird nicht\n"
    "                        ins Ausgabefile geschrieben.\n"
    "                        Sinnvoll, wenn das Ausgabefile aus mehreren Teilen\n"
    "                        (z.B. Firmware-File + Font-File) zusammengesetzt wird.\n"
    "\n"
    "     NO_BOOT_END        Der Boot-Ende-Code <ESC> B9 wird nicht ins Ausgabefile\n"
    "                        geschrieben. Sinnvoll wenn das Ausgabefile aus mehreren\n"
    "                        Teilen (z.B. Firmware-File + Font-File) zusammengesetzt\n"
    "                        wird.\n"
    "\n"
    "     NO_BOOT_HEADER     Der Boot-Header und die Checksumme wird nicht ins\n"
    "                        Ausgabefile geschrieben (fuer Testzwecke)\n"
    "\n"
    "     NO_FONT_COMPRESS   Die Fonts werden unkomprimiert ins Ausgabefile\n"
    "                        geschrieben (fuer Testzwecke)\n"
    "\n"
    "     HALT_ON_EXIT       Nach Beenden des Programms wird auf einen Tastendruck\n"
    "                        gewartet. Sinnvoll, um die Programmausgabe lesen zu\n"
    "                        koennen.\n"
    "\n"
    "     ATMEGA_32          (Default) Der Output wird fuer den ATMEGA32 erzeugt.\n"
    "\n"
    "     ATMEGA_64          Der Output wird fuer den ATMEGA64 erzeugt.\n"
    "\n"
    "     ATMEGA_128         Der Output wird fuer den ATMEGA128 erzeugt.\n"
    "\n"
    "     QUIET              Das Programm liefert keinen Konsolen-Output\n"
    "                        (ausser Fehlermeldungen)\n"
    "\n"
    "     SMALL_OUTPUT       Das Programm liefert nur Byteverbrauch pro Font\n"
    "                        und keine ausfuehrliche Statistik\n"
    "\n"
    "     EN_C               Die Ausgabe eines C-Files wird eingeschaltet\n"
    "\n"
    "     NO_BPK             Es wird kein bpk-Ausgabefile erzeugt\n"
    "\n\n";

// The line that starts the console output of a run, even under QUIET, as the list overflow test
// shows.
const std::string HEAD = "Zeichenwandler V3_4b fuer die AVR-Druckerfamilie\n\n";

// With standard input closed the wait for a key finds nothing to read and ends, so the run cannot
// hang; it counts as a success.
TEST(ZeichenwandlerProgram, WithoutArgumentsPrintsHelpAndWaits) {
    TempDir dir;
    const auto run = run_program(ZEICHENWANDLER_EXE, {}, dir.path(), "", test_support::Stdin::closed);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.out, std::string(EXPECTED_HELP) + "Press any key to continue . . . \n");
}

TEST(ZeichenwandlerProgram, IgnoredArgumentsAreNamedOnStandardError) {
    TempDir dir;
    // A function called on the spot builds the font in the middle of the argument list. Its one
    // glyph has a width, without which the font would be refused.
    write_file(dir.file("f.exp"), [] { exp_block b; b.widths['A'] = 5; b.box('A', 0, 1, 4, 6); return b.bytes(); }());
    const auto plain = run_program(ZEICHENWANDLER_EXE, {"-I", "f.exp", "-O", "p", "-F", "QUIET"}, dir.path());
    // An unknown switch does not end the list before it: notes.txt behind -i is still judged as an
    // input of -I. Likewise QUIET is honoured behind the unknown QUEIT.
    const auto run = run_program(ZEICHENWANDLER_EXE, {"stray", "-I", "f.exp", "-i", "notes.txt", "-O", "p", "-F",
                                                      "QUEIT", "QUIET", "-x"}, dir.path());
    EXPECT_EQ(run.exit_code, 0);
    // The ignored arguments leave standard output exactly as in the run without them; the warnings
    // go to standard error alone, in command line order.
    EXPECT_EQ(run.out, plain.out);
    EXPECT_EQ(run.err, "Warnung: 'stray' ist keinem Schalter zugeordnet und wird ignoriert\n"
                       "Warnung: unbekannter Schalter '-i' wird ignoriert\n"
                       "Warnung: 'notes.txt' ist weder .exp- noch .prn-File und wird ignoriert\n"
                       "Warnung: 'QUEIT' ist kein bekanntes Flag und wird ignoriert\n"
                       "Warnung: unbekannter Schalter '-x' wird ignoriert\n");
    // When no input is left, the run still succeeds and adds a second warning that the package
    // stays empty.
    const auto empty = run_program(ZEICHENWANDLER_EXE, {"-I", "font.txt", "-O", "e", "-F", "QUIET"}, dir.path());
    EXPECT_EQ(empty.exit_code, 0);
    EXPECT_EQ(empty.err, "Warnung: 'font.txt' ist weder .exp- noch .prn-File und wird ignoriert\n"
                         "Warnung: kein Font (.exp) und kein Text (.prn) angegeben; das Paket bleibt leer\n");
}

// Calls the parser directly, which shows the lists and option fields that a run of the program
// reveals just indirectly.
TEST(ZeichenwandlerCommandLine, Lists) {
    options_typ o{};
    auto cl = zeichenwandler::parse_command_line(
        {"prog", "-I", "t1.prn", "FONT.EXP", "t2.prn", "font.exp.bak", "a.exp.prn", "other", "-O", "out"}, o);
    // The extension is searched anywhere in the name and in either case. So FONT.EXP and
    // font.exp.bak are fonts, and a.exp.prn goes into both lists.
    EXPECT_EQ(cl.fonts, std::vector<std::string>({"FONT.EXP", "font.exp.bak", "a.exp.prn"}));
    EXPECT_EQ(cl.texts, std::vector<std::string>({"t1.prn", "t2.prn", "a.exp.prn"}));
    EXPECT_EQ(cl.output_name, "out");
    // The C source is off until EN_C asks for it, whereas the boot package is on until NO_BPK.
    EXPECT_EQ(o.no_c, 1);
    EXPECT_EQ(o.no_bpk, 0);

    o = options_typ{};
    cl = zeichenwandler::parse_command_line({"prog", "-I", "a.exp", "-F", "QUIET", "b.exp", "quiet", "-G", "1", "2"}, o);
    // Words behind -F are taken as flags, so b.exp does not join the fonts although its extension
    // fits.
    EXPECT_EQ(cl.fonts, std::vector<std::string>({"a.exp"}));
    EXPECT_EQ(o.quiet, 1);
    // Of several words behind -G the last one is kept.
    EXPECT_EQ(*cl.zk_string, "2");
    EXPECT_TRUE(cl.no_output);
    EXPECT_EQ(o.no_c + o.no_bpk, 2);  // no -O: nothing is kept

    o = options_typ{};
    zeichenwandler::parse_command_line({"prog", "-F", "ATMEGA_64", "ATMEGA_32", "EN_C", "NO_BPK", "NO_MULTIPLE_FONTS",
                                        "NO_BOOT_START", "NO_BOOT_END", "NO_BOOT_HEADER", "NO_FONT_COMPRESS",
                                        "HALT_ON_EXIT", "SMALL_OUTPUT", "-O", "x"},
                                       o);
    EXPECT_STREQ(o.controller->flag, "ATMEGA_32");  // the last controller flag counts
    EXPECT_EQ(o.no_c, 0);
    EXPECT_EQ(o.no_bpk, 1);
    // The NO_ flags clear options that are otherwise on. The sum is 0 when all five are cleared.
    EXPECT_EQ(o.multiple_fonts + o.boot_start + o.boot_ende + o.boot_header_and_check + o.compress_fonts, 0);
    EXPECT_EQ(o.halt_on_exit + o.small_output, 2);

    o = options_typ{};
    cl = zeichenwandler::parse_command_line({"prog", "-O"}, o);
    // -O without a name counts as no output at all, the same as leaving the switch out.
    EXPECT_TRUE(cl.no_output);
    // A missing -G leaves the optional empty, which stays distinguishable from a string that was
    // given.
    EXPECT_FALSE(cl.zk_string.has_value());
}

// None of the named files exists, and yet the count is what gets reported: the limits of 14 fonts
// and 255 texts are checked before a file is opened.
TEST(ZeichenwandlerProgram, ListOverflowsEndTheRunAtOnce) {
    TempDir dir;
    std::vector<std::string> args = {"-F", "QUIET", "-I"};
    for (int i = 0; i < 20; ++i) args.push_back("f" + std::to_string(i) + ".exp");
    args.insert(args.end(), {"-O", "out"});
    auto run = run_program(ZEICHENWANDLER_EXE, args, dir.path());
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.out, HEAD + "Fehler: Maximale Fontanzahl ueberschritten\n");
    // The number given and the number allowed go to standard error, beside the short message on
    // the console, which QUIET does not suppress.
    EXPECT_EQ(run.err, "Fehler: 20 Fonts (.exp) angegeben, ein Paket fasst hoechstens 14\n");

    args = {"-I"};
    for (int i = 0; i < 256; ++i) args.push_back("t" + std::to_string(i) + ".prn");
    run = run_program(ZEICHENWANDLER_EXE, args, dir.path());
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.out, HEAD + "Fehler: Maximale Textkonservenanzahl ueberschritten\n");
    EXPECT_EQ(run.err, "Fehler: 256 Texte (.prn) angegeben, ein Paket fasst hoechstens 255\n");
    // The first run named out as its output, so this shows that it stopped before writing.
    EXPECT_FALSE(file_exists(dir.file("out.bpk")));
}

// A font of 8 x 8 glyphs: glyph i has the rows given by make_rows(i).
std::string font8(const std::string& name, int first, int last, uint8_t salt) {
    // Dots lie in rows 2, 3 and 5. Trimming drops two rows above and two below and keeps the blank
    // row 4, so a glyph stores four bytes. The salt changes row 2 alone and must differ from the
    // codes, or that row would be blank and be trimmed too.
    exp_block b(1, 8);
    b.name = name;
    for (int i = first; i <= last; ++i) {
        b.widths[i] = 8;
        b.row(i, 2, {uint8_t(i ^ salt)});
        b.row(i, 3, {0x7E});
        b.row(i, 5, {uint8_t(i)});
    }
    return b.bytes();
}

using test_support::package;

package build(const TempDir& dir, const std::vector<std::string>& args) { return test_support::build_package(dir, args); }

// The image bytes of flash address a in a default-framed ATmega32 file.
uint8_t at(const std::string& bpk, uint32_t a) { return uint8_t(bpk.at(16 + a - 0x4000)); }
// Flash words have their low byte first.
uint32_t at16(const std::string& bpk, uint32_t a) { return at(bpk, a) | uint32_t(at(bpk, a + 1)) << 8; }

// The literals are split behind \x1B because B is a hex digit and would be read into the escape.
const std::string FRAME_START = std::string("\x1B" "B3GO_BOOT\x1B" "B5\x1B" "B7", 16);
// The length is given because the string starts with zeros; without it the result would be empty.
const std::string FRAME_END = std::string("\0\0\x1B" "B9", 5);

// Texts and fonts are mixed on the command line, but each kind is numbered by its own order: t1,
// t2 and t3 are texts 0 to 2, f1 and f2 are fonts 0 and 1.
TEST(ZeichenwandlerPackage, TwoFontsThreeTextsOnAnATmega32) {
    TempDir dir;
    write_file(dir.file("f1.exp"), font8("Eins", 65, 70, 0));
    write_file(dir.file("f2.exp"), font8("Zwei", 48, 57, 0x55));
    write_file(dir.file("t1.prn"), std::string("Hallo"));
    write_file(dir.file("t2.prn"), std::string(""));
    write_file(dir.file("t3.prn"), std::string("\x01\x02", 2));
    package p = build(dir, {"-I", "t1.prn", "f1.exp", "t2.prn", "f2.exp", "t3.prn", "-O", "out"});
    ASSERT_EQ(p.run.exit_code, 0) << p.run.out;
    EXPECT_FALSE(file_exists(dir.file("out.c")));
    // 16 bytes of frame, the region of 0x2F80 = 12160 bytes, and 5 bytes of frame. The file has
    // this size however little of the region is used.
    ASSERT_EQ(p.bpk.size(), 12181u);
    EXPECT_EQ(p.bpk.substr(0, 16), FRAME_START);
    EXPECT_EQ(p.bpk.substr(12176), FRAME_END);
    // Font pointer table, terminator, ZK slot (no string), text table.
    EXPECT_EQ(at16(p.bpk, 0x4000), 0x4030u);
    // A descriptor takes 23 bytes and 256 entries of 3, together 791, and the descriptors follow
    // one another without a gap.
    EXPECT_EQ(at16(p.bpk, 0x4002), 0x4030u + 791);
    EXPECT_EQ(at16(p.bpk, 0x4004), 0u);
    // The pointer table has room for 14 fonts and a terminator at 2 bytes each, so the slot behind
    // it is at 0x4000 + 30. It stays 0 without -G.
    EXPECT_EQ(at16(p.bpk, 0x401E), 0u);
    EXPECT_NE(p.run.out.find("descF0:04030, graphF0:0465E, \n\n"), std::string::npos);
    // Data: font 0's 6 glyphs of 3 stored bytes, font 1's 10, then the texts.
    const uint32_t texts = 0x465E + 6 * 4 + 10 * 4;
    // The data starts behind both descriptors, at 0x4030 + 2 * 791 = 0x465E. Each glyph of these
    // fonts stores the four rows 2 to 5, so the texts start 64 bytes further on, at 0x469E.
    EXPECT_EQ(at16(p.bpk, 0x4020), texts);
    EXPECT_EQ(at16(p.bpk, 0x4022), 5u);
    // The empty text has an entry with a valid address and the length 0. It takes no data, so the
    // next text has the same address.
    EXPECT_EQ(at16(p.bpk, 0x4024), texts + 5);
    EXPECT_EQ(at16(p.bpk, 0x4026), 0u);
    EXPECT_EQ(at16(p.bpk, 0x4028), texts + 5);
    EXPECT_EQ(at16(p.bpk, 0x402A), 2u);
    EXPECT_EQ(at16(p.bpk, 0x402C), 0u);  // the zero entry
    EXPECT_EQ(p.bpk.substr(16 + texts - 0x4000, 7), std::string("Hallo\x01\x02", 7));
    // Descriptor of font 0: header, name, the entry of 'A'.
    EXPECT_EQ(at(p.bpk, 0x4030), 8);
    EXPECT_EQ(at(p.bpk, 0x4033), 1);
    EXPECT_EQ(p.bpk.substr(16 + 0x4037 - 0x4000, 16), std::string("f1") + std::string(14, '\0'));
    const uint32_t entryA = 0x4030 + 23 + 3 * 65;
    // One byte holds both trim counts, four bits each: two blank rows above and two below give 2 +
    // 16 * 2 = 34.
    EXPECT_EQ(at(p.bpk, entryA), 2 + 16 * 2);
    EXPECT_EQ(at16(p.bpk, entryA + 1), 0x465Eu);

    p = build(dir, {"-I", "t1.prn", "f1.exp", "t2.prn", "f2.exp", "t3.prn", "-O", "out", "-F", "EN_C"});
    EXPECT_EQ(p.run.exit_code, 0);
    EXPECT_FALSE(p.c.empty());
}

// The smallest packages show the fixed parts: the region size of each target, the frame pieces
// that the NO_BOOT flags drop, and the place of the ZK string.
TEST(ZeichenwandlerPackage, EmptyPackagesAndFraming) {
    TempDir dir;
    package p = build(dir, {"-O", "out"});
    EXPECT_EQ(p.run.exit_code, 0);
    ASSERT_EQ(p.bpk.size(), 12181u);
    // No pointer is written on this target when there are neither fonts nor texts.
    EXPECT_EQ(p.bpk.substr(16, 12160), std::string(12160, '\0'));

    p = build(dir, {"-O", "out", "-F", "NO_BOOT_START", "NO_BOOT_END", "NO_BOOT_HEADER", "ATMEGA_64"});
    // With the whole frame switched off the file is the bare region of the ATmega64: 0xDF00 -
    // 0x6000 = 32512 bytes.
    EXPECT_EQ(p.bpk.size(), 32512u);
    p = build(dir, {"-O", "out", "-F", "NO_BOOT_START", "ATMEGA_64"});
    // NO_BOOT_START drops just the first ten bytes of the frame, so 6 bytes remain in front of the
    // region and 5 behind it.
    EXPECT_EQ(p.bpk.size(), 32523u);
    EXPECT_EQ(p.bpk.substr(0, 6), std::string("\x1B" "B5\x1B" "B7"));

    p = build(dir, {"-O", "out", "-G", "12345", "-F", "EN_C"});
    // The text table is never without its zero entry of 4 bytes, so the data begins at 0x4020 + 4.
    EXPECT_EQ(at16(p.bpk, 0x401E), 0x4024u);  // the data area right behind the empty text table
    // The string is stored with its terminating zero, hence six bytes for five characters.
    EXPECT_EQ(p.bpk.substr(16 + 0x24, 6), std::string("12345\0", 6));
    EXPECT_NE(p.c.find("uint8_t fnt_zk_nr[] __attribute__ ((section (\".FNT_GRAPHIK\"))) = \"12345\";\n\n"
                       "uint8_t *fnt_zk_nr_ptr  __attribute__ ((section (\".FNT_ZK_NR\")))= &fnt_zk_nr[0];\n\n\n"
                       "fnt_typ *fnt_ptr_array[14+1] __attribute__ ((section (\".FNT_PTR\")))= {\n  0\n};\n\n\n"),
              std::string::npos);
    // A quote in the ZK string cannot end the C literal.
    p = build(dir, {"-O", "out", "-G", "a\"b", "-F", "EN_C"});
    EXPECT_NE(p.c.find("= \"a\\042b\";"), std::string::npos);

    // Without -O nothing is kept.
    TempDir empty;
    const auto run = run_program(ZEICHENWANDLER_EXE, {"-F", "EN_C"}, empty.path());
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(test_support::entries_other_than(empty.path()), std::vector<std::string>{});
}

// With NO_MULTIPLE_FONTS just the first font is converted, and the pointer table and the ZK string
// that belong to several fonts are left out of both the image and the C source.
TEST(ZeichenwandlerPackage, SingleFontMode) {
    TempDir dir;
    write_file(dir.file("a.exp"), font8("A", 65, 66, 0));
    write_file(dir.file("b.exp"), font8("B", 65, 66, 1));
    write_file(dir.file("c.exp"), font8("C", 65, 66, 2));
    package p = build(dir, {"-I", "a.exp", "b.exp", "c.exp", "-O", "out", "-G", "99", "-F", "NO_MULTIPLE_FONTS", "EN_C"});
    ASSERT_EQ(p.run.exit_code, 0) << p.run.out;
    const std::string skipped = "    Warnung: Option MULTIPLE_FONTS nicht gesetzt, nur der erste Font wird uebersetzt\n";
    // Two fonts are skipped, so the message appears twice in a row.
    EXPECT_NE(p.run.out.find(skipped + skipped), std::string::npos);
    EXPECT_NE(p.run.out.find("  Warnung: Die Option -G darf nicht zusammen mit NO_MULTIPLE_FONTS benutzt werden!\n"),
              std::string::npos);
    for (uint32_t a = 0x4000; a < 0x4020; ++a) EXPECT_EQ(at(p.bpk, a), 0) << a;
    EXPECT_EQ(at(p.bpk, 0x4024), 8);  // font 0's descriptor right behind the text table
    // The data starts behind room for three descriptors although one is written: the layout counts
    // the fonts named, not those converted.
    const uint32_t data = 0x4024 + 3 * 791;
    EXPECT_EQ(at16(p.bpk, 0x4024 + 23 + 3 * 65 + 1), data);
    EXPECT_EQ(p.c.find("extern fnt_typ"), std::string::npos);
    EXPECT_EQ(p.c.find("fnt_zk_nr"), std::string::npos);
    EXPECT_EQ(p.c.find("fnt_ptr_array"), std::string::npos);
    // The descriptor takes this fixed name in place of the file name, so the font's own name is no
    // longer needed for a reference.
    EXPECT_NE(p.c.find("fnt_typ fnt16_8 __attribute__"), std::string::npos);
}

// The declaration, the pointer array and the definition must agree on one name or the C source
// would not link. The whole file name is used for them, and just the copy for the printer is cut.
TEST(ZeichenwandlerPackage, LongFontNamesStayOneIdentifier) {
    TempDir dir;
    write_file(dir.file("Helvetica_Condensed_Bold.exp"), font8("H", 65, 66, 0));
    const package p = build(dir, {"-I", "Helvetica_Condensed_Bold.exp", "-O", "out", "-F", "EN_C", "QUIET"});
    ASSERT_EQ(p.run.exit_code, 0);
    EXPECT_NE(p.c.find("extern fnt_typ Helvetica_Condensed_Bold;\n"), std::string::npos);
    EXPECT_NE(p.c.find("  &Helvetica_Condensed_Bold,\n"), std::string::npos);
    EXPECT_NE(p.c.find("\nfnt_typ Helvetica_Condensed_Bold __attribute__ ((section (\".FNT_DESCR\")))= {\n"),
              std::string::npos);
    // The printer-side name keeps its 15 characters and terminating zero, in the C as in the image.
    EXPECT_NE(p.c.find("  \"Helvetica_Conde\",\n"), std::string::npos);
    // Without a text the descriptor begins at 0x4024, and the name field lies 7 bytes into it.
    EXPECT_EQ(p.bpk.substr(16 + 0x4024 + 7 - 0x4000, 16), std::string("Helvetica_Conde\0", 16));
}

// Characters that C does not allow in a name become underscores, a leading digit gets one in front
// and a keyword one behind. The glyph arrays build on the result, so glyph 66 of int.exp is
// int__chr66.
TEST(ZeichenwandlerPackage, FileNamesBecomeCIdentifiers) {
    TempDir dir;
    for (const char* name : {"my-font.exp", "2x.exp", "int.exp", "Schrift fett.exp"}) write_file(dir.file(name), font8("F", 65, 66, 1));
    write_file(dir.file("gruss text.prn"), std::string("Hallo"));
    const package p = build(dir, {"-I", "my-font.exp", "2x.exp", "int.exp", "Schrift fett.exp", "gruss text.prn", "-O",
                                  "out", "-F", "EN_C", "QUIET"});
    ASSERT_EQ(p.run.exit_code, 0) << p.run.out;
    for (const char* text : {"extern fnt_typ my_font;\n", "extern fnt_typ _2x;\n", "extern fnt_typ int_;\n",
                             "extern fnt_typ Schrift_fett;\n", "  &my_font,\n", "  &_2x,\n",
                             "\nfnt_typ Schrift_fett __attribute__ ((section (\".FNT_DESCR\")))= {\n",
                             "uint8_t my_font_chr65[] __attribute__", "&int__chr66[0]", "uint8_t gruss_text[] __attribute__",
                             "  {gruss_text, sizeof(gruss_text) - 1},\n", "  \"my-font\",\n"}) {
        EXPECT_NE(p.c.find(text), std::string::npos) << text;
    }
    // The printer keeps the file's own name.
    EXPECT_EQ(p.bpk.substr(16 + 0x4028 + 7 - 0x4000, 8), std::string("my-font\0", 8));  // after a text table of 2

    // Inputs that would give one identifier, or one of the package's own, are refused before any output
    // when the C source is kept; without EN_C the C is never kept and the boot package is made.
    write_file(dir.file("gruss.exp"), font8("G", 65, 66, 2));
    write_file(dir.file("gruss.prn"), std::string("Hi"));
    write_file(dir.file("fnt16_8.prn"), std::string("x"));
    write_file(dir.file("a.exp"), font8("A", 65, 66, 3));
    write_file(dir.file("a_chr65.prn"), std::string("x"));
    write_file(dir.file("a-b.exp"), font8("A", 65, 66, 4));
    write_file(dir.file("a_b.exp"), font8("A", 65, 66, 5));
    write_file(dir.file("a.exp.prn"), font8("A", 65, 66, 6));  // a font and a text
    // The inputs of one run and the error line that they cause when the C source is wanted.
    struct Case { std::vector<std::string> inputs; const char* message; };
    const Case cases[] = {
        {{"gruss.exp", "gruss.prn"}, "Fehler: 'gruss.exp' und 'gruss.prn' ergeben denselben C-Namen 'gruss'\n"},
        {{"a.exp", "fnt16_8.prn"}, "Fehler: 'fnt16_8.prn' ergibt den C-Namen 'fnt16_8', den das Paket selbst benutzt\n"},
        {{"a.exp", "a_chr65.prn"}, "Fehler: 'a.exp' und 'a_chr65.prn' ergeben denselben C-Namen 'a'\n"},
        {{"a-b.exp", "a_b.exp"}, "Fehler: 'a-b.exp' und 'a_b.exp' ergeben denselben C-Namen 'a_b'\n"},
        {{"a.exp.prn"}, "Fehler: 'a.exp.prn' und 'a.exp.prn' ergeben denselben C-Namen 'a'\n"},
    };
    // Each case runs twice: first without EN_C, where the clash does not matter, then with it,
    // where the run has to stop.
    for (const Case& c : cases) {
        TempDir clean;
        // The inputs are copied to a directory of their own, so no output of another case can be
        // mistaken for this one's.
        for (const std::string& input : c.inputs) write_file(clean.file(input), read_file(dir.file(input)));
        std::vector<std::string> args = {"-I"};
        args.insert(args.end(), c.inputs.begin(), c.inputs.end());
        for (const char* a : {"-O", "out", "-F", "QUIET", "ATMEGA_128"}) args.push_back(a);
        auto run = run_program(ZEICHENWANDLER_EXE, args, clean.path());
        EXPECT_EQ(run.exit_code, 0) << c.message << run.out;
        EXPECT_EQ(run.out.find("Fehler"), std::string::npos) << run.out;
        EXPECT_FALSE(file_exists(clean.file("out.c")));
        EXPECT_TRUE(file_exists(clean.file("out.bpk"))) << c.message;
        // Removes the package of the first run; otherwise the check below could not tell whether
        // the refused run wrote one.
        std::remove(clean.file("out.bpk").c_str());

        // The argument list ends inside -F, so the added word is read as one more flag.
        args.push_back("EN_C");
        run = run_program(ZEICHENWANDLER_EXE, args, clean.path());
        EXPECT_EQ(run.exit_code, 1) << c.message;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
        EXPECT_FALSE(file_exists(clean.file("out.c")));
        EXPECT_FALSE(file_exists(clean.file("out.bpk")));
    }
}

// The largest number of fonts fills the pointer table completely, so an entry too many would
// overwrite the terminator or the ZK slot.
TEST(ZeichenwandlerPackage, FourteenFonts) {
    TempDir dir;
    std::vector<std::string> args = {"-F", "QUIET", "ATMEGA_64", "-O", "out", "-G", "Z", "-I"};
    for (int i = 0; i < 14; ++i) {
        write_file(dir.file("f" + std::to_string(i) + ".exp"), font8("F", 65, 65, uint8_t(i)));
        args.push_back("f" + std::to_string(i) + ".exp");
    }
    package p = build(dir, args);
    ASSERT_EQ(p.run.exit_code, 0) << p.run.out;
    // Does the work of at16 for the ATmega64, whose region starts at 0x6000; the index 17 is the
    // high byte.
    auto at64 = [&](uint32_t a) { return uint32_t(uint8_t(p.bpk.at(16 + a - 0x6000))) | uint32_t(uint8_t(p.bpk.at(17 + a - 0x6000))) << 8; };
    // The first descriptor is at 0x6000 + 30 + 2 + 4: behind the pointer table, the ZK slot and
    // the zero entry of an empty text table.
    for (uint32_t i = 0; i < 14; ++i) EXPECT_EQ(at64(0x6000 + 2 * i), 0x6024 + 791 * i);
    EXPECT_EQ(at64(0x601C), 0u);                        // terminator
    // The slot holds the start of the data area, so the ZK string comes first there, before the
    // glyph bytes.
    EXPECT_EQ(at64(0x601E), 0x6024u + 14 * 791);         // the ZK slot right behind it
}

// The region may be filled to its last byte. One byte more is an overflow with code 2, for which
// the outputs are still written; an unreadable input or a refused font leaves none.
TEST(ZeichenwandlerPackage, FlashLimitAndFailures) {
    TempDir dir;
    // No fonts, one text: the data area starts at 0x4028 and may end at 0x6F80.
    write_file(dir.file("fit.prn"), std::string(0x6F80 - 0x4028, 'x'));
    package p = build(dir, {"-I", "fit.prn", "-O", "out", "-F", "QUIET", "EN_C"});
    EXPECT_EQ(p.run.exit_code, 0) << p.run.out;
    write_file(dir.file("fit.prn"), std::string(0x6F80 - 0x4028 + 1, 'x'));
    p = build(dir, {"-I", "fit.prn", "-O", "out", "-F", "QUIET", "EN_C"});
    EXPECT_EQ(p.run.exit_code, 2);
    EXPECT_NE(p.run.out.find("\n!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!\n"
                             "!!!                                              !!!\n"
                             "!!! Fehler: Flash-Speicherbereich ueberschritten !!!\n"
                             "!!!                                              !!!\n"
                             "!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!\n\nExit-Code: 2\n\n"),
              std::string::npos);
    // The file keeps the fixed size of the region, so the byte that does not fit is not in it.
    EXPECT_EQ(p.bpk.size(), 12181u);
    EXPECT_FALSE(p.c.empty());
    // Beside the banner, the numbers: 0x6F81 - 0x4000 bytes used of the region's 0x2F80; the ATmega64's region
    // of 0xDF00 - 0x6000 bytes has the same layout and holds them.
    EXPECT_EQ(p.run.err, "Fehler: das Paket braucht 12161 Bytes, die Region des ATmega32 (ATMEGA_32) hat 12160: 1 Bytes "
                         "zu viel; es passt in die Region von ATMEGA_64\n");

    // Data beyond the 1 MiB image is never written; the run is an overflow.
    write_file(dir.file("huge.prn"), std::string(1100000, 'y'));
    p = build(dir, {"-I", "huge.prn", "-O", "big", "-F", "QUIET"});
    EXPECT_EQ(p.run.exit_code, 2);
    EXPECT_NE(p.run.err.find("keine Controller-Region fasst es"), std::string::npos) << p.run.err;

    // A text or font that cannot be opened, among others: code 1, no outputs, and a line on standard
    // error naming it.
    for (const char* missing : {"none.prn", "none.exp"}) {
        // The missing input stands between a readable font and a readable text, so nothing may be
        // left of work done before or after the failure.
        TempDir clean;
        write_file(clean.file("a.exp"), font8("A", 65, 66, 1));
        write_file(clean.file("t.prn"), std::string("Hallo"));
        const auto run = run_program(ZEICHENWANDLER_EXE, {"-I", "a.exp", missing, "t.prn", "-O", "out", "-F", "EN_C"},
                                     clean.path());
        EXPECT_EQ(run.exit_code, 1) << missing;
        EXPECT_NE(run.out.find("\nExit-Code: 1\n\n"), std::string::npos);
        EXPECT_NE(run.err.find(std::string("Fehler: '") + missing + "': No such file or directory\n"), std::string::npos)
            << run.err;
        EXPECT_EQ(test_support::entries_other_than(clean.path(), {"a.exp", "t.prn"}), std::vector<std::string>{})
            << missing;
    }
    // A rejected font: code 2, no outputs.
    TempDir clean;
    // This font has no widths and is therefore refused. The code is 2 as for an overflow, but here
    // no package is written, so the code alone does not tell whether outputs exist.
    write_file(clean.file("w.exp"), exp_block(1, 8).bytes());
    const auto run = run_program(ZEICHENWANDLER_EXE, {"-I", "w.exp", "-O", "out", "-F", "QUIET"}, clean.path());
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_FALSE(file_exists(clean.file("out.bpk")));
}

// The printer steps ceil(width / 8) bytes per glyph row, whatever the EXP cell holds: a cell wider or
// narrower than that stores the same rows as the tight cell with the same dots, on every target, and says
// so in one warning with the dots the printer never draws.
TEST(ZeichenwandlerPackage, CellsOtherThanTheWidthStoreTheRowsThePrinterReads) {
    // tight_bytes is ceil(width / 8), what the printer reads per row, and cell_bytes is what the
    // file holds. dots_beyond counts the dots that the warning has to report: 2 at width 6, 0 at
    // 12 and 16, where column 7 is inside the width.
    struct Case {
        uint8_t width, tight_bytes, cell_bytes;
        int dots_beyond;
    };
    // Dots right of the width: column 7 of 'A' (kept in the leading byte, never drawn) and, in a wider
    // cell, column 12 in a row that is blank within the width (trimmed like one).
    const Case cases[] = {{6, 1, 2, 2}, {6, 1, 3, 2}, {12, 2, 1, 0}, {16, 2, 1, 0}};
    // Draws the same picture into a cell of the given size. With beyond set, a cell of at least
    // two bytes gets one more dot, at column 12, that the tight cell could not hold.
    auto font = [](uint8_t byte_width, uint8_t width, bool beyond) {
        exp_block b(byte_width, 10);
        b.baseline = 7;
        for (int code : {'A', 'B', 'C'}) b.widths[code] = width;
        b.box('A', 0, 2, std::min<int>(width, 8), 6);  // what a cell of one byte can hold
        b.box('B', 1, 3, 3, 2);  // shares the bytes of 'A' only where the rows are equal
        b.dot('C', 0, 9);
        b.dot('A', 7, 8);
        // Row 0 of 'A' has no other dot. If this one counted, the row would not be trimmed and the
        // stored bytes would differ from those of the tight cell.
        if (beyond && byte_width * 8 > 12) b.dot('A', 12, 0);
        return b.bytes();
    };
    for (const Case& c : cases) {
        for (const char* target : {"ATMEGA_32", "ATMEGA_128"}) {
            const std::string what = std::to_string(c.width) + " px in " + std::to_string(c.cell_bytes) + " bytes, " + target;
            // Two directories allow the same file name in both runs, which the outputs need in
            // order to be equal: names of fonts appear in them.
            TempDir tight_dir, cell_dir;
            write_file(tight_dir.file("f.exp"), font(c.tight_bytes, c.width, false));
            write_file(cell_dir.file("f.exp"), font(c.cell_bytes, c.width, true));
            const std::vector<std::string> args = {"-I", "f.exp", "-O", "out", "-G", "Z1", "-F", "QUIET", "EN_C", target};
            const package tight = build(tight_dir, args), cell = build(cell_dir, args);
            ASSERT_EQ(tight.run.exit_code, 0) << what << tight.run.out;
            ASSERT_EQ(cell.run.exit_code, 0) << what << cell.run.out;
            // A cell wider than a byte needs the printer firmware's VARIABLE_FONTS: named, and packed all the same.
            const auto variable_fonts = [](int bytes) {
                // This warning depends on the bytes of the cell alone, so the tight font of 12 or
                // 16 pixels gets it too, and a cell of one byte does not.
                return bytes == 1 ? std::string()
                                  : "Warnung: das Fontfile 'f.exp' hat Zellen von " + std::to_string(bytes) +
                                        " Bytes je Zeile; ATmega-Printer lesen solche Fonts nur mit der Option "
                                        "VARIABLE_FONTS ihrer Firmware (kein Flag von Zeichenwandler); die Breiten "
                                        "werden gepackt, wie sie sind\n";
            };
            // The tight font also has the dot at column 7, outside a width of 6, but is not warned
            // about it: the dots are reported just when the cell and the width disagree on the
            // bytes.
            EXPECT_EQ(tight.run.err, variable_fonts(c.tight_bytes)) << what;
            EXPECT_EQ(cell.run.err, "Warnung: das Fontfile 'f.exp' hat " + std::to_string(c.cell_bytes) +
                                        " Bytes je Zeile, der Drucker liest bei " + std::to_string(c.width) +
                                        " Pixeln Breite " + std::to_string(c.tight_bytes) + " Bytes je Zeile; " +
                                        std::to_string(c.dots_beyond) + " Punkte jenseits der Breite werden nicht gedruckt\n" +
                                        variable_fonts(c.cell_bytes))
                << what;
            // The difference between the cells shows on standard error alone.
            EXPECT_EQ(cell.run.out, tight.run.out) << what;
            EXPECT_TRUE(cell.bpk == tight.bpk) << what;  // not printed: 80 KiB
            EXPECT_EQ(cell.c, tight.c) << what;
            // Two sources that were both missing would also compare equal; this rules that out.
            EXPECT_FALSE(cell.c.empty()) << what;
        }
    }
}

// A package font is one block: the blocks behind the first are named on standard error, and the package is
// the one of the first block alone.
TEST(ZeichenwandlerPackage, BlocksBehindTheFirstAreNamedAndLeftOut) {
    // The three blocks differ in the row where their box starts, so taking a later block or mixing
    // them would change the package.
    std::vector<exp_block> blocks(3);
    const uint8_t pages[] = {0x00, 0x04, 0x20};
    for (size_t i = 0; i < blocks.size(); ++i) {
        blocks[i].code_page = pages[i];
        blocks[i].widths['A'] = 8;
        blocks[i].box('A', 0, int(i), 6, 4);
    }
    // The first block has to announce how many follow it.
    blocks[0].blocks_after = 2;
    TempDir whole_dir, first_dir;
    write_file(whole_dir.file("u.exp"), test_support::exp_file(blocks));
    // The lone copy must not announce blocks that its file does not have, so the count goes back
    // to 0.
    exp_block alone = blocks[0];
    alone.blocks_after = 0;
    write_file(first_dir.file("u.exp"), alone.bytes());
    const std::vector<std::string> args = {"-I", "u.exp", "-O", "out", "-F", "EN_C", "QUIET"};
    const package whole = build(whole_dir, args), first = build(first_dir, args);
    ASSERT_EQ(whole.run.exit_code, 0) << whole.run.err;
    EXPECT_EQ(whole.run.err, "Warnung: das Fontfile 'u.exp' hat 3 Bloecke; das Paket nimmt nur den ersten (Code-Page "
                             "0x00), die Bloecke der Code-Pages 0x04, 0x20 fehlen darin (ein 8-Bit-Font: expfont "
                             "import --charset NAME)\n");
    // The first block by itself causes no warning, so the one above comes from the blocks behind
    // it.
    EXPECT_EQ(first.run.err, "");
    EXPECT_TRUE(whole.bpk == first.bpk);
    EXPECT_EQ(whole.c, first.c);
}

// The limit of 10000 bytes makes the write fail partway. The run has to end with code 1 and remove
// what it had begun, because a package cut short would still look like an output.
TEST(ZeichenwandlerPackage, AFullDiskLeavesNoOutputCutShort) {
    TempDir dir;
    // The boot package file (12181 bytes) does not fit.
    const auto run = test_support::run_program_with_file_limit(ZEICHENWANDLER_EXE, {"-O", "out", "-F", "EN_C"},
                                                               dir.path(), 10000);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err, "Warnung: kein Font (.exp) und kein Text (.prn) angegeben; das Paket bleibt leer\n"
                       "\n\nFehler beim Schreiben der Ausgabedatei 'out.bpk': File too large\n"
                       "Fehler: 'out.bpk': File too large\n");
    // Neither a partial boot package nor a C source may remain, although EN_C asked for one.
    EXPECT_EQ(test_support::entries_other_than(dir.path()), std::vector<std::string>{});
}

TEST(ZeichenwandlerPackage, GoldenPackage) {
    TempDir dir;
    // Shared glyphs: '0'..'9' hold the bytes of 'O' in the middle, 'I' is the tail of 'L'.
    exp_block b(1, 10);
    b.baseline = 8;
    for (int i : {'0', '1', 'I', 'L', 'O', '\n'}) b.widths[i] = 6;
    // 'O' becomes 78 84 84 84 84 78 in rows 2 to 7, and '0' is 84 84, which lies inside it. 'L' is
    // five times 80 and then FC, and 'I' is 80 FC, its last two bytes.
    for (int y = 2; y < 8; ++y) b.row('O', y, {uint8_t(y == 2 || y == 7 ? 0x78 : 0x84)});
    b.row('0', 4, {0x84});
    b.row('0', 5, {0x84});
    for (int y = 2; y < 8; ++y) b.row('L', y, {uint8_t(y == 7 ? 0xFC : 0x80)});
    b.row('I', 6, {0x80});
    b.row('I', 7, {0xFC});
    // A glyph at the code of a line feed shows how the C source writes a comment for a character
    // that cannot be printed.
    b.row('\n', 1, {0x10});
    write_file(dir.file("Mini.exp"), b.bytes());
    // The text contains Latin-1 letters, quotes and a line end, which the C source has to escape.
    // The literal is split because e is a hex digit, and the 11 bytes are counted out.
    write_file(dir.file("gruss.prn"), std::string("Gr\xFC\xDF" "e \"1\"\r\n", 11));
    package p = build(dir, {"-I", "Mini.exp", "gruss.prn", "-O", "out", "-G", "ZK-7", "-F", "EN_C"});
    ASSERT_EQ(p.run.exit_code, 0) << p.run.out;
    // The run is made without QUIET, so the full console report can be compared along with both
    // output files.
    compare_with_golden("zeichenwandler32.c", p.c);
    compare_with_golden("zeichenwandler32.bpk", p.bpk);
    compare_with_golden("zeichenwandler32.console", p.run.out);
    EXPECT_EQ(p.run.err, "");  // a text in the fonts' code page

    // The same text written in UTF-8 is packed as its bytes, with one warning on standard error.
    write_file(dir.file("gruss.prn"), std::string("Gr\xC3\xBC\xC3\x9F" "e \"1\"\r\n"));
    // Both targets are run because they use different layouts, and the warning has to be the same
    // for each.
    for (const char* target : {"ATMEGA_32", "ATMEGA_128"}) {
        p = build(dir, {"-I", "Mini.exp", "gruss.prn", "-O", "out", "-F", target});
        EXPECT_EQ(p.run.exit_code, 0);
        EXPECT_EQ(p.run.err, "Warnung: die Textkonserve 'gruss.prn' sieht nach UTF-8 aus und wird unveraendert "
                             "gespeichert; in den Zeichensatz der Fonts umwandeln mit: expfont text 'gruss.prn' -o "
                             "<Text.prn> --charset NAME\n");
        // The warning must stay off standard output, so the console report is not changed by it.
        EXPECT_EQ(p.run.out.find("UTF-8"), std::string::npos);
    }
}

}  // namespace
