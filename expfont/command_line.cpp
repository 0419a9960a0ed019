/*
 * Turns the arguments into one command and runs it. expfont_main hands them to run_command, which
 * has parse_command_line fill a command and then calls run_import, run_export or run_text, or
 * prints the help or version itself. The parser stops at the first mistake and describes it in
 * error; run_command alone prints that message. Import and export share one option loop, while
 * text has a parser of its own.
 */
#include "command_line.h"
#include "report.h"

#include "text_format.h"
#include "tools.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>

namespace expfont {

const char* const VERSION = "expfont 1.0";

// Printed on stdout for --help and on stderr for a call without arguments. It goes through fputs,
// so it is no format string and a percent sign in it would need no doubling.
const char* const USAGE =
    "Aufruf: expfont import <Quelle> -o <Font.exp> [Optionen]\n"
    "        expfont export <Font.exp> -o <Font.bdf|Font.yaff|-> [--format bdf|yaff] [--charset NAME | --unicode]\n"
    "        expfont text <Text.txt> -o <Text.prn> [--charset NAME] [--font <Font.exp>]...\n"
    "        expfont --help | --version\n"
    "\n"
    "import liest BDF, PCF (auch .pcf.gz), PSF 1 und 2 (auch .gz), Unifont-Hex, yaff, Windows-Fonts\n"
    "(.fon, .fnt), EXP und Umrissfonts (TrueType, OpenType, WOFF) und schreibt einen EXP-Font:\n"
    "  --charset NAME         8-Bit-Font: Code c ist das Zeichen, das NAME (iconv) fuer Byte c hat\n"
    "                         (Vorgabe ISO-8859-1; EUC-JP, EUC-KR, GB2312, BIG5 geben 16-Bit-Fonts)\n"
    "  --unicode              16-Bit-Font: Code = Unicode-Codepunkt, ein Block je Code-Page\n"
    "  --source-charset NAME  Zeichensatz der Codes einer Quelle ohne eigenen (EXP, PSF ohne Tabelle)\n"
    "                         oder mit falschem; waehlt unter Windows-Fonts einer Groesse\n"
    "  --range LISTE          nur diese Zeichen, z.B. U+0020-U+007E,U+00A0-U+00FF\n"
    "  --keep-text DATEI...   nur die Zeichen dieser Texte (8 Bit: Bytes, 16 Bit: UTF-8)\n"
    "  --size PX              Pixelgroesse eines Umrissfonts; Groesse eines Bitmapfonts mit mehreren\n"
    "  --fit                  die groesste Pixelgroesse, bei der alle Zeichen in --height passen\n"
    "  --hinting mono|none|auto  Hinting fuer Umrissfonts (Vorgabe mono: die Hints des Fonts)\n"
    "  --threshold N          Graustufen rendern, Punkt ab Deckung N (1-255) statt 1-Bit\n"
    "  --no-embedded-bitmaps  eingebettete Bitmaps eines Umrissfonts nicht nutzen\n"
    "  --fallback QUELLE      liefert die Zeichen, die den Quellen davor fehlen (wiederholbar)\n"
    "  --report DATEI         eine Zeile je Zeichen: Code, Zeichen, Quelle, Breite, abgeschnitten\n"
    "  --height H             Zeilen der Zelle (Vorgabe: Ober- plus Unterlaenge des Fonts, so weit\n"
    "                         seine Zeichen darueber hinaus reichen)\n"
    "  --baseline N           Zeilen ueber der Grundlinie einschliesslich (Vorgabe: Oberlaenge)\n"
    "  --monospace            alle Breiten = der breiteste Vorschub (oder das breiteste Zeichen)\n"
    "  --overhang move|clip   Punkte links vom Stift oder hinter dem Vorschub: das Zeichen verschieben\n"
    "                         oder verbreitern, bis alle in seiner Breite liegen (Vorgabe), oder abschneiden\n"
    "  --name NAME            Fontname (Vorgabe: Familie und Groesse)\n"
    "  --strict               fehlende Zeichen und abgeschnittene Punkte sind Fehler\n"
    "export schreibt BDF 2.1 oder yaff (nach der Endung von -o oder --format; -o - schreibt auf die\n"
    "Standardausgabe); ohne Option sind die Codes die des EXP-Fonts, mit --charset oder --unicode\n"
    "auch Unicode. Import des BDF oder yaff ohne Optionen gibt den EXP-Font Byte fuer Byte zurueck.\n"
    "text schreibt einen UTF-8-Text in den Bytes des Zeichensatzes --charset (Vorgabe ISO-8859-1), wie\n"
    "Zeichenwandler ihn als Textkonserve (.prn) packt; Zeichen ohne Code im Zeichensatz und mit --font\n"
    "Zeichen, die keiner der Fonts zeichnet, sind Fehler.\n";

namespace {

// An int front for parse_number, which works on uint32_t. A negative low is refused because the
// cast would turn -1 into 4294967295. value changes only on success.
bool number(const std::string& text, int low, int high, int& value) {
    uint32_t v = 0;
    if (low < 0 || !parse_number(text, uint32_t(low), uint32_t(high), v)) return false;
    value = int(v);
    return true;
}

}  // namespace

// Reads a comma-separated list into inclusive pairs: "U+0020-U+007E,U+00A0" gives (0x20, 0x7E) and
// (0xA0, 0xA0). Pairs are appended in the order given, neither sorted nor merged, and those read
// before a bad item stay in ranges when it returns false.
bool parse_ranges(const std::string& text, std::vector<std::pair<uint32_t, uint32_t>>& ranges) {
    size_t start = 0;
    // With <= an empty list, or the empty item behind a trailing comma, still reaches parse_number
    // instead of being passed over.
    while (start <= text.size()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::string item = text.substr(start, comma - start);
        const size_t dash = item.find('-');
        uint32_t from = 0, to = 0;
        if (!parse_number(item.substr(0, dash), 0, 0x10FFFF, from)) return false;
        // Without a dash, substr(0, npos) above took the whole item, and the range is that one
        // character.
        if (dash == std::string::npos) to = from;
        else if (!parse_number(item.substr(dash + 1), 0, 0x10FFFF, to)) return false;
        if (to < from) return false;
        ranges.emplace_back(from, to);
        // Behind the last item comma is text.size(), so start ends up one past it and the loop
        // stops.
        start = comma + 1;
    }
    return true;
}

namespace {

// Expects args[0] to be "text" and starts behind it. A repeated -o or --charset replaces the
// earlier value, each --font adds a font, and a second word without a dash is reported as unknown.
bool parse_text_command(const std::vector<std::string>& args, command& cmd, std::string& error) {
    cmd.what = command::kind::text;
    text_options& t = cmd.text;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool takes_value = a == "-o" || a == "--charset" || a == "--font";
        // Checked once ahead of the branches, so that their args[++i] stays inside args. The value
        // is taken as it stands, even when it starts with a dash.
        if (takes_value && i + 1 >= args.size()) {
            error = a + " braucht einen Wert";
            return false;
        }
        if (a == "-o") t.output = args[++i];
        else if (a == "--charset") t.charset = args[++i];
        else if (a == "--font") t.fonts.push_back(args[++i]);
        else if (!a.empty() && a[0] != '-' && t.input.empty()) t.input = a;
        else {
            error = "unbekanntes Argument '" + a + "'";
            return false;
        }
    }
    if (t.input.empty() || t.output.empty()) {
        error = t.input.empty() ? "die Eingabedatei fehlt" : "-o <Ausgabedatei> fehlt";
        return false;
    }
    return true;
}

}  // namespace

// Returns true with cmd.what and the options of that command set, or false with a message in
// error; cmd may then be partly filled. No file is opened here, so a wrong path shows only when
// the command runs.
bool parse_command_line(const std::vector<std::string>& args, command& cmd, std::string& error) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        cmd.what = command::kind::help;
        return true;
    }
    if (args.size() == 1 && args[0] == "--version") {
        cmd.what = command::kind::version;
        return true;
    }
    // The empty case has to come first, since the other tests read args[0].
    if (args.empty() || (args[0] != "import" && args[0] != "export" && args[0] != "text")) {
        error = args.empty() ? "import, export oder text fehlt" : "unbekannter Befehl '" + args[0] + "'";
        return false;
    }
    if (args[0] == "text") return parse_text_command(args, cmd, error);
    const bool importing = args[0] == "import";
    cmd.what = importing ? command::kind::import : command::kind::export_font;
    // Both option sets are filled side by side because -o, --charset and --unicode belong to both
    // commands; cmd.what decides which set is used. The options of import alone are tested
    // together with importing, so export reports them as unknown arguments.
    import_options& im = cmd.import;
    export_options& ex = cmd.export_font;
    std::string input, output, format;
    std::vector<std::string> fallbacks;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the word behind the option and moves i onto it, so the loop does not read it again
        // as an argument. a refers to the option's own element and still names it after i has
        // moved.
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) {
                error = a + " braucht einen Wert";
                return false;
            }
            into = args[++i];
            return true;
        };
        // Takes a whole number within low to high. The std::optional keeps "not given" apart from
        // a given 0, as in --baseline 0. For --height 300 the message reads "--height 300: erlaubt
        // sind 1 bis 255".
        auto count = [&](int low, int high, std::optional<int>& into) {
            std::string text;
            int v = 0;
            if (!value(text)) return false;
            if (!number(text, low, high, v)) {
                error = a + " " + text + ": erlaubt sind " + std::to_string(low) + " bis " + std::to_string(high);
                return false;
            }
            into = v;
            return true;
        };
        std::string text;
        bool ok = true;
        if (a == "-o") {
            // The value may start with a dash, which lets "-o -" through, although a lone "-" is
            // not accepted as the input.
            ok = value(output);
        } else if (a == "--charset") {
            ok = value(text);
            im.charset = ex.charset = text;
        } else if (a == "--unicode") {
            im.unicode = ex.unicode = true;
        } else if (!importing && a == "--format") {
            ok = value(text);
            // ok is tested first here and in the branches like it: after a missing value text is
            // empty, and a second message would replace the one that value() has set.
            if (ok && (text == "yaff" || text == "bdf")) {
                format = text;
            } else if (ok) {
                error = "--format " + text + ": erwartet bdf oder yaff";
                return false;
            }
        } else if (importing && a == "--source-charset") {
            ok = value(text);
            im.source_charset = text;
        } else if (importing && a == "--range") {
            ok = value(text);
            // parse_ranges appends, so several --range options add up.
            if (ok && !parse_ranges(text, im.ranges)) {
                error = "--range " + text + ": erwartet U+XXXX oder U+XXXX-U+YYYY, durch Kommas getrennt";
                return false;
            }
        } else if (importing && a == "--keep-text") {
            size_t n = 0;
            // Takes every word up to the next one that starts with a dash. In "--keep-text a.txt
            // font.bdf -o x.exp" font.bdf is therefore a text too, and the source has to stand
            // before --keep-text or behind a later option.
            while (i + 1 < args.size() && (args[i + 1].empty() || args[i + 1][0] != '-')) {
                im.keep_text.push_back(args[++i]);
                ++n;
            }
            if (n == 0) {
                error = "--keep-text braucht mindestens eine Datei";
                return false;
            }
        } else if (importing && a == "--size") {
            ok = count(1, 1000, im.read.size);
        } else if (importing && a == "--height") {
            ok = count(1, 255, im.height);
        } else if (importing && a == "--baseline") {
            ok = count(0, 255, im.baseline);
        } else if (importing && a == "--monospace") {
            im.monospace = true;
        } else if (importing && a == "--name") {
            ok = value(text);
            im.name = text;
        } else if (importing && a == "--strict") {
            im.strict = true;
        } else if (importing && a == "--fit") {
            im.fit = true;
        } else if (importing && a == "--fallback") {
            ok = value(text);
            // Kept apart from the main source, which may stand anywhere on the command line, even
            // behind its fallbacks.
            fallbacks.push_back(text);
        } else if (importing && a == "--report") {
            ok = value(text);
            im.report_file = text;
        } else if (importing && a == "--hinting") {
            ok = value(text);
            if (ok && text == "mono") im.read.hints = hinting::mono;
            else if (ok && text == "none") im.read.hints = hinting::none;
            else if (ok && text == "auto") im.read.hints = hinting::autohint;
            else if (ok) {
                error = "--hinting " + text + ": erwartet mono, none oder auto";
                return false;
            }
        } else if (importing && a == "--threshold") {
            // count fills a std::optional, so the number passes through a local one and
            // read.threshold keeps its former value when the number is refused.
            std::optional<int> threshold;
            ok = count(1, 255, threshold);
            if (ok) im.read.threshold = *threshold;
        } else if (importing && a == "--overhang") {
            ok = value(text);
            // Both words set the flag, so the last --overhang on the line wins.
            if (ok && text == "clip") im.overhang_clip = true;
            else if (ok && text == "move") im.overhang_clip = false;
            else if (ok) {
                error = "--overhang " + text + ": erwartet move oder clip";
                return false;
            }
        } else if (importing && a == "--no-embedded-bitmaps") {
            im.read.embedded_bitmaps = false;
        } else if (!a.empty() && a[0] != '-' && input.empty()) {
            input = a;
        } else {
            error = "unbekanntes Argument '" + a + "'";
            return false;
        }
        // Some branches have stored an empty text after a failed value(); that has no effect, as
        // parsing ends here.
        if (!ok) return false;
    }
    if (input.empty() || output.empty()) {
        error = input.empty() ? "die Eingabedatei fehlt" : "-o <Ausgabedatei> fehlt";
        return false;
    }
    // Checked behind the loop, so the order of the two options does not matter. Looking at im is
    // enough for export as well, since both sets receive the same values.
    if (im.charset && im.unicode) {
        error = "--charset und --unicode schliessen einander aus";
        return false;
    }
    // The main source comes first, then the fallbacks in the order given: "--fallback b.bdf a.bdf
    // --fallback c.bdf" gives a.bdf, b.bdf, c.bdf.
    im.sources = {input};
    im.sources.insert(im.sources.end(), fallbacks.begin(), fallbacks.end());
    im.output = ex.output = output;
    ex.input = input;
    // The export's format: --format, else the output's extension.
    // The writer by --format, else by the kind the output's extension names (font_kinds.h): BDF unless yaff.
    const known_font_kind* named = font_kind_named_by(output);
    // --format wins over the name: "--format bdf -o x.yaff" writes BDF. Without it, a name of no
    // known kind leaves named null, which makes yaff false.
    ex.yaff = format.empty() ? named != nullptr && std::string(named->name) == "yaff" : format == "yaff";
    return true;
}

namespace {

// The run without its exit code: true when it succeeded.
bool run_command(const std::vector<std::string>& args) {
    command cmd;
    std::string error;
    if (!parse_command_line(args, cmd, error)) {
        // Called bare, the calls are shown; a misspelt argument gets one line that names it.
        if (args.empty()) {
            report_stderr_error("%s\n", error.c_str());
            std::fputs(USAGE, stderr);
        } else {
            // The message is handed over as an argument and not as the format, because it quotes
            // the user's words, which may contain percent signs.
            report_stderr_error("%s ('expfont --help' nennt alle Befehle und Optionen)", error.c_str());
        }
        return false;
    }
    // Each case returns, and the run functions' results become the result of the whole run.
    switch (cmd.what) {
        case command::kind::help: std::fputs(USAGE, stdout); return true;
        case command::kind::version: std::printf("%s\n", VERSION); return true;
        case command::kind::import: return run_import(cmd.import);
        case command::kind::export_font: return run_export(cmd.export_font);
        case command::kind::text: return run_text(cmd.text);
    }
    // Reached only by a kind without a case above, which then counts as a failed run.
    return false;
}

}  // namespace

// Every failure ends with 1, whether the arguments were wrong or the command itself failed; --help
// and --version end with 0.
int expfont_main(const std::vector<std::string>& args) { return run_command(args) ? 0 : 1; }

}  // namespace expfont
