// expfont on outline fonts that Debian ships, checked against FreeType driven
// by another program (freetype-py) at the same size and load flags: dots,
// advances and the place of every glyph against the baseline.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "exp_font.h"
#include "exp_glyphs.h"
#include "freetype_reading.h"
#include "independent_fonts.h"
#include "test_support.h"

using namespace test_support;

namespace {

const std::string DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::string DEJAVU_MONO = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
const std::string UNIFONT = "/usr/share/unifont/unifont.hex";

// The independent rendering of an outline font at a pixel size.
rendering render(const std::string& font, int px, const std::string& hinting, int threshold,
                 const std::vector<uint32_t>& codes) {
    std::vector<std::string> args = {TOOLS_DIR "/freetype_render.py", font, std::to_string(px), hinting,
                                     std::to_string(threshold)};
    for (uint32_t c : codes) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%X", c);
        args.push_back(hex);
    }
    return read_rendering(args);
}

std::vector<uint32_t> latin1() {
    std::vector<uint32_t> codes;
    for (uint32_t c = 0x20; c < 0x100; ++c)
        if (c < 0x7F || c >= 0xA0) codes.push_back(c);
    return codes;
}

// How an import places a glyph. Clipped: every dot at FreeType's place; dots
// left of the pen, above or below the cell are cut off. Fitted (the default):
// the glyph moves by the least amount until its dots lie within its advance,
// or, when they are wider, the width becomes theirs with the first dot in
// column 0; only rows outside the cell are cut.
enum class overhang { fitted, clipped };

void expect_same_glyphs(const rendering& expected, const exp_font& exp, const std::string& what,
                        overhang mode = overhang::clipped) {
    const exp_font_block& first = exp.blocks.front();
    const int baseline = first.baseline(), height = first.height();
    for (const auto& [code, glyph] : expected.glyphs) {
        plain_glyph inside = glyph;
        if (mode == overhang::fitted && !glyph.dots.empty()) {
            const auto [low, high] = std::minmax_element(glyph.dots.begin(), glyph.dots.end());
            const int from = low->first, to = high->first + 1;
            int shift = 0;
            if (to - from > glyph.advance) {
                inside.advance = to - from;
                shift = -from;
            } else if (from < 0) {
                shift = -from;
            } else if (to > glyph.advance) {
                shift = glyph.advance - to;
            }
            for (auto& d : inside.dots) d.first += shift;
        }
        inside.dots.erase(std::remove_if(inside.dots.begin(), inside.dots.end(),
                                         [&](const std::pair<int, int>& d) {
                                             return d.first < 0 || d.second >= baseline || d.second < baseline - height;
                                         }),
                          inside.dots.end());
        plain_glyph actual = exp_glyph(exp, code);
        std::sort(inside.dots.begin(), inside.dots.end());
        std::sort(actual.dots.begin(), actual.dots.end());
        EXPECT_EQ(inside.advance, actual.advance) << what << " U+" << std::hex << code;
        EXPECT_EQ(inside.dots, actual.dots) << what << " U+" << std::hex << code;
    }
}

}  // namespace

TEST(ExpfontOutline, GlyphsAgreeWithFreeTypeInAnotherProgram) {
    struct Case { std::string font; int px; const char* hinting; int threshold; };
    const Case cases[] = {
        {DEJAVU, 16, "mono", 0}, {DEJAVU, 24, "mono", 0}, {DEJAVU, 48, "mono", 0},
        {DEJAVU, 16, "none", 0}, {DEJAVU, 20, "auto", 0}, {DEJAVU, 18, "mono", 128},
        {DEJAVU_MONO, 14, "mono", 0},
    };
    for (const Case& c : cases) {
        const std::string what = c.font + " " + std::to_string(c.px) + " " + c.hinting + " " + std::to_string(c.threshold);
        TempDir dir;
        std::vector<std::string> args = {"import", c.font, "-o", "f.exp", "--size", std::to_string(c.px), "--hinting",
                                         c.hinting};
        if (c.threshold) {
            args.push_back("--threshold");
            args.push_back(std::to_string(c.threshold));
        }
        const rendering expected = render(c.font, c.px, c.hinting, c.threshold, latin1());
        ASSERT_EQ(expected.glyphs.size(), 191u) << what;
        for (const overhang mode : {overhang::fitted, overhang::clipped}) {
            std::vector<std::string> with_mode = args;
            if (mode == overhang::clipped) with_mode.insert(with_mode.end(), {"--overhang", "clip"});
            const ProcessResult r = expfont(dir, with_mode);
            ASSERT_EQ(r.exit_code, 0) << what << r.err;
            const exp_font exp = read_exp(dir.file("f.exp"));
            // The cell: ascent + descent of the size's metrics, the baseline at the ascent.
            EXPECT_EQ(exp.blocks[0].height(), expected.ascent + expected.descent) << what;
            EXPECT_EQ(exp.blocks[0].baseline(), expected.ascent) << what;
            expect_same_glyphs(expected, exp, what + (mode == overhang::clipped ? " clip" : ""), mode);
        }
    }
}

TEST(ExpfontOutline, FitFindsTheLargestSizeForTheCell) {
    for (const int height : {12, 16, 24, 32}) {
        TempDir dir;
        const ProcessResult r = expfont(dir, {"import", DEJAVU, "-o", "f.exp", "--fit", "--height", std::to_string(height)});
        ASSERT_EQ(r.exit_code, 0) << r.err;
        const size_t at = r.out.find(" px mit --fit");
        ASSERT_NE(at, std::string::npos) << r.out;
        const int px = std::stoi(r.out.substr(r.out.rfind(' ', at - 1) + 1));
        // At that size every glyph fits the rows, one pixel larger they do not.
        for (const int size : {px, px + 1}) {
            const rendering g = render(DEJAVU, size, "mono", 0, latin1());
            int above = 0, below = 0;
            for (const auto& entry : g.glyphs)
                for (const auto& d : entry.second.dots) {
                    above = std::max(above, d.second + 1);
                    below = std::max(below, -d.second);
                }
            if (size == px) EXPECT_LE(above + below, height) << height;
            else EXPECT_GT(above + below, height) << height;
        }
        const exp_font exp = read_exp(dir.file("f.exp"));
        EXPECT_EQ(exp.blocks[0].height(), height);
        EXPECT_EQ(r.err.find("oberhalb"), std::string::npos);
        // No dot left the cell at the top or the bottom.
        const rendering at_px = render(DEJAVU, px, "mono", 0, latin1());
        expect_same_glyphs(at_px, exp, "fit " + std::to_string(height), overhang::fitted);
    }
    // With a baseline given, the rows above and below are bounded apart.
    TempDir dir;
    const ProcessResult r = expfont(dir, {"import", DEJAVU, "-o", "f.exp", "--fit", "--height", "20", "--baseline", "18"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const exp_font exp = read_exp(dir.file("f.exp"));
    EXPECT_EQ(exp.blocks[0].baseline(), 18);

    // A bold face's hooks (J, Y) reach left of the pen: cut they make --strict fail, moved none is lost.
    const std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    const std::vector<std::string> strict = {"import", bold, "-o", "b.exp", "--fit", "--height", "20", "--strict",
                                             "--range", "U+0020-U+007E"};
    EXPECT_EQ(expfont(dir, strict).exit_code, 0);
    std::vector<std::string> clipped = strict;
    clipped.insert(clipped.end(), {"--overhang", "clip"});
    const ProcessResult cut = expfont(dir, clipped);
    EXPECT_EQ(cut.exit_code, 1);
    EXPECT_NE(cut.err.find("Fehler: Zeichen 0x004A (U+004A)"), std::string::npos) << cut.err;
}

TEST(ExpfontOutline, FallbacksSupplyWhatTheSourcesBeforeLack) {
    TempDir dir;
    const ProcessResult r = expfont(dir, {"import", DEJAVU, "-o", "f.exp", "--size", "16", "--unicode", "--range",
                                          "U+0041-U+0042,U+4E00-U+4E01", "--fallback", UNIFONT, "--report", "f.txt"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.out, "f.exp: 4 Zeichen, 2 Bloecke, Hoehe 19, 15 Zeilen ueber der Grundlinie, Name \"DejaVu Sans 16\"\n"
                     "  2 aus " + DEJAVU + " (TrueType)\n  2 aus " + UNIFONT + " (Unifont-Hex)\n");
    EXPECT_EQ(read_file(dir.file("f.txt")),
              "# Code Zeichen Quelle Breite abgeschnitten [verschoben Spalten | verbreitert]\n"
              "0x0041 U+0041 " + DEJAVU + " 11 0\n"
              "0x0042 U+0042 " + DEJAVU + " 11 0\n"
              "0x4E00 U+4E00 " + UNIFONT + " 16 0\n"
              "0x4E01 U+4E01 " + UNIFONT + " 16 0\n");
    // The same source and options give the same bytes.
    ASSERT_EQ(expfont(dir, {"import", DEJAVU, "-o", "g.exp", "--size", "16", "--unicode", "--range",
                            "U+0041-U+0042,U+4E00-U+4E01", "--fallback", UNIFONT}).exit_code, 0);
    EXPECT_TRUE(read_file(dir.file("f.exp")) == read_file(dir.file("g.exp")));
}

TEST(ExpfontOutline, BadOutlineInputIsReportedWithoutOutput) {
    TempDir dir;
    const std::string ttf = read_file(DEJAVU);
    write_file(dir.file("cut.ttf"), ttf.substr(0, 2000));
    write_file(dir.file("garbage.ttf"), std::string("\0\1\0\0", 4) + std::string(5000, '\x5A'));
    // A font whose character maps are all of a kind FreeType does not map, and
    // whose glyphs have no names to build a Unicode map from: no Unicode map.
    std::string mac = ttf;
    auto u16 = [&](size_t at) { return size_t(uint8_t(mac[at])) << 8 | uint8_t(mac[at + 1]); };
    auto u32 = [&](size_t at) { return u16(at) << 16 | u16(at + 2); };
    for (size_t t = 0; t < u16(4); ++t) {
        const size_t table = u32(12 + 16 * t + 8);
        if (mac.compare(12 + 16 * t, 4, "post") == 0) mac.replace(table, 4, std::string("\0\3\0\0", 4));
        if (mac.compare(12 + 16 * t, 4, "cmap") != 0) continue;
        for (size_t k = 0; k < u16(table + 2); ++k) {
            const size_t record = table + 4 + 8 * k;
            mac.replace(record, 4, std::string("\0\1\0\x20", 4));  // Macintosh, encoding 32
        }
    }
    write_file(dir.file("mac.ttf"), mac);
    struct Case { std::vector<std::string> args; const char* message; };
    const Case cases[] = {
        {{"cut.ttf", "--size", "16"}, "'cut.ttf': TrueType: FreeType liest die Datei nicht"},
        {{"garbage.ttf", "--size", "16"}, "'garbage.ttf': TrueType: FreeType liest die Datei nicht"},
        {{"mac.ttf", "--size", "16"}, "'mac.ttf': TrueType: der Font hat keine Unicode-Zeichentabelle"},
        {{DEJAVU}, "ein Umrissfont braucht --size PX (die Pixelgroesse)"},
        {{DEJAVU, "--size", "0"}, "--size 0: erlaubt sind 1 bis 1000"},
        {{DEJAVU, "--size", "10000"}, "--size 10000: erlaubt sind 1 bis 1000"},
        {{DEJAVU, "--size", "300"}, "Hoehe 350 Zeilen: eine EXP-Zelle hat 1 bis 255 Zeilen"},
        {{DEJAVU, "--fit"}, "--fit braucht --height H"},
        {{DEJAVU, "--fit", "--height", "2"}, "bei keiner Pixelgroesse passen die Zeichen in 2 Zeilen"},
        {{DEJAVU, "--size", "16", "--hinting", "light"}, "--hinting light: erwartet mono, none oder auto"},
        {{DEJAVU, "--size", "16", "--threshold", "0"}, "--threshold 0: erlaubt sind 1 bis 255"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"import", c.args[0], "-o", "out.exp"};
        args.insert(args.end(), c.args.begin() + 1, c.args.end());
        const ProcessResult r = expfont(dir, args);
        EXPECT_EQ(r.exit_code, 1) << c.message << " " << r.out;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.message << ": " << r.err;
        EXPECT_FALSE(file_exists(dir.file("out.exp"))) << c.message;
    }
}

// A bitmap-only TrueType font whose only character map is Unicode (fonts-wine's Fixedsys) imports with
// --charset like any Unicode source: CP437's letters and box drawing come from their Unicode characters.
TEST(ExpfontOutline, BitmapOnlyTrueTypeWithAUnicodeMapTakesACodePage) {
    const std::string font = "/usr/share/wine/fonts/fixedsys.ttf";
    // CP437's 0x84, 0x9B and 0xE1 by Python's codec are U+00E4, U+00A2 and U+00DF.
    const std::vector<uint32_t> codes = {0x41, 0x84, 0x9B, 0xE1};
    const rendering expected = render(font, 15, "mono", 0, {0x41, 0xE4, 0xA2, 0xDF});
    ASSERT_EQ(expected.glyphs.size(), 4u);
    TempDir dir;
    const ProcessResult r = expfont(dir, {"import", font, "--charset", "CP437", "-o", "f.exp"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const exp_font exp = read_exp(dir.file("f.exp"));
    EXPECT_EQ(exp.blocks.front().baseline(), expected.ascent);
    const uint32_t unicode[] = {0x41, 0xE4, 0xA2, 0xDF};
    for (size_t i = 0; i < codes.size(); ++i)
        expect_same_glyph(expected.glyphs.at(unicode[i]), exp_glyph(exp, codes[i]), "code " + std::to_string(codes[i]));
}
