// glyphview: shows the fonts of any file the tool chain reads or writes.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "addon_format.h"
#include "budget.h"
#include "budget_picture.h"
#include "code_page.h"
#include "decode.h"
#include "output_file.h"
#include "platform.h"
#include "png_writer.h"
#include "readable_file.h"
#include "render.h"
#include "readers.h"
#include "report.h"
#include "program_arguments.h"
#include "text_format.h"

namespace {

// Goes to standard output for --help and to standard error after a refused command line. The
// ranges and defaults named here are set in parse and arguments, so a change there has to be made
// here too.
const char* const USAGE =
    "Aufruf: glyphview <Datei> [-o <Bild.png>] [--text \"<Text>\"] [--charset NAME] [--font <Nr>] [--scale <n>]\n"
    "                 [--size PX] [--list] [--budget[=tsv]] [--force]\n"
    "  <Datei>   EXP-Font (.exp), Addon-Datei (.addon) oder Boot-Paket (.bpk); allein: --list; jeder Font,\n"
    "            den expfont importiert (BDF, PCF, PSF, Unifont-Hex, yaff, FON/FNT, TrueType, OpenType,\n"
    "            WOFF), wie 'expfont import' mit --size und --charset ihn macht\n"
    "  -o        Bild aller Zeichen (oder mit --text der Textzeile) als PNG\n"
    "  --text    Textzeile im Font setzen (ohne -o als Punktbild auf der Konsole)\n"
    "  --font    Nummer des Fonts fuer --text und die Texte eines Pakets im Bild (Vorgabe 0)\n"
    "  --charset Zeichensatz der Codes eines 8-Bit-Fonts fuer --text (Vorgabe ISO-8859-1)\n"
    "  --scale   Punkte je Fontpunkt im Bild, 1 bis 16 (Vorgabe 3)\n"
    "  --size    Pixelgroesse eines Umrissfonts, Groesse eines Bitmapfonts mit mehreren (wie bei expfont)\n"
    "  --list    Tabelle der Fonts, Zeichen, Breiten und Groessen, Texte und ZK-Nummer\n"
    "  --budget  Flash-Budget eines Boot-Pakets oder einer Addon-Datei: jeder Teil mit Adresse, Bytes und\n"
    "            Anteil am Bereich, was jeder Font kostet und spart, welche Controller das Paket fassen;\n"
    "            mit -o als Bild (--budget=tsv: die Teile Tabulator-getrennt fuer Skripte)\n"
    "            Exit-Code 3: es passt nicht in seinen Bereich (Tabelle und Bild wie immer)\n"
    "  --force   auch eine beschaedigte Addon-Datei zeigen (CRC oder Laenge passen nicht zum Kopf)\n"
    "            und einen EXP-Font mit Bytes hinter seinem letzten Block\n";

const char* const VERSION = "glyphview 1.0\n";

// The command line as parse leaves it; an initial value here is what a run uses when the option is
// absent. has_text and charset_given are kept beside their strings because the strings alone
// cannot tell: --text "" asks for an empty line, and charset is filled from the start.
struct arguments {
    std::string file, output, text;
    std::string charset = DEFAULT_CODE_PAGE;  // the code page of an 8-bit font's codes, for --text
    bool has_text = false, list = false, force = false, charset_given = false;
    std::optional<int> size;  // --size, for a font that expfont's import makes an EXP font
    enum class budget_form { none, table, tsv } budget = budget_form::none;
    int font = 0, scale = 3;
    std::string error;  // what is wrong with the command line
};

// Fills a from the command line and returns false when the run cannot go on. The error is then
// set, except when there were no arguments at all, where the usage text alone is the answer. An
// option given twice keeps its last value.
bool parse(int argc, char** argv, arguments& a) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument as it stands, even one that begins with a dash, so --text -x
        // sets the text "-x". Advancing i here keeps the loop from reading the value as an option
        // or as the file.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                a.error = arg + " braucht einen Wert";
                return false;
            }
            into = argv[++i];
            return true;
        };
        // A number from low to high after the option, into into.
        auto number = [&](uint32_t low, uint32_t high, int& into) {
            // Read into a local first, so that into keeps its default when the value is missing or
            // out of range. --scale 20 ends with the message that 1 to 16 are allowed.
            std::string text;
            uint32_t n = 0;
            if (!value(text)) return false;
            if (!parse_number(text, low, high, n)) {
                a.error = arg + " " + text + ": erlaubt sind " + std::to_string(low) + " bis " + std::to_string(high);
                return false;
            }
            // The cast loses nothing, since the largest upper limit passed below is 1000.
            into = int(n);
            return true;
        };
        if (arg == "-o") {
            if (!value(a.output)) return false;
        } else if (arg == "--text") {
            if (!value(a.text)) return false;
            a.has_text = true;
        } else if (arg == "--charset") {
            if (!value(a.charset)) return false;
            a.charset_given = true;
        } else if (arg == "--size") {
            int size = 0;
            if (!number(1, 1000, size)) return false;
            a.size = size;
        } else if (arg == "--font") {
            if (!number(0, 255, a.font)) return false;
        } else if (arg == "--scale") {
            if (!number(1, 16, a.scale)) return false;
        } else if (arg == "--list") {
            a.list = true;
        } else if (arg == "--budget" || arg == "--budget=table") {
            a.budget = arguments::budget_form::table;
        } else if (arg == "--budget=tsv") {
            a.budget = arguments::budget_form::tsv;
        } else if (arg == "--force") {
            // The first argument without a leading dash is the file; a second one falls through to
            // the error below. A file whose name begins with a dash has to be given with a path,
            // as in ./-x.
            a.force = true;
        } else if (a.file.empty() && !arg.empty() && arg[0] != '-') {
            a.file = arg;
        } else {
            a.error = !arg.empty() && arg[0] == '-' ? "unbekannte Option '" + arg + "'"
                                                    : "'" + arg + "': glyphview zeigt eine Datei auf einmal";
            return false;
        }
    }
    // With argc of 1 the error stays empty, which run takes as the sign to print the usage without
    // a message.
    if (a.file.empty()) {
        if (argc > 1) a.error = "keine Datei angegeben";
        return false;
    }
    if (a.budget != arguments::budget_form::none && a.has_text) {
        a.error = "--budget zeigt das Budget einer Datei, nicht --text";
        return false;
    }
    if (!a.has_text && a.output.empty() && a.budget == arguments::budget_form::none) a.list = true;  // a file alone: its table
    return true;
}

// The bytes as printable ASCII for a line on the console. Quote and backslash are escaped too,
// since the caller puts the result in quotes and \x starts an escape: the bytes 41 22 0A come out
// as A\x22\x0A.
std::string shown(const std::vector<uint8_t>& bytes) {
    std::string out;
    for (uint8_t b : bytes) {
        if (b >= 0x20 && b < 0x7F && b != '"' && b != '\\') {
            out += char(b);
        } else {
            // Four characters and the terminating zero need five of the eight bytes.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", b);
            out += escape;
        }
    }
    return out;
}

// Prints one table per font, then the texts and the ZK number, all on standard output. The number
// in front of each font is its index in file.fonts, the same one --font takes.
void list(const std::string& path, const glyphview::decoded_file& file) {
    std::printf("%s: %s, %zu Font(s), %zu Text(e)\n", path.c_str(), file.format.c_str(), file.fonts.size(),
                file.texts.size());
    for (size_t f = 0; f < file.fonts.size(); ++f) {
        const glyphview::decoded_font& font = file.fonts[f];
        // The rows above the baseline counted as the EXP header, expfont and --baseline count them.
        if (f == 0) std::puts("(Unterstreichung: Zeilen von oben ab 0 gezaehlt, erste Zeile..erste Zeile darunter)");
        // baseline is a row index, so one more is the count of rows above the line: row 11 prints
        // as 12, and -1, for a file that does not say, prints as 0.
        std::printf("\nFont %zu: \"%s\", Hoehe %d, %d Zeilen ueber der Grundlinie, Unterstreichung %d..%d, %zu Zeichen\n",
                    f, font.name.c_str(), font.height, font.baseline + 1, font.underline_start, font.underline_end,
                    font.glyphs.size());
        std::printf("  Code    Breite  Groesse  Punkte\n");
        for (const glyphview::decoded_glyph& g : font.glyphs) {
            std::printf("  0x%04X  %6d  %3dx%-4d %6d\n", g.code, g.width, g.width, g.height, g.black_dots());
        }
    }
    for (const glyphview::decoded_text& t : file.texts) {
        std::printf("\n%s: %zu Bytes: \"%s\"\n", t.name.c_str(), t.bytes.size(), shown(t.bytes).c_str());
    }
    if (file.zk_number) std::printf("\nZK-Nummer: \"%s\"\n", file.zk_number->c_str());
}

// " 'c'" for a printable ASCII character, else nothing.
std::string shown_char(uint32_t code) {
    return code >= 0x20 && code < 0x7F ? std::string(" '") + char(code) + "'" : std::string();
}

// How a run of glyphview ends; exit_code alone turns it into the exit code.
enum class outcome {
    done,
    refused_request,     // wrong arguments, -o naming the input, no such font, an unknown code page
    missing_characters,  // a --text line with characters the code page or the font lacks
    unusable_file,       // a file that cannot be read, is foreign or damaged; a picture that cannot be written
    over_budget,         // --budget: the package or add-on file does not fit its region (table and picture written)
};

// Refused requests and missing characters share code 1, so a script cannot tell them apart by the
// code alone. Code 3 comes only from --budget. Without a default in the switch, a compiler can
// warn when a new outcome has no case.
int exit_code(outcome o) {
    switch (o) {
        case outcome::done: return 0;
        case outcome::refused_request:
        case outcome::missing_characters: return 1;
        case outcome::unusable_file: return 2;
        case outcome::over_budget: return 3;
    }
    // Reached only by a value that is none of the enumerators; it counts as a failure.
    return 2;
}

// Encodes the whole picture in memory before the output file is created, so an exception from the
// encoder leaves the path untouched.
outcome write_picture(const glyphview::picture& picture, const std::string& path) {
    const std::vector<uint8_t> png = glyphview::png_bytes(picture);
    output_file out;
    // The chain stops at the first failure: commit is called only after create and write have both
    // succeeded.
    if (!out.create(path) || !out.write(png.data(), png.size()) || !out.commit()) {
        report_system_error("Fehler beim Schreiben von '" + path + "'");
        return outcome::unusable_file;
    }
    return outcome::done;
}

// --budget: where the flash image's bytes go, on standard output, and with -o as a picture.
outcome show_budget(const arguments& a) {
    glyphview::flash_budget budget;
    try {
        const std::vector<uint8_t> data = glyphview::read_whole_file(a.file);
        // A file without a flash budget is still identified, so that the message can say what it
        // is. If decode_file cannot read it either, its exception leads to the catch below and the
        // outcome is unusable_file instead of refused_request.
        if (glyphview::flash_image_kind_of(a.file, data) == glyphview::flash_file::none) {
            // A font of another kind is named by its kind, not imported for the message.
            const std::string kind = expfont::font_kind(expfont::byte_view(data));
            // font_kind is asked first; an EXP font or a file it has no name for goes to
            // decode_file. The false is what run passes under --force.
            const std::string what = !kind.empty() && kind != "EXP" ? "ein " + kind + "-Font"
                                                                   : glyphview::decode_file(a.file, data, false).format;
            report_stderr_error("'%s': --budget zeigt das Flash-Budget einer Addon-Datei oder eines Boot-Pakets; %s "
                                "hat keines",
                                a.file.c_str(), what.c_str());
            return outcome::refused_request;
        }
        budget = glyphview::budget_of_file(a.file, data);
    } catch (const std::exception& e) {
        report_stderr_error("'%s': %s", a.file.c_str(), e.what());
        return outcome::unusable_file;
    }
    // The string is a temporary that lives until the end of this full expression, so its c_str()
    // stays valid through fputs. The table is out before the picture is tried and is not lost when
    // that fails.
    std::fputs((a.budget == arguments::budget_form::tsv ? glyphview::budget_tsv(budget)
                                                         : glyphview::budget_table(budget)).c_str(),
               stdout);
    // Parts that could not be fully measured are only warned about; they do not change the
    // outcome.
    for (const std::string& part : budget.not_measured) {
        report_stderr_warning("'%s': %s", a.file.c_str(), part.c_str());
    }
    if (!a.output.empty()) {
        // A picture that cannot be written outranks a package that does not fit: the exit code is
        // then 2, not 3.
        const outcome drawn = write_picture(glyphview::render_budget(budget), a.output);
        if (drawn != outcome::done) return drawn;
    }
    // A build or CI job stops on a package that does not fit, without reading the table.
    return budget.over > 0 ? outcome::over_budget : outcome::done;
}

// Does the whole run and returns how it ended. Requests that can be refused from the arguments
// alone are refused before the file is read; after that the order is decoding, warnings, the
// table, then the text line or the sheet.
outcome run(int argc, char** argv) {
    // Recognized only as the sole argument. Next to others, --help reaches parse and is refused
    // there as an unknown option, unless it stands as an option's value.
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(USAGE, stdout);
        return outcome::done;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::fputs(VERSION, stdout);
        return outcome::done;
    }
    arguments a;
    if (!parse(argc, argv, a)) {
        if (!a.error.empty()) report_stderr_error("%s", a.error.c_str());
        std::fputs(USAGE, stderr);
        return outcome::refused_request;
    }
    // Has to come before show_budget and the decoding, as both paths end in write_picture with
    // this output path.
    if (!a.output.empty() && same_file(a.output, a.file)) {
        report_stderr_error("-o %s ist die Eingabedatei; sie wird nicht ueberschrieben", a.output.c_str());
        return outcome::refused_request;
    }
    // The budget path reads the file itself and uses only the file, the budget form and the output
    // path, so --list, --scale, --font and --force play no part in it.
    if (a.budget != arguments::budget_form::none) return show_budget(a);
    glyphview::decoded_file file;
    try {
        const std::vector<uint8_t> data = glyphview::read_whole_file(a.file);
        glyphview::source_import import;
        import.size = a.size;
        // Passed on only when it was typed. a.charset is never empty here without the option, so
        // copying it regardless would make the default look like a choice of the user.
        if (a.charset_given) import.charset = a.charset;
        file = glyphview::decode_file(a.file, data, !a.force, import);
        // A search from position 0 tests for a prefix, so a format with more text behind
        // "Addon-Datei" matches as well.
        if (a.force && file.format.rfind("Addon-Datei", 0) == 0) {
            const glyphview::addon_crc_check crc = glyphview::check_addon_crc(data);
            if (!crc.matches())
                report_stderr_warning("%s: die gespeicherte CRC 0x%08X passt nicht zum Inhalt (berechnet 0x%08X)",
                             a.file.c_str(), crc.stored, crc.computed);
        }
        // What --force let through is named all the same.
        if (a.force && file.format.rfind("Addon-Datei", 0) == 0) {
            const std::string differences = addon_file_differences(data.data(), data.size());
            if (!differences.empty())
                report_stderr_warning("'%s': keine ganze Addon-Datei: %s", a.file.c_str(), differences.c_str());
        }
        std::string behind;
        // Without --force nothing is checked here. With it, behind receives the text of the
        // warning when the blocks do not fill the data.
        if (a.force && file.format == "EXP-Font" && !exp_blocks_fill(data.data(), data.size(), behind))
            report_stderr_warning("'%s': %s", a.file.c_str(), behind.c_str());
    } catch (const std::exception& e) {
        report_stderr_error("'%s': %s", a.file.c_str(), e.what());
        return outcome::unusable_file;
    }
    // The table does not end the run: --list together with --text or -o prints it first and then
    // goes on.
    if (a.list) list(a.file, file);
    if (a.has_text) {
        // Also catches a file without fonts, since even the default 0 is then not below the count.
        if (a.font < 0 || size_t(a.font) >= file.fonts.size()) {
            report_stderr_error("%s hat keinen Font %d", a.file.c_str(), a.font);
            return outcome::refused_request;
        }
        const glyphview::decoded_font& font = file.fonts[size_t(a.font)];
        // An 8-bit font holds the codes of a code page; a 16-bit font's codes are Unicode.
        std::vector<uint32_t> codes, characters;
        std::vector<uint32_t> unmapped;
        code_page page;
        std::string error;
        // For a 16-bit font the page stays unopened, and the loop below does not ask it for a
        // code.
        if (!font.sixteen_bit && !page.open(a.charset, error)) {
            report_stderr_error("%s", error.c_str());
            return outcome::refused_request;
        }
        std::vector<uint32_t> text;
        if (!glyphview::code_points(a.text, text, error)) {
            report_stderr_error("--text: %s", error.c_str());
            return outcome::refused_request;
        }
        // Builds two lists in step: codes[i] is what the font is searched for, characters[i] the
        // Unicode value to name in a warning. With ISO-8859-1, U+00E4 goes in as code 0xE4, while
        // U+20AC has no code there and goes to unmapped.
        for (uint32_t unicode : text) {
            const uint32_t code = font.sixteen_bit ? unicode : page.from_unicode(unicode);
            // An 8-bit font has codes of one byte, so a larger code from the page counts as having
            // none.
            if (code == NO_CHARACTER || (!font.sixteen_bit && code > 0xFF)) {
                // Each character is named once, in the order of first appearance; the continue
                // leaves it out of the line that is drawn.
                if (std::find(unmapped.begin(), unmapped.end(), unicode) == unmapped.end()) unmapped.push_back(unicode);
                continue;
            }
            codes.push_back(code);
            characters.push_back(unicode);
        }
        for (uint32_t unicode : unmapped)
            report_stderr_warning("U+%04X%s hat in %s keinen Code", unicode, shown_char(unicode).c_str(),
                         a.charset.c_str());
        outcome result = outcome::done;
        // --scale matters only for the picture; the console form takes no scale.
        if (a.output.empty()) {
            std::fputs(glyphview::text_as_art(font, codes).c_str(), stdout);
        } else {
            result = write_picture(glyphview::render_text(font, codes, a.scale), a.output);
        }
        // Characters the font does not have are named, and the run says so in its exit code.
        std::vector<uint32_t> missing;
        // Looks the line's codes up in the font after drawing, so the output exists even when
        // characters are missing. A character that occurs several times is reported once.
        for (size_t i = 0; i < codes.size(); ++i)
            if (font.find(codes[i]) == nullptr && std::find(missing.begin(), missing.end(), characters[i]) == missing.end())
                missing.push_back(characters[i]);
        for (uint32_t unicode : missing)
            report_stderr_warning("Font %d hat kein Zeichen U+%04X%s", a.font, unicode,
                         shown_char(unicode).c_str());
        // A failed write is returned ahead of missing characters, so the exit code is 2 even when
        // both happened.
        if (result != outcome::done) return result;
        return missing.empty() && unmapped.empty() ? outcome::done : outcome::missing_characters;
    }
    // Without --text, -o draws all characters. When there is no -o either, parse has switched the
    // table on, so the run has already shown something.
    if (!a.output.empty()) return write_picture(glyphview::render_sheet(file, a.scale, a.font), a.output);
    return outcome::done;
}

}  // namespace

int main(int argc, char** argv) {
    // Kept as a named object for the whole of main, because run works on the argument array that
    // values() hands out.
    program_arguments typed(argc, argv);
    return exit_code(run(typed.count(), typed.values()));
}
