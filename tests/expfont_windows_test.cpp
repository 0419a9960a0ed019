// expfont on the Windows bitmap fonts Debian ships (fonts-wine), checked
// against the same files read by FreeType driven from another program
// (freetype-py): every glyph's dots and advance, the cell and the baseline,
// the code page the font's header names, and the choice among its sizes.
#include <gtest/gtest.h>

#include <algorithm>

#include "exp_font.h"
#include "exp_glyphs.h"
#include "freetype_reading.h"
#include "test_support.h"

using namespace test_support;

namespace {

const std::string WINE_FONTS = "/usr/share/wine/fonts/";

rendering read_windows_face(const std::string& font, int face, const std::string& codec) {
    return read_rendering({TOOLS_DIR "/freetype_winfnt.py", font, std::to_string(face), codec});
}

}  // namespace

TEST(ExpfontWindowsFonts, GlyphsAgreeWithFreeTypeInAnotherProgram) {
    struct Case {
        const char* file;
        int face;      // the face of the size asked for
        int size;      // --size, 0 for none
        const char* charset;  // the font's code page (its header's character set), and Python's codec for it
        const char* codec;
    };
    const Case cases[] = {
        {"coure.fon", 0, 0, "CP1252", "cp1252"},    // Courier
        {"sserife.fon", 0, 13, "CP1252", "cp1252"},  // MS Sans Serif in three sizes
        {"sserife.fon", 1, 16, "CP1252", "cp1252"},
        {"sserife.fon", 2, 20, "CP1252", "cp1252"},
        {"courer.fon", 0, 0, "CP1251", "cp1251"},   // Cyrillic
        {"coureg.fon", 0, 0, "CP1253", "cp1253"},   // Greek
        {"sserifee.fon", 1, 16, "CP1250", "cp1250"},  // Central European
    };
    for (const Case& c : cases) {
        const std::string font = WINE_FONTS + c.file, what = std::string(c.file) + " " + std::to_string(c.size);
        const rendering expected = read_windows_face(font, c.face, c.codec);
        ASSERT_GT(expected.glyphs.size(), 150u) << what;
        TempDir dir;
        // The EXP font in the font's own code page: each code holds the glyph of the same code.
        std::vector<std::string> args = {"import", font, "-o", "f.exp", "--charset", c.charset};
        if (c.size != 0) args.insert(args.end(), {"--size", std::to_string(c.size)});
        const ProcessResult r = expfont(dir, args);
        ASSERT_EQ(r.exit_code, 0) << what << r.err;
        const exp_font exp = read_exp(dir.file("f.exp"));
        ASSERT_EQ(exp.blocks.size(), 1u) << what;
        const exp_font_block& block = exp.blocks[0];
        EXPECT_EQ(block.height(), expected.ascent + expected.descent) << what;
        EXPECT_EQ(block.baseline(), expected.ascent) << what;
        size_t characters = 0;
        for (int code = 0; code < 256; ++code) characters += block.widths[code] != 0;
        EXPECT_EQ(characters, expected.glyphs.size()) << what;
        for (const auto& [code, glyph] : expected.glyphs) {
            plain_glyph inside = glyph;  // the glyphs lie within their advance and the cell
            expect_same_glyph(inside, exp_glyph(exp, code), what + " code " + std::to_string(code));
        }
    }
}

TEST(ExpfontWindowsFonts, SizesAndCodePages) {
    TempDir dir;
    // Several sizes: one is chosen by its pixel height, none without --size.
    ProcessResult r = expfont(dir, {"import", WINE_FONTS + "sserife.fon", "-o", "f.exp"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("der Font hat mehrere Groessen (13, 16, 20); --size PX waehlt eine"), std::string::npos) << r.err;
    r = expfont(dir, {"import", WINE_FONTS + "sserife.fon", "-o", "f.exp", "--size", "14"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("der Font hat keine Groesse 14 px (Groessen: 13, 16, 20)"), std::string::npos) << r.err;
    EXPECT_FALSE(file_exists(dir.file("f.exp")));

    // The Cyrillic Courier's code 0xC0 is its CP1251 character U+0410; --source-charset names another code page.
    const rendering native = read_windows_face(WINE_FONTS + "courer.fon", 0, "cp1251");
    ASSERT_TRUE(native.glyphs.count(0xC0));
    r = expfont(dir, {"import", WINE_FONTS + "courer.fon", "-o", "u.exp", "--unicode"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    expect_same_glyph(native.glyphs.at(0xC0), exp_glyph(read_exp(dir.file("u.exp")), 0x410), "U+0410");
    r = expfont(dir, {"import", WINE_FONTS + "courer.fon", "-o", "w.exp", "--unicode", "--source-charset", "CP1252"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const exp_font overridden = read_exp(dir.file("w.exp"));
    expect_same_glyph(native.glyphs.at(0xC0), exp_glyph(overridden, 0xC0), "U+00C0 through CP1252");
    EXPECT_EQ(exp_glyph(overridden, 0x410).advance, 0);

    // glyphview draws the EXP font expfont makes, and says so of the Windows font itself.
    r = run_program(GLYPHVIEW_EXE, {WINE_FONTS + "coure.fon"}, dir.path());
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.err.find("ein Windows-Font; 'expfont import' macht einen EXP-Font daraus"), std::string::npos) << r.err;
}
