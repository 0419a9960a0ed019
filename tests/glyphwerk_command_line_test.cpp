/*
 * Checks the font converter on two levels. Parser tests call parse_command_line in process and
 * compare the state, names and option fields it yields; program tests start the built executable
 * in a fresh temporary folder and compare exit code, console text and file bytes. The expected
 * texts are literal, so one changed space in the program's wording shows up here. What the parser
 * tables establish, above all that the last recognised switch sets the state, is what the program
 * tests later observe as the chosen mode.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "command_line.h"
#include "exp_builder.h"
#include "test_support.h"

namespace {

using glyphwerk::command_line;
using glyphwerk::options_typ;
using test_support::run_program;
using test_support::TempDir;

// First line of standard output in the runs that get arguments. The help text below spells out the
// same line itself, so a change of wording has to be made in both.
const std::string BANNER = "Zeichenwandler Version 1.0 (0.1.6) fuer die Vela-Druckerfamilie\n";

// Compared as a whole with what the program prints, blank lines included. The pause prompt is not
// part of it; the help test appends that separately.
const char* const EXPECTED_HELP =
    "Zeichenwandler Version 1.0 (0.1.6) fuer die Vela-Druckerfamilie\n"
    "              8/16bit, mono/proportional fonts, addOn, bigFonts (256x192px), underlineSpec"
    "\n\n"
    "Aufruf MODE Zeichenwandler:\n"
    "Glyphwerk.exe -I <Fontfile> -O <Output-File> [-8 | -16] -F <Option-1> <Option-2> <Option-n>\n"
    "\n"
    " -I <Eingangs-File>\n"
    "     das Fontfile muss die Endung .exp besitzen.\n"
    "\n"
    " -8  erzwinge 8bit Kodierung\n"
    " -16 erzwinge 16bit Kodierung\n\n"
    " -t  Teste generiertes .addon\n\n"
    " -O <Ausgangs-Directory>\n"
    "     Es werden 2 Ausgabe-Files mit dem Fontnamen erzeugt:\n"
    "     Das .font  File dient zum direkten Einbinden in die Projek-Sourcen.\n"
    "     Das .addon File dient zum Programmieren des Druckers ueber den Bootloader.\n"
    "\n"
    " -F <Flagliste>\n"
    "     Folgende Flags werden zur Zeit unterstuetzt:\n"
    "\n"
    "     NO_COMPRESS        Die Fonts werden unkomprimiert ins Ausgabefile\n"
    "                        geschrieben (fuer Testzwecke)\n"
    "     HALT_ON_EXIT       Nach Beenden des Programms wird auf einen Tastendruck\n"
    "                        gewartet. Sinnvoll, um die Programmausgabe lesen zu\n"
    "                        koennen.\n"
    "\n"
    "     QUIET              Das Programm liefert keinen Konsolen-Output\n"
    "                        (ausser Fehlermeldungen)\n"
    "\n"
    "     SMALL_OUTPUT       Das Programm liefert nur Byteverbrauch pro Font\n"
    "                        und keine ausfuehrliche Statistik\n"
    "\n"
    "     NO_FONT            Die Ausgabe eines *.font Files wird ausgeschaltet\n"
    "\n"
    "     NO_ADDON           Die Ausgabe eines *.addon Files wird ausgeschaltet\n"
    "\n\nAufruf MODE ADDON Tester:\n"
    "Glyphwerk.exe -T <addon file> testet addon file\n"
    "\n\nAufruf MODE CRC build:\n"
    "Glyphwerk.exe -CRC <addon file> erstellt neue CRC\n"
    "\n\n";

// Printed after the help text, and after the exit code line when HALT_ON_EXIT is set. It ends in a
// newline, so exact comparisons need that too.
const std::string PAUSE = "Press any key to continue . . . \n";

// Neither loop pass supplies a key: one gives an input without bytes, the other a closed input.
// The program therefore has to treat the end of input like a key press, or it would hang in
// scripts. Showing the help counts as success, exit code 0.
TEST(GlyphwerkProgram, WithoutArgumentsPrintsHelpAndWaitsForAKey) {
    TempDir dir;
    for (auto mode : {test_support::Stdin::bytes_then_end, test_support::Stdin::closed}) {
        const auto run = run_program(GLYPHWERK_EXE, {}, dir.path(), "", mode);
        EXPECT_EQ(run.exit_code, 0);
        EXPECT_EQ(run.out, std::string(EXPECTED_HELP) + PAUSE);
        EXPECT_EQ(run.err, "");
    }
    // A key press ends the wait; what follows it stays unread.
    EXPECT_EQ(run_program(GLYPHWERK_EXE, {}, dir.path(), "xyz").exit_code, 0);
}

// One command line and what the parser must make of it. An empty input or output means that no
// argument was accepted for that name.
struct ParseCase {
    std::vector<std::string> args;
    glyphwerk::ARG_TYPEN state;
    std::string input;
    std::string output;
};

TEST(GlyphwerkCommandLine, ParserStatesAndNames) {
    // 251 letters plus the 4 of ".exp" make 255 characters, the longest position at which the
    // extension is still found. One letter more and the name is refused, leaving the input empty.
    const std::string long_exp = std::string(251, 'a') + ".exp";   // ".exp" ends at 255
    const std::string too_long = std::string(252, 'a') + ".exp";   // ".exp" ends at 256
    // Rules the rows pin down: the extension is matched without regard to case and may stand
    // anywhere in the name (dir.exp.d/f); a later good name replaces an earlier one, while a bad
    // one leaves it alone; -I, -T and -CRC fill the same input name. Switches themselves are
    // case-sensitive, so after -i the state is still ARG_UNDEF and a.exp is not taken. The known
    // switch -t also ends in ARG_UNDEF but keeps the names collected before it.
    const ParseCase cases[] = {
        {{"-I", "Font.EXP", "-O", "out"}, glyphwerk::ARG_OUTPUT, "Font.EXP", "out"},
        {{"-I", "font"}, glyphwerk::ARG_INPUT, "", ""},
        {{"-I", "a.exp", "b.exp", "-O", "out"}, glyphwerk::ARG_OUTPUT, "b.exp", "out"},
        {{"-I", "a.exp", "font", "-O", "x", "y"}, glyphwerk::ARG_OUTPUT, "a.exp", "y"},
        {{"-I", "dir.exp.d/f"}, glyphwerk::ARG_INPUT, "dir.exp.d/f", ""},
        {{"-T", "x.addon"}, glyphwerk::ARG_TEST, "x.addon", ""},
        {{"-T", "x.addon", "-O", "out"}, glyphwerk::ARG_OUTPUT, "x.addon", "out"},
        {{"-T", "x.exp"}, glyphwerk::ARG_TEST, "", ""},
        {{"-CRC", "X.AddOn"}, glyphwerk::ARG_CRC, "X.AddOn", ""},
        {{"-I", "a.exp", "-CRC", "b.addon"}, glyphwerk::ARG_CRC, "b.addon", ""},
        {{"-I", "a.exp", "-O", "out", "-t"}, glyphwerk::ARG_UNDEF, "a.exp", "out"},
        {{"-i", "a.exp"}, glyphwerk::ARG_UNDEF, "", ""},
        {{"-I", "a.exp", "-8", "b.exp"}, glyphwerk::ARG_CODING, "a.exp", ""},
        {{"-I", long_exp}, glyphwerk::ARG_INPUT, long_exp, ""},
        {{"-I", too_long}, glyphwerk::ARG_INPUT, "", ""},
        {{"-R", "xy", "-I"}, glyphwerk::ARG_INPUT, "", ""},
    };
    for (const ParseCase& c : cases) {
        // Fresh options for each row, so nothing carries over from the row before. The failure
        // messages read args[0], which means a row needs at least one argument.
        options_typ options{};
        const command_line cl = glyphwerk::parse_command_line(c.args, options);
        EXPECT_EQ(cl.state, c.state) << c.args[0] << " " << c.args.size();
        EXPECT_EQ(cl.input_name, c.input) << c.args[0] << " " << c.args.size();
        EXPECT_EQ(cl.output_dir, c.output) << c.args[0] << " " << c.args.size();
    }
}

TEST(GlyphwerkCommandLine, FlagsAndSwitches) {
    options_typ options{};
    // A single -F covers the whole list that follows; the state stays ARG_FLAGS from one flag to
    // the next.
    auto cl = glyphwerk::parse_command_line({"-F", "QUIET", "SMALL_OUTPUT", "quiet", "NO_COMPRESS",
                                             "NO_BOOT_START", "NO_BOOT_END", "NO_BOOT_HEADER"},
                                            options);
    EXPECT_EQ(options.quiet, 1);
    EXPECT_EQ(options.small_output, 1);
    // The sum is a short way to require that none of these fields was touched by the flags above.
    EXPECT_EQ(options.halt_on_exit + options.no_inc + options.no_addon + options.testAddOn, 0);
    EXPECT_EQ(cl.state, glyphwerk::ARG_FLAGS);

    // The parser writes into the caller's structure, so it is cleared here; otherwise the quiet
    // flag of the first call would still be 1 at the check below.
    options = options_typ{};
    // The switches -16 and -t end the flag list and are evaluated as switches, although they
    // directly follow flags.
    cl = glyphwerk::parse_command_line({"-F", "HALT_ON_EXIT", "NO_FONT", "NO_ADDON", "-16", "-t"}, options);
    EXPECT_EQ(options.halt_on_exit, 1);
    EXPECT_EQ(options.no_inc, 1);
    EXPECT_EQ(options.no_addon, 1);
    EXPECT_EQ(options.bit_coding, glyphwerk::FORCE_CODING_16bit);
    EXPECT_EQ(options.testAddOn, 1);
    EXPECT_EQ(options.quiet, 0);

    options = options_typ{};
    // Both codings are given and the later one wins: -8 overrides -16.
    cl = glyphwerk::parse_command_line({"-16", "-8", "-R", "text"}, options);
    EXPECT_EQ(options.bit_coding, glyphwerk::FORCE_CODING_8bit);
    EXPECT_EQ(cl.state, glyphwerk::ARG_REPLACE);
}

// The CRC field is the first four bytes, low byte first, and the checksum covers the whole words
// behind it, here just 0x12345678. The length 9 is passed explicitly so that the string holds
// exactly the bytes meant. A file shorter than the 48-byte header is stamped nevertheless and
// draws only a warning.
TEST(GlyphwerkProgram, CrcRebuildWritesTheFirstFourBytesOnly) {
    TempDir dir;
    // Stored 0x44332211, then the word 0x12345678 and one trailing byte.
    test_support::write_file(dir.file("font.addon"), std::string("\x11\x22\x33\x44\x78\x56\x34\x12\xAB", 9));

    auto run = run_program(GLYPHWERK_EXE, {"-CRC", "font.addon"}, dir.path());
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.out, BANNER + "ADDON-CRC mode fuer Vela-Printer:\n\n"
                                "old CRC_CM3: 0x44332211 \n"
                                "new CRC_CM3: 0xDF8A8A2B \n");
    // Stamped all the same, but named for what it is.
    EXPECT_EQ(run.err, "Warnung: 'font.addon' ist keine ganze Addon-Datei: die Datei hat 9 Bytes, weniger als die 48 "
                       "Bytes des Addon-Kopfes\n");
    // 0xDF8A8A2B is stored as 2B 8A 8A DF; the five bytes behind it must come back unchanged.
    const std::string expected = std::string("\x2B\x8A\x8A\xDF\x78\x56\x34\x12\xAB", 9);
    EXPECT_EQ(test_support::read_file(dir.file("font.addon")), expected);

    // A second run finds its own result as the old value and computes it again, because the field
    // is not part of its own checksum. QUIET does not suppress these lines.
    run = run_program(GLYPHWERK_EXE, {"-F", "QUIET", "-CRC", "font.addon"}, dir.path());
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.out, BANNER + "ADDON-CRC mode fuer Vela-Printer:\n\n"
                                "old CRC_CM3: 0xDF8A8A2B \n"
                                "new CRC_CM3: 0xDF8A8A2B \n");
    EXPECT_EQ(test_support::read_file(dir.file("font.addon")), expected);
}

TEST(GlyphwerkProgram, CrcRebuildFailures) {
    TempDir dir;
    // The title goes to standard output before the file is opened, so it appears in failed runs
    // too. The reason goes to standard error and the exit code line back to standard output.
    auto run = run_program(GLYPHWERK_EXE, {"-CRC", "missing.addon"}, dir.path());
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.out, BANNER + "ADDON-CRC mode fuer Vela-Printer:\n\n\nExit-Code: 2\n\n");
    EXPECT_EQ(run.err, "\n\nFehler beim Oeffnen der Addon Datei.: No such file or directory\n"
                       "Fehler: 'missing.addon': No such file or directory\n");

    // No qualifying name: the ignored name is named, the console's line follows, and a line says no add-on
    // file is left.
    run = run_program(GLYPHWERK_EXE, {"-CRC", "font.bin"}, dir.path());
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.err, "Warnung: 'font.bin' ist kein .addon-File und wird ignoriert\n"
                       "\n\nFehler beim Oeffnen der Addon Datei.: No such file or directory\n"
                       "Fehler: keine Addon-Datei angegeben; -T und -CRC nehmen eine Datei mit der Endung .addon\n");

    // A directory with a fitting name passes the extension check and has to fail at the file
    // access instead, with the system's own text for it.
    mkdir(dir.file("dir.addon").c_str(), 0755);
    run = run_program(GLYPHWERK_EXE, {"-CRC", "dir.addon"}, dir.path());
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.err, "\n\nFehler beim Oeffnen der Addon Datei.: Is a directory\n"
                       "Fehler: 'dir.addon': Is a directory\n");

    // Three bytes cannot hold the four-byte CRC field. This message is expected on standard
    // output, unlike the ones above, and the file must keep its three bytes.
    test_support::write_file(dir.file("short.addon"), std::string("\x01\x02\x03", 3));
    run = run_program(GLYPHWERK_EXE, {"-CRC", "short.addon"}, dir.path());
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.out, BANNER + "ADDON-CRC mode fuer Vela-Printer:\n\n"
                                "\n\nFehler: die Addon Datei 'short.addon' ist kuerzer als 4 Bytes und hat kein "
                                "CRC-Feld.\n\nExit-Code: 2\n\n");
    EXPECT_EQ(test_support::read_file(dir.file("short.addon")), std::string("\x01\x02\x03", 3));
}

TEST(GlyphwerkProgram, CrcRebuildOfAReadOnlyFileKeepsItsBytes) {
    TempDir dir;
    // Eight bytes are enough for a CRC field and one word, so reading succeeds. The expected
    // output has the old CRC but no new one: the failure comes when the file is opened for
    // writing.
    test_support::write_file(dir.file("ro.addon"), std::string(8, '\0'));
    chmod(dir.file("ro.addon").c_str(), 0444);
    // Root may write any file: as root, the program runs as the unprivileged user nobody, from a copy in
    // the test's folder (the build tree need not be open to nobody; the program links no shared library).
    std::vector<std::string> args = {"-CRC", "ro.addon"};
    std::string program = GLYPHWERK_EXE;
    if (geteuid() == 0) {
        std::filesystem::copy_file(GLYPHWERK_EXE, dir.file("Glyphwerk"));
        // The other user needs execute permission on the copy, and search permission on the
        // folder, to start the program and reach the add-on file.
        chmod(dir.file("Glyphwerk").c_str(), 0755);
        chmod(dir.path().c_str(), 0755);
        // Inserted in front, so the final order is setpriv's own options, then the program, then
        // -CRC ro.addon. setpriv takes the first argument that is not an option as the command to
        // run.
        args.insert(args.begin(), {"--reuid=65534", "--regid=65534", "--clear-groups", dir.file("Glyphwerk")});
        program = "/usr/bin/setpriv";
    }
    const auto run = run_program(program, args, dir.path());
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.out, BANNER + "ADDON-CRC mode fuer Vela-Printer:\n\nold CRC_CM3: 0x00000000 \n"
                                "\nExit-Code: 2\n\n");
    EXPECT_EQ(run.err, "Warnung: 'ro.addon' ist keine ganze Addon-Datei: die Datei hat 8 Bytes, weniger als die 48 "
                       "Bytes des Addon-Kopfes\n"
                       "\n\nFehler beim Oeffnen der Addon Datei.: Permission denied\n"
                       "Fehler: 'ro.addon': Permission denied\n");
    EXPECT_EQ(test_support::read_file(dir.file("ro.addon")), std::string(8, '\0'));
}

TEST(GlyphwerkProgram, HaltOnExitPausesAfterTheExitCodeLine) {
    TempDir dir;
    // The closed input lets the pause end at once, so the test cannot hang while it checks that
    // the prompt comes last.
    const auto run = run_program(GLYPHWERK_EXE, {"-F", "HALT_ON_EXIT", "-CRC", "none.addon"}, dir.path(),
                                 "", test_support::Stdin::closed);
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.out, BANNER + "ADDON-CRC mode fuer Vela-Printer:\n\n\nExit-Code: 2\n\n" + PAUSE);
}

TEST(GlyphwerkProgram, ModeFollowsTheLastSwitch) {
    TempDir dir;
    auto run = run_program(GLYPHWERK_EXE, {"-T", "x.addon"}, dir.path());
    // The title with its two newlines is 36 characters long, the conversion title below 46.
    // Cutting there leaves the rest of the output open.
    EXPECT_EQ(run.out.substr(0, BANNER.size() + 36), BANNER + "test addon file fuer Vela-Printer:\n\n");
    EXPECT_EQ(run.exit_code, 2);
    // The trailing -O moves the state from ARG_TEST to ARG_OUTPUT, and with it the program from
    // testing to converting, although the input name is still an add-on file.
    run = run_program(GLYPHWERK_EXE, {"-T", "x.addon", "-O", "out"}, dir.path());
    EXPECT_EQ(run.out.substr(0, BANNER.size() + 46),
              BANNER + "erzeuge Font-Ausgabefiles fuer Vela-Printer:\n\n");
    // Ending in the flag state also selects conversion. QUIET still leaves the titles and the exit
    // code line on standard output.
    run = run_program(GLYPHWERK_EXE, {"-I", "font", "-F", "QUIET"}, dir.path());
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.out, BANNER + "erzeuge Font-Ausgabefiles fuer Vela-Printer:\n\n"
                                "Converter Velacore Version 1.0 (0.1.6)-r72\n\n\nExit-Code: 2\n\n");
    EXPECT_EQ(run.err, "Warnung: 'font' ist kein .exp-File und wird ignoriert\n"
                       "\n\nFehler beim Oeffnen des Fontfiles: No such file or directory\n"
                       "Fehler: kein Fontfile angegeben; -I nimmt eine Datei mit der Endung .exp\n");
}

TEST(GlyphwerkProgram, IgnoredArgumentsAreNamedOnStandardError) {
    TempDir dir;
    test_support::write_file(dir.file("f.exp"), test_support::exp_block().bytes());
    // The output directory has to exist beforehand; the converter does not create it.
    mkdir(dir.file("out").c_str(), 0755);
    // One build time for both runs: the add-on header's date would otherwise
    // change the CRC when the runs fall in different seconds.
    const auto plain = run_program("/usr/bin/env", {"SOURCE_DATE_EPOCH=1700000000", GLYPHWERK_EXE, "-I", "f.exp", "-O",
                                                    "out", "-F", "QUIET"}, dir.path());
    // An unknown switch leaves the current state as it was: after "-I -i" the name f.exp is still
    // taken as input, and the final -x does not change the mode. The expected warnings follow the
    // order of the arguments.
    const auto run = run_program("/usr/bin/env", {"SOURCE_DATE_EPOCH=1700000000", GLYPHWERK_EXE, "stray", "-I", "-i",
                                                  "f.exp", "notes.txt", "-O", "out", "-F", "QUEIT", "QUIET", "-x"},
                                 dir.path());
    EXPECT_EQ(run.exit_code, plain.exit_code);
    EXPECT_EQ(run.out, plain.out);  // standard output as without them
    EXPECT_EQ(run.err, "Warnung: 'stray' ist keinem Schalter zugeordnet und wird ignoriert\n"
                       "Warnung: unbekannter Schalter '-i' wird ignoriert\n"
                       "Warnung: 'notes.txt' ist kein .exp-File und wird ignoriert\n"
                       "Warnung: 'QUEIT' ist kein bekanntes Flag und wird ignoriert\n"
                       "Warnung: unbekannter Schalter '-x' wird ignoriert\n");
}

}  // namespace
