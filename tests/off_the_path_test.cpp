// Every program one step off the tested path: a missing file, a directory, an
// empty file, a foreign binary, a file of the tool chain's other kinds, a
// PNG, a truncated file, a file with bytes behind its end, an output below a
// plain file, a name of another extension. Each row gives the exit code and what standard error must say
// (the file and the true reason); a failed run writes nothing, and no input
// changes (beyond the CRC field -CRC stamps). The expected reasons come from
// reading the inputs here: their lengths and the sizes their headers imply.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "exp_builder.h"
#include "test_support.h"

namespace {

using test_support::exp_block;
using test_support::read_file;
using test_support::run_program;
using test_support::TempDir;
using test_support::write_file;

enum program { glyphwerk, inspect, crc, zeichenwandler, sumseal, glyphview, expfont_import, expfont_export };

struct program_call {
    const char* exe;
    const char* input;                   // the input's name: its kind's extension
    std::vector<std::string> args;       // "IN" stands for the input, "OUT" for the output's place
    const char* output;                  // the output's place when all is well
    std::vector<const char*> written;    // what a successful run leaves (none for the inspector)
};

const std::map<program, program_call>& calls() {
    static const std::map<program, program_call> table = {
        {glyphwerk, {GLYPHWERK_EXE, "in.exp", {"-I", "IN", "-O", "OUT", "-F", "QUIET"}, "out", {"out/in.font", "out/in.addon"}}},
        {inspect, {GLYPHWERK_EXE, "in.addon", {"-T", "IN"}, "", {}}},
        {crc, {GLYPHWERK_EXE, "in.addon", {"-CRC", "IN"}, "", {}}},
        {zeichenwandler, {ZEICHENWANDLER_EXE, "in.exp", {"-I", "IN", "-O", "OUT", "-F", "QUIET"}, "pkg", {"pkg.bpk"}}},
        {sumseal, {SUMSEAL_EXE, "in.bin", {"-input", "IN", "-output", "OUT"}, "crc.ld", {"crc.ld"}}},
        {glyphview, {GLYPHVIEW_EXE, "in.exp", {"IN", "-o", "OUT"}, "pic.png", {"pic.png"}}},
        {expfont_import, {EXPFONT_EXE, "in.exp", {"import", "IN", "-o", "OUT"}, "out.exp", {"out.exp"}}},
        {expfont_export, {EXPFONT_EXE, "in.exp", {"export", "IN", "-o", "OUT"}, "out.bdf", {"out.bdf"}}},
    };
    return table;
}

enum input_case { missing, directory, empty, foreign, other_kind, png, truncated, bytes_behind, output_below_file,
                  wrong_extension };

// The inputs of each kind, made here: an EXP font, the add-on file Glyphwerk makes of it at a fixed time,
// a firmware image, a PNG and a foreign binary.
struct inputs {
    std::string font, addon, image, png, elf;
};

inputs make_inputs() {
    inputs in;
    exp_block b;  // 1 byte x 8 rows: one block of 300 + 256 x 8 = 2348 bytes
    b.widths['A'] = 5;
    b.box('A', 0, 1, 4, 6);
    in.font = b.bytes();
    TempDir dir;
    write_file(dir.file("in.exp"), in.font);
    struct utimbuf times = {1600000000, 1600000000};
    utime(dir.file("in.exp").c_str(), &times);
    std::filesystem::create_directory(dir.file("out"));
    const auto made = run_program("/usr/bin/env", {"SOURCE_DATE_EPOCH=1700000000", GLYPHWERK_EXE, "-I", "in.exp", "-O",
                                                   "out", "-F", "QUIET"}, dir.path());
    EXPECT_EQ(made.exit_code, 0);
    in.addon = read_file(dir.file("out/in.addon"));
    in.image = std::string("\xFF\xFF\xFF\xFF", 4) + std::string(4092, '\x5A');
    in.png = std::string("\x89PNG\r\n\x1A\n", 8) + std::string(92, '\0');
    // An ELF head ('L' as bytes per row, class 2 as rows: a block of 300 + 256 x 76 x 2 = 39212 bytes) and more.
    in.elf = std::string("\x7F" "ELF\x02\x01\x01", 7) + std::string(57, '\0');
    for (size_t i = 0; in.elf.size() < 20000; ++i) in.elf += char(i * 7 + 3);
    return in;
}

std::string n(size_t v) { return std::to_string(v); }

}  // namespace

TEST(EveryProgram, OneStepOffTheTestedPath) {
    const inputs in = make_inputs();
    ASSERT_EQ(in.font.size(), 2348u);
    // The add-on file of a one-character font, read as an EXP font, is shorter than a block's head.
    const auto u8 = [](const std::string& s, size_t i) { return unsigned(uint8_t(s.at(i))); };
    ASSERT_LT(in.addon.size(), 300u);
    const std::string addon_as_exp =
        "die Datei hat " + n(in.addon.size()) + " Bytes, weniger als die 300 Bytes eines Blockkopfes";
    // The add-on file's own length from its header: 48 bytes, two names filled to words, the image filled.
    const auto fill = [](size_t v) { return (4 - v % 4) % 4; };
    const size_t image_size = u8(in.addon, 40) | u8(in.addon, 41) << 8 | u8(in.addon, 42) << 16 | u8(in.addon, 43) << 24;
    const size_t addon_size = 48 + u8(in.addon, 19) + fill(u8(in.addon, 19)) + u8(in.addon, 39) + fill(u8(in.addon, 39)) +
                              image_size + fill(image_size);
    ASSERT_EQ(addon_size, in.addon.size());
    const size_t cut_addon = addon_size - 40;  // within the image

    const std::string cut_font = "die Datei hat 1000 Bytes, der 1. von 1 Bloecken endet bei Byte 2348";
    const std::string elf_font = "die Datei hat 20000 Bytes, der 1. von 1 Bloecken endet bei Byte 39212";
    const std::string png_font = "die Datei hat 100 Bytes, weniger als die 300 Bytes eines Blockkopfes";
    const std::string font_behind = "die Datei hat 2351 Bytes, ihre Bloecke ergeben 2348 Bytes (Bloecke zu 2348 Bytes); "
                                    "3 Bytes gehoeren zu keinem Block";
    const std::string no_addon = "Warnung: 'in.addon' ist keine ganze Addon-Datei: ";
    const std::string class_0 = "die Addon-Klasse ist 0x00, nicht 0x01 (Font)";
    const std::string glyphwerk_cut = "Fehler: 'in.exp': endet vor dem Ende seines 1. Code-Page-Blocks\n";
    const std::string zeichenwandler_cut = "Fehler: 'in.exp': endet vor dem Ende seines ersten Code-Page-Blocks\n";
    const std::string as_exp = "Fehler: 'in.exp': kein Fontformat, das expfont liest (BDF, PCF, PSF, Unifont-Hex, "
                               "TrueType, OpenType, WOFF, Windows-FON/FNT, yaff, EXP); als EXP-Font gelesen: ";

    struct row {
        program p;
        input_case c;
        int exit_code;
        std::string err;  // a part of standard error
    };
    const row rows[] = {
        // Glyphwerk's conversion; a font with bytes behind it is converted, and they are named.
        {glyphwerk, missing, 2, "Fehler: 'in.exp': No such file or directory\n"},
        {glyphwerk, directory, 2, "Fehler: 'in.exp': Is a directory\n"},
        {glyphwerk, empty, 2, glyphwerk_cut},
        {glyphwerk, foreign, 2, glyphwerk_cut},
        {glyphwerk, other_kind, 2, glyphwerk_cut},
        {glyphwerk, png, 2, glyphwerk_cut},
        {glyphwerk, truncated, 2, glyphwerk_cut},
        {glyphwerk, bytes_behind, 0, "Warnung: das Fontfile 'in.exp' hat 3 Bytes hinter seinem letzten Block"},
        {glyphwerk, output_below_file, 2, "Fehler: 'plain/out': Not a directory\n"},
        // A name the converters ignore for its extension is named as such, and a line after the console's
        // error says that no file is left to open.
        {glyphwerk, wrong_extension, 2,
         "Warnung: 'in.bin' ist kein .exp-File und wird ignoriert\n"
         "\n\nFehler beim Oeffnen des Fontfiles: No such file or directory\n"
         "Fehler: kein Fontfile angegeben; -I nimmt eine Datei mit der Endung .exp\n"},
        {inspect, wrong_extension, 2,
         "Warnung: 'in.bin' ist kein .addon-File und wird ignoriert\n"
         "\n\nFehler beim Oeffnen der Addon Datei.: No such file or directory\n"
         "Fehler: keine Addon-Datei angegeben; -T und -CRC nehmen eine Datei mit der Endung .addon\n"},
        {crc, wrong_extension, 2, "Fehler: keine Addon-Datei angegeben; -T und -CRC nehmen eine Datei mit der Endung .addon\n"},
        {zeichenwandler, wrong_extension, 0,
         "Warnung: 'in.bin' ist weder .exp- noch .prn-File und wird ignoriert\n"
         "Warnung: kein Font (.exp) und kein Text (.prn) angegeben; das Paket bleibt leer\n"},
        // glyphview and expfont tell a font by its bytes, whatever its name.
        {glyphview, wrong_extension, 0, ""},
        {expfont_import, wrong_extension, 0, ""},
        // Glyphwerk -T prints every file it can read, and names one that is not one whole add-on file.
        {inspect, missing, 2, "Fehler: 'in.addon': No such file or directory\n"},
        {inspect, directory, 2, "Fehler: 'in.addon': Is a directory\n"},
        {inspect, empty, 0, no_addon + "die Datei hat 0 Bytes, weniger als die 48 Bytes des Addon-Kopfes\n"},
        {inspect, foreign, 0, no_addon + class_0},
        {inspect, other_kind, 0, no_addon + class_0},
        {inspect, png, 0, no_addon + class_0},
        {inspect, truncated, 0, no_addon + "die Datei hat " + n(cut_addon) + " Bytes, ihr Kopf ergibt " + n(addon_size)},
        {inspect, bytes_behind, 0, no_addon + "die Datei hat " + n(addon_size + 4) + " Bytes, ihr Kopf ergibt " +
                                       n(addon_size)},
        // Glyphwerk -CRC stamps all the same (other classes and hand-edited files rely on it), with the warning.
        {crc, missing, 2, "Fehler: 'in.addon': No such file or directory\n"},
        {crc, directory, 2, "Fehler: 'in.addon': Is a directory\n"},
        {crc, empty, 2, "Fehler: 'in.addon': ist kuerzer als 4 Bytes und hat kein CRC-Feld\n"},
        {crc, foreign, 0, no_addon + class_0},
        {crc, other_kind, 0, no_addon + class_0},
        {crc, png, 0, no_addon + class_0},
        {crc, truncated, 0, no_addon + "die Datei hat " + n(cut_addon) + " Bytes, ihr Kopf ergibt " + n(addon_size)},
        {crc, bytes_behind, 0, "4 Bytes stehen hinter dem Ende"},
        // Zeichenwandler: 1 for a file it cannot open or create, 2 for a rejected font.
        {zeichenwandler, missing, 1, "Fehler: 'in.exp': No such file or directory\n"},
        {zeichenwandler, directory, 1, "Fehler: 'in.exp': Is a directory\n"},
        {zeichenwandler, empty, 2, zeichenwandler_cut},
        {zeichenwandler, foreign, 2, zeichenwandler_cut},
        {zeichenwandler, other_kind, 2, zeichenwandler_cut},
        {zeichenwandler, png, 2, zeichenwandler_cut},
        {zeichenwandler, truncated, 2, zeichenwandler_cut},
        {zeichenwandler, bytes_behind, 0, "Warnung: das Fontfile 'in.exp' hat 3 Bytes hinter seinem letzten Block"},
        {zeichenwandler, output_below_file, 1, "Fehler: 'plain/pkg.bpk': Not a directory\n"},
        // sumseal: an image carries no length of its own, so bytes behind it are words like any others.
        {sumseal, missing, 1, "Fehler: 'in.bin': No such file or directory\n"},
        {sumseal, directory, 1, "Fehler: 'in.bin': Is a directory\n"},
        {sumseal, empty, 1, "Fehler: 'in.bin': die Datei ist leer; ihr fehlt das Kopfwort FF FF FF FF\n"},
        {sumseal, foreign, 1, "Fehler: 'in.bin': das erste Wort ist nicht FF FF FF FF\n"},
        {sumseal, other_kind, 1, "Fehler: 'in.bin': das erste Wort ist nicht FF FF FF FF\n"},
        {sumseal, png, 1, "Fehler: 'in.bin': das erste Wort ist nicht FF FF FF FF\n"},
        {sumseal, truncated, 1, "Fehler: 'in.bin': die Laenge ist kein Vielfaches von 4 Bytes\n"},
        {sumseal, bytes_behind, 0, ""},
        {sumseal, output_below_file, 1, "Fehler: 'plain/crc.ld': Not a directory\n"},
        // glyphview and expfont take a file as an EXP font only when its blocks fill it exactly.
        {glyphview, missing, 2, "Fehler: 'in.exp': No such file or directory\n"},
        {glyphview, directory, 2, "Fehler: 'in.exp': Is a directory\n"},
        {glyphview, empty, 2, "Fehler: 'in.exp': kein EXP-Font: die Datei hat 0 Bytes, weniger als die 300 Bytes"},
        {glyphview, foreign, 2, "Fehler: 'in.exp': kein EXP-Font: " + elf_font},
        {glyphview, other_kind, 2, "Fehler: 'in.exp': kein EXP-Font: " + addon_as_exp},
        {glyphview, png, 2, "Fehler: 'in.exp': kein EXP-Font: " + png_font},
        {glyphview, truncated, 2, "Fehler: 'in.exp': kein EXP-Font: " + cut_font},
        {glyphview, bytes_behind, 2, "Fehler: 'in.exp': kein EXP-Font: " + font_behind + " (--force zeigt ihn trotzdem)"},
        {glyphview, output_below_file, 2, "Fehler beim Schreiben von 'plain/pic.png': Not a directory\n"},
        {expfont_import, missing, 1, "Fehler: 'in.exp': No such file or directory\n"},
        {expfont_import, directory, 1, "Fehler: 'in.exp': Is a directory\n"},
        {expfont_import, empty, 1, "Fehler: 'in.exp': die Datei ist leer\n"},
        {expfont_import, foreign, 1, as_exp + elf_font},
        {expfont_import, other_kind, 1, as_exp + addon_as_exp},
        {expfont_import, png, 1, as_exp + png_font},
        {expfont_import, truncated, 1, as_exp + cut_font},
        {expfont_import, bytes_behind, 1, as_exp + font_behind},
        {expfont_import, output_below_file, 1, "Fehler beim Schreiben von 'plain/out.exp': Not a directory\n"},
        {expfont_export, missing, 1, "Fehler: 'in.exp': No such file or directory\n"},
        {expfont_export, directory, 1, "Fehler: 'in.exp': Is a directory\n"},
        {expfont_export, empty, 1, "Fehler: 'in.exp': kein EXP-Font: die Datei hat 0 Bytes, weniger als die 300 Bytes"},
        {expfont_export, foreign, 1, "Fehler: 'in.exp': kein EXP-Font: " + elf_font},
        {expfont_export, other_kind, 1, "Fehler: 'in.exp': kein EXP-Font: " + addon_as_exp},
        {expfont_export, png, 1, "Fehler: 'in.exp': kein EXP-Font: " + png_font},
        {expfont_export, truncated, 1, "Fehler: 'in.exp': kein EXP-Font: " + cut_font},
        // An export shows what the converters take (git diff's textconv), and names the bytes behind.
        {expfont_export, bytes_behind, 0,
         "Warnung: 'in.exp': 3 Bytes hinter dem letzten Block gehoeren zu keinem Block und fehlen im Export\n"},
        {expfont_export, output_below_file, 1, "Fehler beim Schreiben von 'plain/out.bdf': Not a directory\n"},
    };

    for (const row& r : rows) {
        const program_call& call = calls().at(r.p);
        const std::string input = r.c == wrong_extension ? "in.bin" : call.input;
        const std::string kind = std::string(call.input).substr(std::string(call.input).find('.') + 1);
        const std::string& own = kind == "exp" ? in.font : kind == "addon" ? in.addon : in.image;
        const std::string what = std::string(call.exe).substr(std::string(call.exe).rfind('/') + 1) + " " +
                                 call.args[0] + ", case " + std::to_string(int(r.c));
        TempDir dir;
        std::string bytes;
        switch (r.c) {
            case missing: break;
            case directory: std::filesystem::create_directory(dir.file(input)); break;
            case empty: bytes = ""; break;
            case foreign: bytes = in.elf; break;
            case other_kind: bytes = kind == "exp" ? in.addon : in.font; break;
            case png: bytes = in.png; break;
            case truncated: bytes = own.substr(0, kind == "exp" ? 1000 : kind == "addon" ? cut_addon : 2002); break;
            case bytes_behind: bytes = own + (kind == "exp" ? "abc" : "abcd"); break;
            case output_below_file:
            case wrong_extension: bytes = own; break;
        }
        if (r.c != missing && r.c != directory) write_file(dir.file(input), bytes);
        write_file(dir.file("plain"), std::string("a plain file"));
        std::filesystem::create_directory(dir.file("out"));
        std::vector<std::string> args;
        for (const std::string& a : call.args) {
            args.push_back(a == "IN" ? input
                           : a == "OUT" ? (r.c == output_below_file ? "plain/" : "") + std::string(call.output)
                                        : a);
        }
        const auto run = run_program(call.exe, args, dir.path());
        EXPECT_EQ(run.exit_code, r.exit_code) << what << "\n" << run.out << run.err;
        EXPECT_NE(run.err.find(r.err), std::string::npos) << what << "\nstandard error:\n" << run.err;

        // The input as it was (the CRC field aside), and nothing written by a failed run.
        if (r.c != missing && r.c != directory) {
            const std::string after = read_file(dir.file(input));
            const size_t kept = r.p == crc ? 4 : 0;
            EXPECT_EQ(after.size(), bytes.size()) << what;
            if (after.size() >= kept && bytes.size() >= kept) {
                EXPECT_TRUE(after.substr(kept) == bytes.substr(kept)) << what;
            }
        }
        EXPECT_EQ(read_file(dir.file("plain")), "a plain file") << what;
        std::set<std::string> present;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir.path()))
            present.insert(std::filesystem::relative(e.path(), dir.path()).string());
        std::set<std::string> expected = {"plain", "out"};
        if (r.c != missing) expected.insert(input);
        if (r.exit_code == 0) expected.insert(call.written.begin(), call.written.end());
        // sumseal leaves its linker script empty after a header or length error, so no old CRC can be linked.
        const bool empty_script = r.p == sumseal && r.exit_code != 0 && r.c != missing && r.c != directory &&
                                  r.c != output_below_file;
        if (empty_script) {
            expected.insert("crc.ld");
            EXPECT_EQ(read_file(dir.file("crc.ld")), "") << what;
        }
        EXPECT_EQ(present, expected) << what;
    }
}
