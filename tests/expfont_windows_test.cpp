// expfont on the Windows bitmap fonts Debian ships (fonts-wine), checked
// against the same files read by FreeType driven from another program
// (freetype-py): every glyph's dots and advance, the cell and the baseline,
// the code page the font's header names, and the choice among its sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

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

    // glyphview draws the Windows font itself as expfont imports it, a size of several picked by --size.
    r = run_program(GLYPHVIEW_EXE, {WINE_FONTS + "coure.fon", "--size", "13", "-o", "c.png"}, dir.path());
    EXPECT_EQ(r.exit_code, 0) << r.err;
}

namespace {

// The code page of an FNT header's character set, as Windows defines the sets, and Python's codec for it.
struct windows_charset {
    int id;
    const char* page;
    const char* codec;
};
const windows_charset CHARSETS[] = {
    {0, "CP1252", "cp1252"},   {128, "CP932", "cp932"},   {129, "CP949", "cp949"},   {134, "CP936", "cp936"},
    {136, "CP950", "cp950"},   {161, "CP1253", "cp1253"}, {162, "CP1254", "cp1254"}, {177, "CP1255", "cp1255"},
    {178, "CP1256", "cp1256"}, {186, "CP1257", "cp1257"}, {204, "CP1251", "cp1251"}, {222, "CP874", "cp874"},
    {238, "CP1250", "cp1250"}, {255, "CP437", "cp437"},  // OEM: the PC's own code page
};

struct face_entry {
    int index, height, charset;
};

std::vector<face_entry> faces_of(const std::string& font) {
    TempDir dir;
    const ProcessResult r = run_program("/usr/bin/python3", {TOOLS_DIR "/freetype_winfnt.py", "--faces", font}, dir.path());
    EXPECT_EQ(r.exit_code, 0) << r.err;
    std::vector<face_entry> faces;
    std::istringstream in(r.out);
    std::string word;
    face_entry f{};
    while (in >> word >> f.index >> f.height >> f.charset) faces.push_back(f);
    return faces;
}

// Imports one face with --unicode (choosing it by its pixel height and, beside a face of the same height,
// its character set) and compares every glyph with FreeType's reading in Python through the code page.
void expect_face_as_freetype_reads_it(const std::string& font, const face_entry& face, bool shares_height) {
    const std::string what = font + " face " + std::to_string(face.index);
    const windows_charset* charset = nullptr;
    for (const windows_charset& c : CHARSETS)
        if (c.id == face.charset) charset = &c;
    ASSERT_NE(charset, nullptr) << what << ": character set " << face.charset;
    const rendering expected =
        read_rendering({TOOLS_DIR "/freetype_winfnt.py", font, std::to_string(face.index), charset->codec, "unicode"});
    ASSERT_GT(expected.glyphs.size(), 90u) << what;
    TempDir dir;
    std::vector<std::string> args = {"import", font, "-o", "f.exp", "--unicode", "--size", std::to_string(face.height)};
    if (shares_height) args.insert(args.end(), {"--source-charset", charset->page});
    const ProcessResult r = expfont(dir, args);
    ASSERT_EQ(r.exit_code, 0) << what << "\n" << r.err;
    const exp_font exp = read_exp(dir.file("f.exp"));
    EXPECT_EQ(exp.blocks.front().height(), face.height) << what;
    EXPECT_EQ(exp.blocks.front().height(), expected.ascent + expected.descent) << what;
    EXPECT_EQ(exp.blocks.front().baseline(), expected.ascent) << what;
    size_t characters = 0;
    for (const exp_font_block& b : exp.blocks)
        for (int code = 0; code < 256; ++code) characters += b.widths[code] != 0;
    EXPECT_EQ(characters, expected.glyphs.size()) << what;
    for (const auto& [unicode, glyph] : expected.glyphs)
        expect_same_glyph(glyph, exp_glyph(exp, unicode), what + " U+" + std::to_string(unicode));
}

}  // namespace

// Every face of every Windows font Debian ships, in Unicode: the Western, Central European, Cyrillic, Greek,
// Turkish, Hebrew, Arabic, Baltic and Thai faces and the Japanese (with the half-width katakana of its single
// bytes), Korean and Chinese ones. A glyph FreeType cannot load (the 0x9D, 0xFD or 0xFE of some) is left out.
TEST(ExpfontWindowsFonts, EveryFaceOfEveryFontInUnicode) {
    std::vector<std::string> fonts;
    for (const auto& entry : std::filesystem::directory_iterator(WINE_FONTS))
        if (entry.path().extension() == ".fon") fonts.push_back(entry.path().string());
    std::sort(fonts.begin(), fonts.end());
    ASSERT_GE(fonts.size(), 40u);
    std::set<int> charsets_seen;
    for (const std::string& font : fonts) {
        const std::vector<face_entry> faces = faces_of(font);
        for (const face_entry& face : faces) {
            const bool shares = std::count_if(faces.begin(), faces.end(),
                                              [&](const face_entry& f) { return f.height == face.height; }) > 1;
            expect_face_as_freetype_reads_it(font, face, shares);
            charsets_seen.insert(face.charset);
        }
    }
    EXPECT_EQ(charsets_seen.size(), 13u);  // every set but OEM, which the next test makes
}

// A bare FNT cut out of a .fon, as version 3.0 and rewritten as 2.0, reads like the .fon; one whose header
// names the OEM character set is read in CP437.
TEST(ExpfontWindowsFonts, BareFntOfBothVersionsAndTheOemCharacterSet) {
    TempDir dir;
    const std::string font = WINE_FONTS + "vgafix.fon";
    const auto cut = [&](const std::string& out, std::vector<std::string> extra) {
        std::vector<std::string> args = {TOOLS_DIR "/fon_extract.py", font, "0", dir.file(out)};
        args.insert(args.end(), extra.begin(), extra.end());
        const ProcessResult r = run_program("/usr/bin/python3", args, dir.path());
        ASSERT_EQ(r.exit_code, 0) << r.err;
    };
    cut("v3.fnt", {});
    cut("v2.fnt", {"--version2"});
    cut("oem.fnt", {"--charset", "255", "--version2"});
    for (const char* fnt : {"v3.fnt", "v2.fnt"}) expect_face_as_freetype_reads_it(dir.file(fnt), {0, 15, 0}, false);
    expect_face_as_freetype_reads_it(dir.file("oem.fnt"), {0, 15, 255}, false);
    // The OEM font's 0x84 is CP437's U+00E4, where CP1252 has U+201E.
    ASSERT_EQ(expfont(dir, {"import", dir.file("oem.fnt"), "-o", "o.exp", "--unicode"}).exit_code, 0);
    const exp_font oem = read_exp(dir.file("o.exp"));
    EXPECT_NE(exp_glyph(oem, 0xE4).advance, 0);
    EXPECT_EQ(exp_glyph(oem, 0x201E).advance, 0);
}

// Faces of one height with different character sets are chosen by --source-charset and refused without it;
// the sizes a refusal lists are the faces' pixel heights, which --size takes; a glyph FreeType cannot load
// is named once and left out.
TEST(ExpfontWindowsFonts, FacesOfOneHeightUnreadableGlyphsAndPixelHeights) {
    TempDir dir;
    ProcessResult r = expfont(dir, {"import", WINE_FONTS + "svgasys.fon", "-o", "f.exp", "--unicode"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("der Font hat bei 16 px mehrere Zeichensaetze (CP936, CP1252); --source-charset NAME waehlt einen"),
              std::string::npos) << r.err;
    r = expfont(dir, {"import", WINE_FONTS + "svgasys.fon", "-o", "f.exp", "--unicode", "--source-charset", "CP1253"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_FALSE(file_exists(dir.file("f.exp")));

    // jvgasys: 18 rows of pixels, 20 with its external leading.
    r = expfont(dir, {"import", WINE_FONTS + "jvgasys.fon", "-o", "f.exp", "--size", "20"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("der Font hat keine Groesse 20 px (Groessen: 18)"), std::string::npos) << r.err;

    r = expfont(dir, {"import", WINE_FONTS + "vgas1256.fon", "-o", "f.exp", "--unicode"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.err.find("Warnung: '" + WINE_FONTS + "vgas1256.fon': 4 Zeichen sind nicht lesbar"), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("und fehlen: 0x9D, 0x9E, 0xFD, 0xFE\n"), std::string::npos) << r.err;
}
