// yaff in and out: an EXP font exported as yaff and imported again gives the
// same bytes; a yaff written by hand after the format's rules imports with the
// dots it draws; an edited glyph changes only itself; malformed yaff is
// refused with its line; and git shows an EXP font's change as yaff rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "exp_builder.h"
#include "exp_glyphs.h"
#include "font_fixtures.h"
#include "test_support.h"

using namespace test_support;

namespace {

ProcessResult shell(const TempDir& dir, const std::string& command) {
    return run_program("/bin/sh", {"-c", command}, dir.path());
}

// An 8-bit font with what a round trip must keep: dots beyond a width, a glyph of no width but dots,
// a blank glyph with a width, reserved header bytes, a plain underline.
exp_block odd_font() {
    exp_block b(2, 10);
    b.baseline = 7;
    b.underline = 2;
    b.underline_style = 0x12;
    b.name = "Odd";
    b.widths['A'] = 9;
    b.box('A', 0, 1, 12, 6);  // reaches past its width
    b.dot(0x7F, 3, 3);         // no width, a dot
    b.widths[' '] = 4;         // blank
    b.widths[0xE9] = 16;
    b.box(0xE9, 2, 0, 3, 10);
    return b;
}

}  // namespace

TEST(ExpfontYaff, ExportThenImportGivesTheSameBytes) {
    TempDir dir;
    write_file(dir.file("golden.exp"), exp_file(golden_font()));  // 16-bit, code pages 0, 1 and 3
    std::string odd = odd_font().bytes();
    odd[0] = '\xA5';  // a reserved header byte
    write_file(dir.file("odd.exp"), odd);
    ASSERT_EQ(expfont(dir, {"import", "/usr/share/consolefonts/Lat2-Terminus16.psf.gz", "-o", "terminus.exp", "--charset",
                            "CP852"}).exit_code, 0);
    ASSERT_EQ(expfont(dir, {"import", "/usr/share/unifont/unifont.hex", "-o", "unifont.exp", "--unicode", "--range",
                            "U+0020-U+007E,U+0410-U+044F,U+2500-U+257F"}).exit_code, 0);
    struct Case { const char* font; std::vector<std::string> options; };
    const Case cases[] = {
        {"golden.exp", {}}, {"golden.exp", {"--unicode"}}, {"odd.exp", {}}, {"odd.exp", {"--charset", "ISO-8859-1"}},
        {"terminus.exp", {"--charset", "CP852"}}, {"unifont.exp", {"--unicode"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"export", c.font, "-o", "f.yaff"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        ProcessResult r = expfont(dir, args);
        ASSERT_EQ(r.exit_code, 0) << c.font << r.err;
        r = expfont(dir, {"import", "f.yaff", "-o", "back.exp"});
        ASSERT_EQ(r.exit_code, 0) << c.font << r.err;
        EXPECT_TRUE(read_file(dir.file("back.exp")) == read_file(dir.file(c.font))) << c.font;
    }
    // --format yaff and "-o -": the same text on standard output.
    ASSERT_EQ(expfont(dir, {"export", "golden.exp", "-o", "g.yaff"}).exit_code, 0);
    const ProcessResult out = expfont(dir, {"export", "--format", "yaff", "-o", "-", "golden.exp"});
    EXPECT_EQ(out.exit_code, 0);
    EXPECT_EQ(out.out, read_file(dir.file("g.yaff")));
}

TEST(ExpfontYaff, AFontWrittenByHandImportsWithTheDotsItDraws) {
    TempDir dir;
    // Code page labels through the font's encoding, a glyph with two labels, per-glyph metrics after the
    // rows and a global shift-up that adds to them, ascent and descent for the cell, comments, a property
    // whose value is on the next line, a tag that names no code.
    write_file(dir.file("hand.yaff"),
               "# A font written by hand.\n"
               "name: Hand\n"
               "notice:\n"
               "    Free to use.\n"
               "    Really.\n"
               "encoding: CP852\n"
               "ascent: 5\n"
               "descent: 2\n"
               "shift-up: -1\n"
               "\n"
               "0x41:\n"
               "latin_a:\n"
               "    .@.\n"
               "    @.@\n"
               "    @@@\n"
               "    @.@\n"
               "\n"
               "    shift-up: 1\n"
               "    right-bearing: 1\n"
               "\n"
               "# 0x92 is U+013A in CP852, 0xE5 U+0148: one glyph under two codes.\n"
               "0x92:\n"
               "229:\n"
               "    @.\n"
               "    @.\n"
               "\n"
               "    left-bearing: 1\n");
    ProcessResult r = expfont(dir, {"import", "hand.yaff", "-o", "f.exp", "--unicode"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const exp_font font = read_exp(dir.file("f.exp"));
    const exp_font_block& b = font.blocks.front();
    EXPECT_EQ(b.height(), 7);
    EXPECT_EQ(b.baseline(), 5);
    // 'A': 3 columns, advance 4, its lowest row on the baseline row (global -1 plus its own 1).
    const plain_glyph a = exp_glyph(font, 0x41);
    EXPECT_EQ(a.advance, 4);
    std::vector<std::pair<int, int>> dots = {{1, 3}, {0, 2}, {2, 2}, {0, 1}, {1, 1}, {2, 1}, {0, 0}, {2, 0}};
    expect_same_glyph({4, dots}, a, "A");
    // U+013A: one column one to the right, its lower row one below the baseline.
    expect_same_glyph({3, {{1, 0}, {1, -1}}}, exp_glyph(font, 0x13A), "U+013A");
    expect_same_glyph({3, {{1, 0}, {1, -1}}}, exp_glyph(font, 0x148), "U+0148");

    // Unicode labels alone, and a character label.
    write_file(dir.file("uni.yaff"), "u+0042:\n    @@\n    @.\n'C':\n    .@\n");
    r = expfont(dir, {"import", "uni.yaff", "-o", "u.exp", "--unicode"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const exp_font uni = read_exp(dir.file("u.exp"));
    expect_same_glyph({2, {{0, 1}, {1, 1}, {0, 0}}}, exp_glyph(uni, 0x42), "B");
    expect_same_glyph({2, {{1, 0}}}, exp_glyph(uni, 0x43), "C");

    // A glyph's properties in two blocks with a blank line between them: both count (left 1, width 2, right 3).
    write_file(dir.file("blocks.yaff"), "u+0041:\n    @.\n    @@\n\n    left-bearing: 1\n\n    right-bearing: 3\n");
    r = expfont(dir, {"import", "blocks.yaff", "-o", "b.exp", "--unicode"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    expect_same_glyph({6, {{1, 1}, {1, 0}, {2, 0}}}, exp_glyph(read_exp(dir.file("b.exp")), 0x41), "A in blocks");
}

TEST(ExpfontYaff, EditingOneGlyphChangesOnlyIt) {
    TempDir dir;
    write_file(dir.file("f.exp"), exp_file(golden_font()));
    ASSERT_EQ(expfont(dir, {"export", "f.exp", "-o", "f.yaff"}).exit_code, 0);
    std::string text = read_file(dir.file("f.yaff"));
    // The second row of code 0x0111: a dot more.
    const size_t label = text.find("\n0x0111:\n");
    ASSERT_NE(label, std::string::npos);
    const size_t second_row = text.find('\n', label + 9) + 1;
    ASSERT_EQ(text.substr(second_row, 20), "    .........@......");
    text[second_row + 4] = '@';
    write_file(dir.file("edited.yaff"), text);
    ASSERT_EQ(expfont(dir, {"import", "edited.yaff", "-o", "edited.exp"}).exit_code, 0);
    const exp_font before = read_exp(dir.file("f.exp")), after = read_exp(dir.file("edited.exp"));
    ASSERT_EQ(before.blocks.size(), after.blocks.size());
    for (size_t k = 0; k < before.blocks.size(); ++k) {
        for (int code = 0; code < 256; ++code) {
            const std::vector<uint8_t> was(before.blocks[k].glyph(code), before.blocks[k].glyph(code) + before.blocks[k].glyph_size());
            const std::vector<uint8_t> now(after.blocks[k].glyph(code), after.blocks[k].glyph(code) + after.blocks[k].glyph_size());
            const bool edited = before.blocks[k].code_page() == 1 && code == 0x11;
            EXPECT_EQ(was == now, !edited) << std::hex << before.blocks[k].code_page() << " " << code;
            if (edited) {
                EXPECT_EQ(now[2], 0x80);  // row 1, the first byte: its first column
            }
        }
        EXPECT_TRUE(std::equal(before.blocks[k].widths, before.blocks[k].widths + 256, after.blocks[k].widths));
    }
}

TEST(ExpfontYaff, MalformedYaffIsRefusedWithItsLine) {
    TempDir dir;
    struct Case { const char* what; std::string text; const char* message; };
    const Case cases[] = {
        {"ragged rows", "0x41:\n    @@.\n    @.\n", "Zeile 3: die Zeile ist 2 Punkte breit, die erste 3"},
        {"other characters", "0x41:\n    @@.\n    @x.\n", "Zeile 3: eine Zeile des Zeichens hat andere Zeichen als '.' und '@'"},
        {"label without glyph", "name: X\n0x41:\n0x42:\n    @\n0x43:\n", "Zeile 5: ein Label ohne Zeichen"},
        {"label before a property", "0x41:\nname: X\n", "Zeile 1: ein Label ohne Zeichen"},
        {"rows of other indents", "0x41:\n    @@\n   @@\n", "Zeile 3: die Zeilen des Zeichens sind verschieden eingerueckt"},
        {"an overlong slash as a label", "name: X\n'\xC0\xAF':\n    @\n", "Zeile 2, Spalte 2: kein UTF-8 (eine zu lange Form)"},
        {"a surrogate as a label", "'\xED\xA0\x80':\n    @\n", "Zeile 1, Spalte 2: kein UTF-8 (ein Surrogat, das UTF-8 nicht kennt)"},
    };
    for (const Case& c : cases) {
        write_file(dir.file("bad.yaff"), c.text);
        const ProcessResult r = expfont(dir, {"import", "bad.yaff", "-o", "out.exp"});
        EXPECT_EQ(r.exit_code, 1) << c.what;
        EXPECT_NE(r.err.find(std::string("'bad.yaff': yaff: ") + c.message), std::string::npos) << c.what << ": " << r.err;
        EXPECT_FALSE(file_exists(dir.file("out.exp"))) << c.what;
    }
}

// The README's lines make git show an EXP font's change as the yaff rows that changed, under the glyph's label.
TEST(ExpfontYaff, GitDiffShowsTheChangedRowsOnly) {
    TempDir dir;
    const std::string git = "git -c user.name=t -c user.email=t@example.com -c init.defaultBranch=main ";
    ASSERT_EQ(shell(dir, git + "init -q . && printf '*.exp diff=expfont\\n' > .gitattributes && " + git +
                             "config diff.expfont.textconv '" EXPFONT_EXE " export --format yaff -o -' && " + git +
                             "config diff.expfont.xfuncname '^[^[:space:]#][^:]*:[[:space:]]*$'")
                  .exit_code, 0);
    exp_block b;
    for (int code : {'A', 'B', 'C'}) {
        b.widths[code] = 6;
        b.box(code, 1, 1, 4, 6);
    }
    write_file(dir.file("f.exp"), b.bytes());
    ASSERT_EQ(shell(dir, git + "add . && " + git + "commit -qm font").exit_code, 0);
    b.dot('B', 0, 3);  // one dot more in B's fourth row
    write_file(dir.file("f.exp"), b.bytes());
    const ProcessResult diff = shell(dir, git + "diff --unified=0 --no-color f.exp");
    ASSERT_EQ(diff.exit_code, 0) << diff.err;
    std::vector<std::string> changed;
    size_t at = 0;
    while (at < diff.out.size()) {
        const size_t end = diff.out.find('\n', at);
        const std::string line = diff.out.substr(at, end - at);
        if (!line.empty() && (line[0] == '+' || line[0] == '-') && line.rfind("+++", 0) != 0 &&
            line.rfind("---", 0) != 0) {
            changed.push_back(line);
        }
        at = end == std::string::npos ? diff.out.size() : end + 1;
    }
    EXPECT_EQ(changed, std::vector<std::string>({"-    .@@@@...", "+    @@@@@..."})) << diff.out;
    // The hunk header names the glyph the rows belong to.
    EXPECT_NE(diff.out.find(" @@ 0x42:\n"), std::string::npos) << diff.out;

    // Bytes behind the last block, which the converters accept, never abort git diff: the glyphs show, and a
    // line names the bytes.
    ASSERT_EQ(shell(dir, git + "commit -qam dot").exit_code, 0);
    write_file(dir.file("f.exp"), b.bytes() + "abcd");
    const ProcessResult behind = shell(dir, git + "diff --unified=0 --no-color f.exp");
    ASSERT_EQ(behind.exit_code, 0) << behind.err;
    EXPECT_NE(behind.out.find("\n+# The file has 4 bytes behind its last block, which belong to no block and are not "
                              "shown.\n"),
              std::string::npos)
        << behind.out;
}

namespace {

// A glyph of n dots in a row of four columns, over one blank row: told apart by its number of dots.
std::string yaff_glyph(int n) { return "    " + std::string(size_t(n), '@') + std::string(size_t(4 - n), '.') + "\n    ....\n"; }

}  // namespace

// yaff as the bitmap-font tools write it: encodings in their own names, a character label beside a
// codepoint label, an encoding no code page matches, multi-line values (a kerning table), quoted labels.
// Each case's glyphs are told apart by their dots; a code that should hold none has no width.
TEST(ExpfontYaff, YaffAsTheFontToolsWriteIt) {
    struct expected_code {
        uint32_t code;
        int dots;  // 0: the code holds no character
    };
    struct Case {
        const char* what;
        std::string yaff;
        std::vector<std::string> options;
        std::vector<expected_code> codes;
        std::string note;  // a line standard error must hold
    };
    const Case cases[] = {
        {"latin-1", "encoding: latin-1\n\n0xE9:\n" + yaff_glyph(1), {"--unicode"}, {{0xE9, 1}}, ""},
        {"ibm-437", "encoding: ibm-437\n\n0x84:\n" + yaff_glyph(2), {"--unicode"}, {{0xE4, 2}, {0x84, 0}}, ""},
        {"oem-437", "encoding: oem-437\n\n0x81:\n" + yaff_glyph(3), {"--charset", "CP1252"}, {{0xFC, 3}}, ""},
        {"windows-1252", "encoding: windows-1252\n\n0x80:\n" + yaff_glyph(1), {"--unicode"}, {{0x20AC, 1}}, ""},
        {"windows-ansi-2.0", "encoding: windows-ansi-2.0\n\n0xC4:\n" + yaff_glyph(2), {"--unicode"}, {{0xC4, 2}}, ""},
        {"mac-roman", "encoding: mac-roman\n\n0x8A:\n" + yaff_glyph(4), {"--unicode"}, {{0xE4, 4}}, ""},
        // latin-1 is ISO 8859-1, not Windows' CP1252: its 0x80 is a control code, no euro sign.
        {"latin-1 is no CP1252", "encoding: latin-1\n\n0x80:\n" + yaff_glyph(1) + "\n0x41:\n" + yaff_glyph(2),
         {"--unicode"}, {{0x20AC, 0}, {0x80, 0}, {0x41, 2}}, ""},
        // A character label names the glyph's character ahead of the encoding (CP437's 0x15 is a control code).
        {"character label first", "encoding: cp437\n\n0x15:\nu+00A7:\n" + yaff_glyph(3) + "\n0x41:\n" + yaff_glyph(1),
         {"--charset", "CP1252"}, {{0xA7, 3}, {0x41, 1}}, ""},
        // An encoding no code page matches: the character labels give the characters ...
        {"unknown encoding, Unicode", "encoding: ibm-ugl\n\n0x41:\nu+0041:\n" + yaff_glyph(1) + "\n0x42:\n" + yaff_glyph(2) +
         "\nu+00C4:\n" + yaff_glyph(3), {"--unicode"}, {{0x41, 1}, {0x42, 0}, {0xC4, 3}},
         "Hinweis: 'f.yaff': die Codierung 'ibm-ugl' ist kein bekannter Zeichensatz; die Zeichen-Labels nennen die "
         "Zeichen, die Codes bleiben\n"},
        // ... and without a code page asked for, the codepoint labels keep their codes.
        {"unknown encoding, codes", "encoding: ibm-ugl\n\n0x41:\nu+0041:\n" + yaff_glyph(1) + "\n0x42:\n" + yaff_glyph(2),
         {}, {{0x41, 1}, {0x42, 2}}, "die Codierung 'ibm-ugl' ist kein bekannter Zeichensatz"},
        // Multi-line values, global and per glyph; kerning is left out with a note.
        {"kerning table", "name: Kerned\nnotice:\n    Line one.\n    Line two.\n\nu+0041:\n" + yaff_glyph(2) +
         "\n    right-kerning:\n        u+0056 -1\n        0x57 -0.55\n    tracking: 1\n\nu+0056:\n" + yaff_glyph(1),
         {"--unicode"}, {{0x41, 2}, {0x56, 1}},
         "Hinweis: 'f.yaff': die Unterschneidungen (Kerning) haben im EXP-Font keinen Platz und fehlen\n"},
        // A glyph's properties in blocks with blank lines between them, multi-line values on the deeper lines
        // after their keys; an encoding that is Unicode itself makes codepoint labels code points.
        {"properties apart", "encoding: unicode\n\n0x30:\n" + yaff_glyph(1) + "\n    right-bearing: -1\n\n0x33:\n" +
         yaff_glyph(2) + "\n    left-kerning:\n        0x32 -5\n\n    right-kerning:\n        0x34 -5\n\n"
         "    shift-up: 0\n\n0x34:\n" + yaff_glyph(3),
         {"--unicode"}, {{0x30, 1}, {0x33, 2}, {0x34, 3}},
         "Hinweis: 'f.yaff': die Unterschneidungen (Kerning) haben im EXP-Font keinen Platz und fehlen\n"},
        // Quoted labels: the comma, and a colon.
        {"quoted labels", "',':\n" + yaff_glyph(1) + "\n':':\n" + yaff_glyph(2) + "\n'A', 'B':\n" + yaff_glyph(3),
         {"--charset", "ISO-8859-1"}, {{0x2C, 1}, {0x3A, 2}, {0x41, 0}}, ""},
    };
    for (const Case& c : cases) {
        TempDir dir;
        write_file(dir.file("f.yaff"), c.yaff);
        std::vector<std::string> args = {"import", "f.yaff", "-o", "f.exp"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const ProcessResult r = expfont(dir, args);
        ASSERT_EQ(r.exit_code, 0) << c.what << "\n" << r.err;
        if (!c.note.empty()) {
            EXPECT_NE(r.err.find(c.note), std::string::npos) << c.what << "\n" << r.err;
        }
        const exp_font font = read_exp(dir.file("f.exp"));
        for (const expected_code& e : c.codes) {
            const plain_glyph g = exp_glyph(font, e.code);
            EXPECT_EQ(int(g.dots.size()), e.dots) << c.what << ", code " << e.code;
            EXPECT_EQ(g.advance != 0, e.dots != 0) << c.what << ", code " << e.code;
        }
    }
}
