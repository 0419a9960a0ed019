/*
 * Turns the program's arguments into one of three runs: converting a font, testing an add-on file
 * or renewing its CRC. parse_command_line walks the arguments as a small state machine, filling
 * options and a command_line; the state left at the end tells run_glyphwerk which mode to start.
 * Each mode returns an outcome, which exit_code_of maps to the number passed to finish_run.
 */
#include "command_line.h"

#include <cstdint>
#include <cstdio>

#include "addon_crc.h"
#include "file_bytes.h"
#include "convert.h"
#include "inspector.h"
#include "tools_glyphwerk.h"

namespace glyphwerk {
namespace {

// Rows are printf formats taking version_string, version_description and
// version_string; empty rows print nothing.
const char* const help_text[HELP_SIZE] = {
    "Zeichenwandler %s fuer die Vela-Druckerfamilie\n              %s",
    "\n\n",
    "Aufruf MODE Zeichenwandler:\n",
    "Glyphwerk.exe -I <Fontfile> -O <Output-File> [-8 | -16] -F <Option-1> <Option-2> <Option-n>\n",
    "\n",
    " -I <Eingangs-File>\n",
    "     das Fontfile muss die Endung .exp besitzen.\n",
    "\n",
    " -8  erzwinge 8bit Kodierung",
    "\n",
    " -16 erzwinge 16bit Kodierung",
    "\n\n",
    " -t  Teste generiertes .addon",
    "\n\n",
    " -O <Ausgangs-Directory>\n",
    "     Es werden 2 Ausgabe-Files mit dem Fontnamen erzeugt:\n",
    "     Das .font  File dient zum direkten Einbinden in die Projek-Sourcen.\n",
    "     Das .addon File dient zum Programmieren des Druckers ueber den Bootloader.\n",
    "\n",
    " -F <Flagliste>\n",
    "     Folgende Flags werden zur Zeit unterstuetzt:\n",
    "\n",
    "     NO_COMPRESS        Die Fonts werden unkomprimiert ins Ausgabefile\n",
    "                        geschrieben (fuer Testzwecke)\n",
    "     HALT_ON_EXIT       Nach Beenden des Programms wird auf einen Tastendruck\n",
    "                        gewartet. Sinnvoll, um die Programmausgabe lesen zu\n",
    "                        koennen.\n",
    "\n",
    "     QUIET              Das Programm liefert keinen Konsolen-Output\n",
    "                        (ausser Fehlermeldungen)\n",
    "\n",
    "     SMALL_OUTPUT       Das Programm liefert nur Byteverbrauch pro Font\n",
    "                        und keine ausfuehrliche Statistik\n",
    "\n",
    "     NO_FONT            Die Ausgabe eines *.font Files wird ausgeschaltet\n",
    "\n",
    "     NO_ADDON           Die Ausgabe eines *.addon Files wird ausgeschaltet\n",
    "\n\nAufruf MODE ADDON Tester:\n",
    "Glyphwerk.exe -T <addon file> testet addon file\n",
    "\n\nAufruf MODE CRC build:\n",
    "Glyphwerk.exe -CRC <addon file> erstellt neue CRC\n",
    "\n\n",
    // rows 42 to 59 are empty
};

// Sets the switch a flag names; false for a flag not in the table.
bool apply_flag(const std::string& flag, options_typ& options) {
    // An add-on file has no boot framing: the boot flags are accepted and change nothing.
    if (flag == "NO_BOOT_START" || flag == "NO_BOOT_END" || flag == "NO_BOOT_HEADER") return true;
    // The console flags come first; only a flag not taken there is compared with the two output
    // switches below.
    if (apply_console_flag(flag, options)) return true;
    if (flag == "NO_FONT") options.no_inc = 1;
    else if (flag == "NO_ADDON") options.no_addon = 1;
    else return false;
    return true;
}

// Reads the old CRC before anything is written, which also keeps short files untouched: one of 3
// bytes has no whole field, is refused here and ends in exit code 2.
outcome rebuild_crc(const std::string& addon_fileName) {
    if (addon_fileName.empty()) return no_addon_file_named();
    uint32_t crc = 0;
    switch (readCRC_CM3(addon_fileName, &crc)) {
        case crc_field::read: break;
        case crc_field::missing:
            report_refused_file("die Addon Datei", addon_fileName, "ist kuerzer als 4 Bytes und hat kein CRC-Feld");
            return outcome::refused_input;
        case crc_field::unreadable:
            report_file_error("\n\nFehler beim Oeffnen der Addon Datei.", addon_fileName);
            return outcome::unusable_file;
    }
    console_print(console_line::result, "old CRC_CM3: 0x%08X \n", crc);
    // Stamped all the same: add-on files of other classes and hand-edited ones rely on it.
    std::vector<uint8_t> file;
    // This check can only warn. If the file cannot be read here the check is skipped, its message
    // dropped, and the rewrite is still attempted.
    std::string ignored;
    if (read_file_bytes(addon_fileName, file, ignored) == file_read::ok) warn_unless_whole_addon_file(addon_fileName, file);
    // Reuses crc, so the old value must already be printed at this point.
    if (!generateCRC_CM3(addon_fileName, &crc)) {
        report_file_error("\n\nFehler beim Oeffnen der Addon Datei.", addon_fileName);
        return outcome::unusable_file;
    }
    console_print(console_line::result, "new CRC_CM3: 0x%08X \n", crc);
    return outcome::done;
}

// The one place an outcome becomes the exit code: 2 for a file that cannot
// be used or is refused, -2 (254 in a POSIX shell) for a flash overflow.
int exit_code_of(outcome result) {
    // Has no default case; a value that matches none of these falls through to the 2 below.
    switch (result) {
        case outcome::done: return 0;
        case outcome::unusable_file:
        case outcome::refused_input: return 2;
        case outcome::flash_overflow: return -2;
    }
    return 2;
}

}  // namespace

// The program's first line; its name is Zeichenwandler for historic reasons.
const char* const BANNER = "Zeichenwandler %s fuer die Vela-Druckerfamilie\n";

// Hands over all HELP_SIZE entries; those without text in the table are null pointers, because the
// array is larger than its initialiser.
void help() { print_help_table(help_text, HELP_SIZE, version_string, version_description); }

// A switch sets the state and plain arguments leave it alone, so one -F covers every flag up to
// the next switch. For "-I a.exp -O out -F QUIET" the state ends as ARG_FLAGS, which selects
// conversion. Since the last switch decides, a -F after -CRC also ends in conversion.
command_line parse_command_line(const std::vector<std::string>& args, options_typ& options) {
    command_line cl;
    for (const std::string& arg : args) {
        // Switches are compared exactly and with case, before the state is looked at: -t asks for
        // a test of the add-on file just generated, -T selects the mode that tests an existing
        // one. A switch is therefore never taken as the value of the one before it.
        if (arg == "-I") cl.state = ARG_INPUT;
        else if (arg == "-O") cl.state = ARG_OUTPUT;
        else if (arg == "-F") cl.state = ARG_FLAGS;
        else if (arg == "-R") cl.state = ARG_REPLACE;
        else if (arg == "-8") { cl.state = ARG_CODING; options.bit_coding = FORCE_CODING_8bit; }
        else if (arg == "-16") { cl.state = ARG_CODING; options.bit_coding = FORCE_CODING_16bit; }
        else if (arg == "-t") { cl.state = ARG_UNDEF; options.testAddOn = 1; }
        else if (arg == "-T") { cl.state = ARG_TEST; options.testAddOn = 1; }
        else if (arg == "-CRC") cl.state = ARG_CRC;
        else {
            switch (cl.state) {
                case ARG_INPUT:
                    // A name with another extension is warned about and leaves input_name as it
                    // was, possibly empty. Of several fitting names the last one wins.
                    if (names_extension(arg, ".exp")) cl.input_name = arg;
                    else warn_ignored_argument(arg, "kein .exp-File");
                    break;
                case ARG_TEST:
                case ARG_CRC:
                    // Shares input_name with -I, so a later .addon name replaces an earlier .exp
                    // name.
                    if (names_extension(arg, ".addon")) cl.input_name = arg;
                    else warn_ignored_argument(arg, "kein .addon-File");
                    break;
                // Any text is taken as the directory without a check; convert tests it before use.
                case ARG_OUTPUT: cl.output_dir = arg; break;
                case ARG_REPLACE: break;  // -R's text is accepted and has no effect
                case ARG_FLAGS:
                    if (!apply_flag(arg, options)) warn_ignored_argument(arg, "kein bekanntes Flag");
                    break;
                // Reached by plain arguments before the first switch and by those after -8, -16 or
                // -t, which take no value.
                case ARG_UNDEF:
                case ARG_CODING: warn_ignored_argument(arg, "keinem Schalter zugeordnet"); break;
            }
        }
    }
    return cl;
}

int run_glyphwerk(const std::vector<std::string>& args, options_typ& options) {
    // Help, version and an empty argument list are answered before any parsing, and return without
    // passing through finish_run.
    if (answered_help_or_version(args, help, BANNER, version_string)) return 0;
    if (args.empty()) return answer_without_arguments(help);
    // Printed before parsing, so no flag from args has reached options yet.
    console_print(console_line::version, BANNER, version_string);

    const command_line cl = parse_command_line(args, options);
    outcome result;
    // Only -T and -CRC have a mode of their own. Every other final state converts, ARG_UNDEF
    // included, which is what a trailing -t leaves behind.
    switch (cl.state) {
        case ARG_TEST:
            console_print(console_line::version, "test addon file fuer Vela-Printer:\n\n");
            result = inspectFontAddOn(cl.input_name);
            break;
        case ARG_CRC:
            console_print(console_line::version, "ADDON-CRC mode fuer Vela-Printer:\n\n");
            // The name may be empty here if no .addon argument was accepted; rebuild_crc checks
            // for that first.
            result = rebuild_crc(cl.input_name);
            break;
        default:
            console_print(console_line::version, "erzeuge Font-Ausgabefiles fuer Vela-Printer:\n\n");
            // The one mode that receives the parsed options; an empty output_dir makes convert use
            // its default directory, and an empty input name is reported there.
            result = convert(cl.input_name, cl.output_dir, &options);
            break;
    }
    // All three modes meet here, so halt_on_exit applies to failed runs as well as to successful
    // ones.
    return finish_run(exit_code_of(result), options.halt_on_exit);
}

}  // namespace glyphwerk
