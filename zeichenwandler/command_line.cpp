/*
 * Turns the argument vector into one call of build_package and an exit code. The run first answers
 * help and version requests and an empty command line, then prints the banner and parses. Parsing
 * collects fonts and texts in the order given, since the position becomes the number, and changes
 * the caller's options in place as it meets flags. A list that runs over ends parsing early, and
 * the run is refused before a package is built.
 */
#include "command_line.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "package.h"
#include "tools_zeichenwandler.h"

namespace zeichenwandler {
namespace {

// Where the help table's rows name the controllers: they are written from the controller table.
const char* const CONTROLLER_ROWS = "";

// Rows are printf formats taking version_string, version_description and
// version_string; the rows after the last are empty.
const char* const help_text[HELP_SIZE] = {
    "Zeichenwandler %s fuer die AVR-Druckerfamilie\n              %s",
    "\n",
    "Aufruf:\n",
    "Zeichenwandler_%s.exe -I <Fontfile-1> <Fontfile-2> <Fontfile-n> <Textfile-1> <Textfile-2> Textfile-n> -O <Output-File> -F <Option-1> <Option-2> <Option-n>\n",
    "\n",
    "-I <Eingangs-Fileliste>\n",
    "     Gibt eine Liste aus Fontfiles und Textfiles (Textkonserven) an.\n",
    "     Fontfiles muessen die Endung .exp besitzen.\n",
    "     Textfiles muessen die Endung .prn besitzen.\n",
    "     Fontfiles werden in das AVR-Format konvertiert und gepackt.\n",
    "     Der erste Font in der Eingangsliste erhaelt die Font-Nummer NULL.\n",
    "     Die weitere Nummerierung der Fonts ergibt sich aus\n",
    "     der Reihenfolge in der Kommandozeile.\n",
    "     Textfiles werden ohne Konvertierung als Textkonserven gespeichert.\n",
    "     Der erste Text in der Eingangsliste erhaelt die Textkonserven-Nummer NULL.\n",
    "     Die weitere Nummerierung der Textkonserven ergibt sich aus\n",
    "     der Reihenfolge in der Kommandozeile.\n",
    "\n",
    "-O <Ausgangs-Filename>\n",
    "     Der Ausgabe-Filename ist ohne Extension anzugeben.\n",
    "     Es werden 2 Ausgabe-Files erzeugt:\n",
    "     Das .c   File dient zum direkten Einbinden in den Source.\n",
    "     Das .bpk File dient zum Programmieren des Druckers ueber den Bootloader.\n",
    "\n",
    "-G <ZK-Nummer-String>\n",
    "     Der ZK-Nummer-String darf keine Leerzeichen enthalten.\n",
    "     Der ZK-Nummer-String ist im Printer ueber den Meldungs-Befehl abrufbar.\n",
    "\n",
    "-F <Flagliste>\n",
    "     Folgende Flasgs werden zur Zeit unterstuetzt:\n",
    "\n",
    "     NO_MULTIPLE_FONTS  Die Ausgabedaten werden fuer Drucker ohne\n",
    "                        Multifont-Option generiert\n",
    "                       (alter Firmware-Stand, z.B. XPT4410-alt)\n",
    "\n",
    "     NO_BOOT_START      Der Boot-Start-Code <ESC> B3GO_BOOT wird nicht\n",
    "                        ins Ausgabefile geschrieben.\n",
    "                        Sinnvoll, wenn das Ausgabefile aus mehreren Teilen\n",
    "                        (z.B. Firmware-File + Font-File) zusammengesetzt wird.\n",
    "\n",
    "     NO_BOOT_END        Der Boot-Ende-Code <ESC> B9 wird nicht ins Ausgabefile\n",
    "                        geschrieben. Sinnvoll wenn das Ausgabefile aus mehreren\n",
    "                        Teilen (z.B. Firmware-File + Font-File) zusammengesetzt\n",
    "                        wird.\n",
    "\n",
    "     NO_BOOT_HEADER     Der Boot-Header und die Checksumme wird nicht ins\n",
    "                        Ausgabefile geschrieben (fuer Testzwecke)\n",
    "\n",
    "     NO_FONT_COMPRESS   Die Fonts werden unkomprimiert ins Ausgabefile\n",
    "                        geschrieben (fuer Testzwecke)\n",
    "\n",
    "     HALT_ON_EXIT       Nach Beenden des Programms wird auf einen Tastendruck\n",
    "                        gewartet. Sinnvoll, um die Programmausgabe lesen zu\n",
    "                        koennen.\n",
    "\n",
    CONTROLLER_ROWS,  // a row and an empty row for each controller of the table
    "     QUIET              Das Programm liefert keinen Konsolen-Output\n",
    "                        (ausser Fehlermeldungen)\n",
    "\n",
    "     SMALL_OUTPUT       Das Programm liefert nur Byteverbrauch pro Font\n",
    "                        und keine ausfuehrliche Statistik\n",
    "\n",
    "     EN_C               Die Ausgabe eines C-Files wird eingeschaltet\n",
    "\n",
    "     NO_BPK             Es wird kein bpk-Ausgabefile erzeugt\n",
    "\n\n",
};

// Sets the switch a flag names; false for a flag not in the table.
bool apply_flag(const std::string& flag, options_typ& o) {
    if (apply_console_flag(flag, o)) return true;
    // The flag that names a controller replaces an earlier choice, so of two controller flags the
    // later one counts. The other branches are exact, case-sensitive comparisons.
    if (const avr_controller* c = controller_by_flag(flag)) o.controller = c;
    else if (flag == "NO_MULTIPLE_FONTS") o.multiple_fonts = 0;
    else if (flag == "NO_BOOT_START") o.boot_start = 0;
    else if (flag == "NO_BOOT_END") o.boot_ende = 0;
    else if (flag == "NO_BOOT_HEADER") o.boot_header_and_check = 0;
    else if (flag == "NO_FONT_COMPRESS") o.compress_fonts = 0;
    else if (flag == "EN_C") o.no_c = 0;
    else if (flag == "NO_BPK") o.no_bpk = 1;
    else return false;
    return true;
}

}  // namespace

const char* const BANNER = "Zeichenwandler %s fuer die AVR-Druckerfamilie\n";

// Prints the table row by row instead of in one call, because the controller rows are generated in
// the middle of it. They come from AVR_CONTROLLERS, so a controller added there appears in the
// help without a change to help_text.
void help() {
    for (const char* const& row : help_text) {
        // Elements of help_text without an initializer are null pointers; the loop must end before
        // one is used as a format.
        if (row == nullptr) break;
        // Compares addresses, not text: the placeholder is recognised by being the CONTROLLER_ROWS
        // pointer itself, so a row that is to expand into the controllers has to use that
        // constant.
        if (row != CONTROLLER_ROWS) {
            print_help_table(&row, 1, version_string, version_description);
            continue;
        }
        for (const avr_controller& c : AVR_CONTROLLERS) {
            std::string upper = c.name;
            for (char& ch : upper) ch = char(std::toupper(static_cast<unsigned char>(ch)));
            // Five blanks and a flag padded to 19 put the description in column 24 (counted from
            // 0), where the fixed rows begin theirs. The first table entry is the one marked as
            // default.
            console_print(console_line::version, "     %-19s%sDer Output wird fuer den %s erzeugt.\n\n", c.flag,
                          &c == &AVR_CONTROLLERS[0] ? "(Default) " : "", upper.c_str());
        }
    }
}

namespace {

// How many inputs of an extension the whole command line names (after -I, up to the next switch other than -I).
size_t inputs_named(const std::vector<std::string>& argv, const char* extension) {
    // Runs over the whole vector again because the parser stops at the first input too many: with
    // a limit of n and n + 3 fonts named, the parser's list holds n while this returns n + 3. The
    // switches have to be handled as in the parser, or the count would not match what it reads.
    size_t count = 0;
    bool input = false;
    for (size_t i = 1; i < argv.size(); ++i) {
        const std::string& arg = argv[i];
        if (arg == "-I") input = true;
        else if (arg == "-O" || arg == "-G" || arg == "-F") input = false;
        else if (input && names_extension(arg, extension)) ++count;
    }
    return count;
}

}  // namespace

// A small state machine: a switch sets the state, and plain arguments are read by that state until
// the next switch. A switch may come again, and its list goes on where it stopped: -I a.exp -O out
// -I b.exp gives the fonts a.exp (number 0) and b.exp (number 1).
command_line parse_command_line(const std::vector<std::string>& argv, options_typ& options) {
    command_line cl;
    ARG_TYPEN state = ARG_UNDEF;
    for (size_t i = 0; i < argv.size(); ++i) {
        const std::string& arg = argv[i];
        if (i == 0) continue;  // the program's own name
        if (arg == "-I") state = ARG_INPUT;
        else if (arg == "-O") state = ARG_OUTPUT;
        else if (arg == "-G") state = ARG_ZK_STRING;
        else if (arg == "-F") state = ARG_FLAGS;
        else {
            switch (state) {
                case ARG_UNDEF: warn_ignored_argument(arg, "keinem Schalter zugeordnet"); break;
                case ARG_OUTPUT:
                    // The last name wins, so -O a b leaves b. no_output falls only when a name
                    // follows; a bare -O leaves it true.
                    cl.output_name = arg;
                    cl.no_output = false;
                    break;
                case ARG_ZK_STRING: cl.zk_string = arg; break;
                case ARG_INPUT:
                    if (names_extension(arg, ".exp")) {
                        // Tested before the push, so the list never holds more than FONT_ANZ
                        // names. Returning here leaves the remaining arguments unread and skips
                        // the step after the loop; the caller must look at overflow before it uses
                        // the result.
                        if (cl.fonts.size() >= size_t(FONT_ANZ)) {
                            cl.overflow = "Fehler: Maximale Fontanzahl ueberschritten";
                            cl.overflow_numbers = formatf("%zu Fonts (.exp) angegeben, ein Paket fasst hoechstens %d",
                                                          inputs_named(argv, ".exp"), FONT_ANZ);
                            return cl;
                        }
                        cl.fonts.push_back(arg);
                    }
                    if (names_extension(arg, ".prn")) {
                        if (cl.texts.size() >= size_t(TEXT_ANZ)) {
                            cl.overflow = "Fehler: Maximale Textkonservenanzahl ueberschritten";
                            cl.overflow_numbers = formatf("%zu Texte (.prn) angegeben, ein Paket fasst hoechstens %d",
                                                          inputs_named(argv, ".prn"), TEXT_ANZ);
                            return cl;
                        }
                        cl.texts.push_back(arg);
                    }
                    if (!names_extension(arg, ".exp") && !names_extension(arg, ".prn"))
                        warn_ignored_argument(arg, "weder .exp- noch .prn-File");
                    break;
                case ARG_FLAGS:
                    if (!apply_flag(arg, options)) warn_ignored_argument(arg, "kein bekanntes Flag");
                    break;
            }
        }
    }
    // Done after the loop so that it overrides the flags wherever they stood: -I a.exp -F EN_C
    // without -O still ends with no_c and no_bpk at 1.
    if (cl.no_output) {
        options.no_c = 1;
        options.no_bpk = 1;
    }
    return cl;
}

namespace {

// The one place an outcome becomes the exit code: 1 for a file that cannot be
// used and for refused inputs, 2 for a refused font and a flash overflow.
int exit_code_of(outcome result) {
    switch (result) {
        case outcome::done: return 0;
        case outcome::unusable_file:
        case outcome::refused_inputs: return 1;
        case outcome::refused_font:
        case outcome::flash_overflow: return 2;
    }
    // Reached only by a value outside the enumerators; a switch without a default lets a compiler
    // warn when a new outcome lacks its case.
    return 2;
}

}  // namespace

int run_zeichenwandler(const std::vector<std::string>& argv, options_typ& options) {
    // An empty argv has no program name to drop, and begin() + 1 would then lie past the end.
    if (answered_help_or_version(std::vector<std::string>(argv.begin() + (argv.empty() ? 0 : 1), argv.end()), help,
                                 BANNER, version_string))
        return 0;
    if (argv.size() <= 1) return answer_without_arguments(help);
    console_print(console_line::version, BANNER, version_string);
    console_print(console_line::version, "\n");
    const command_line cl = parse_command_line(argv, options);
    // Only a warning: the run goes on and hands build_package two empty lists.
    if (cl.overflow.empty() && cl.fonts.empty() && cl.texts.empty())
        report_stderr_warning("kein Font (.exp) und kein Text (.prn) angegeben; das Paket bleibt leer");
    if (!cl.overflow.empty()) {
        report_page_message(console_page(), console_line::error, "%s\n", cl.overflow.c_str());
        report_stderr_error("%s", cl.overflow_numbers.c_str());
        pause_before_exit(options.halt_on_exit);
        std::fflush(stdout);
        return exit_code_of(outcome::refused_inputs);
    }

    // Null means that no -G value came; -G with an empty argument gives a pointer to an empty
    // string instead. The pointer leads into cl, which therefore has to live until build_package
    // returns.
    const std::string* zk = cl.zk_string ? &*cl.zk_string : nullptr;
    // The caller has to pass options with a controller already set, since parsing sets one only
    // when a controller flag appears.
    const avr_controller& controller = *options.controller;
    // Zeichenwandler's mode line reports progress: QUIET leaves it out.
    console_of(options).print(console_line::progress, "erzeuge Font-Ausgabefiles fuer %s-Printer:\n\n",
                              controller.name);
    const outcome result = build_package(controller, cl.fonts, cl.texts, cl.output_name, zk, options);
    return finish_run(exit_code_of(result), options.halt_on_exit);
}

}  // namespace zeichenwandler
