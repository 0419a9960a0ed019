// expfont on real fonts that Debian ships, checked against independent
// readings of the same files; exact round trips through BDF and PCF; what a
// bad source or option gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <cstring>

#include "exp_builder.h"
#include "exp_font.h"
#include "font_fixtures.h"
#include "exp_glyphs.h"
#include "independent_fonts.h"
#include "test_support.h"

using namespace test_support;

namespace {

const std::string MISC = "/usr/share/fonts/X11/misc/";

// Unicode's control codes, which no import takes.
bool is_control(uint32_t code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }
const std::string CONSOLE = "/usr/share/consolefonts/";
const std::string UNIFONT = "/usr/share/unifont/unifont.hex";

ProcessResult shell(const TempDir& dir, const std::string& command) {
    return run_program("/bin/sh", {"-c", command}, dir.path());
}

std::string hex_line(uint32_t code) {
    std::ifstream in(UNIFONT);
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%04X:", code);
    std::string line;
    while (std::getline(in, line))
        if (line.compare(0, 5, prefix) == 0) return line;
    return "";
}

}  // namespace

TEST(ExpfontImport, PcfFontsAgreeWithPcf2bdf) {
    struct Case { const char* font; std::vector<std::string> options; };
    const Case cases[] = {
        {"6x13-ISO8859-1.pcf.gz", {}},
        {"9x15-ISO8859-2.pcf.gz", {"--charset", "ISO-8859-2"}},
        {"7x13-KOI8-R.pcf.gz", {"--charset", "KOI8-R"}},
        {"10x20-ISO8859-1.pcf.gz", {"--charset", "ISO-8859-1", "--name", "Zehn"}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        ASSERT_EQ(shell(dir, "gzip -dc " + MISC + c.font + " > f.pcf && pcf2bdf -o f.bdf f.pcf").exit_code, 0);
        const plain_font bdf = parse_bdf_text(read_file(dir.file("f.bdf")));
        std::vector<std::string> args = {"import", MISC + c.font, "-o", "f.exp"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const ProcessResult r = expfont(dir, args);
        ASSERT_EQ(r.exit_code, 0) << c.font << r.err;
        const exp_font exp = read_exp(dir.file("f.exp"));
        ASSERT_EQ(exp.blocks.size(), 1u);
        EXPECT_EQ(exp.blocks[0].height(), bdf.ascent + bdf.descent) << c.font;
        EXPECT_EQ(exp.blocks[0].baseline(), bdf.ascent) << c.font;
        int compared = 0;
        for (uint32_t code = 0; code < 256; ++code) {
            const auto it = bdf.glyphs.find(code);
            if (code < 0x20 || it == bdf.glyphs.end()) {
                EXPECT_EQ(exp.blocks[0].widths[code], 0) << c.font << " code " << code;
                continue;
            }
            expect_same_glyph(it->second, exp_glyph(exp, code), std::string(c.font) + " code " + std::to_string(code));
            ++compared;
        }
        EXPECT_GT(compared, 180) << c.font;
    }
}

// X11's CJK fonts hold their sets' GL codes. With --unicode each character stands where the set puts it: the
// character's EUC code (Python's codecs; iconv's EUC-TW for CNS 11643, which Python lacks) less the set's prefix
// and 0x8080 is the font's code of its glyph, read from pcf2bdf's BDF. Without options the codes stay; with
// --charset EUC-JP a JIS X 0208 glyph stands at its EUC code.
TEST(ExpfontImport, X11CjkFontsReadTheirGlCodesAsTheSetsCharacters) {
    struct Case { const char* font; const char* codec; const char* prefix; const char* characters; };
    const Case cases[] = {
        {"jiskan16.pcf.gz", "euc_jp", "", "日本語漢字"},          // JIS X 0208
        {"jksp16.pcf.gz", "euc_jp", "8f", "丂丄丅丌丒"},          // JIS X 0212
        {"K12-2004-1.pcf.gz", "euc_jis_2004", "", "日本語俱"},    // JIS X 0213, plane 1
        {"K12-2000-2.pcf.gz", "euc_jisx0213", "8f", "丂丒乚"},    // JIS X 0213, plane 2
        {"hanglg16.pcf.gz", "euc_kr", "", "한국어"},              // KS C 5601
        {"gb16fs.pcf.gz", "gb2312", "", "中文汉字"},              // GB 2312
        {"cns1-16.pcf.gz", "iconv:EUC-TW", "", "中文字"},         // CNS 11643, plane 1
        {"cns2-16.pcf.gz", "iconv:EUC-TW", "8ea2", "乂乜"},       // CNS 11643, plane 2
    };
    for (const Case& c : cases) {
        TempDir dir;
        write_file(dir.file("chars.txt"), c.characters);
        const std::string codec = c.codec;
        // One line per character: its code point and its EUC code, in hex.
        write_file(dir.file("encode.py"),
                   "import subprocess, sys\n"
                   "codec = sys.argv[1]\n"
                   "for ch in open('chars.txt', encoding='utf-8').read():\n"
                   "    if codec.startswith('iconv:'):\n"
                   "        euc = subprocess.run(['iconv', '-f', 'UTF-8', '-t', codec[6:]], input=ch.encode(),\n"
                   "                             capture_output=True, check=True).stdout\n"
                   "    else:\n"
                   "        euc = ch.encode(codec)\n"
                   "    print('%x' % ord(ch), euc.hex())\n");
        const std::string encode = "python3 encode.py " + codec;
        const ProcessResult codes = shell(dir, encode);
        ASSERT_EQ(codes.exit_code, 0) << c.font << codes.err;
        ASSERT_EQ(shell(dir, "gzip -dc " + MISC + c.font + " > f.pcf && pcf2bdf -o f.bdf f.pcf").exit_code, 0) << c.font;
        const plain_font bdf = parse_bdf_text(read_file(dir.file("f.bdf")));
        ASSERT_EQ(expfont(dir, {"import", MISC + c.font, "-o", "u.exp", "--unicode"}).exit_code, 0) << c.font;
        ASSERT_EQ(expfont(dir, {"import", MISC + c.font, "-o", "n.exp"}).exit_code, 0) << c.font;
        const exp_font unicode = read_exp(dir.file("u.exp")), native = read_exp(dir.file("n.exp"));
        int compared = 0;
        std::istringstream lines(codes.out);
        for (std::string point, euc; lines >> point >> euc;) {
            ASSERT_EQ(euc.compare(0, std::strlen(c.prefix), c.prefix), 0) << c.font << " " << point << " " << euc;
            const uint32_t gl = uint32_t(std::stoul(euc.substr(std::strlen(c.prefix)), nullptr, 16)) & 0x7F7F;
            const uint32_t u = uint32_t(std::stoul(point, nullptr, 16));
            const auto glyph = bdf.glyphs.find(gl);
            ASSERT_NE(glyph, bdf.glyphs.end()) << c.font << " has no glyph at 0x" << std::hex << gl;
            expect_same_glyph(glyph->second, exp_glyph(unicode, u), std::string(c.font) + " U+" + point);
            expect_same_glyph(glyph->second, exp_glyph(native, gl), std::string(c.font) + " code " + euc);
            ++compared;
        }
        EXPECT_EQ(compared, int(std::count_if(c.characters, c.characters + std::strlen(c.characters),
                                               [](char b) { return (static_cast<unsigned char>(b) & 0xC0) != 0x80; })))
            << c.font;
    }
    TempDir dir;
    // JIS X 0213's plane 2 holds characters beyond U+FFFF, which a 16-bit EXP font has no code for: a note
    // counts them (Python's codec reads each of the font's codes behind the single shift 0x8F).
    ASSERT_EQ(shell(dir, "gzip -dc " + MISC + "K12-2000-2.pcf.gz > k.pcf && pcf2bdf -o k.bdf k.pcf").exit_code, 0);
    write_file(dir.file("beyond.py"),
               "import re\nfound = []\n"
               "for m in re.finditer(r'^ENCODING (\\d+)', open('k.bdf').read(), re.M):\n"
               "    c = int(m.group(1))\n"
               "    try:\n        ch = bytes([0x8F, (c >> 8) | 0x80, (c & 0xFF) | 0x80]).decode('euc_jisx0213')\n"
               "    except UnicodeDecodeError:\n        continue\n"
               "    if len(ch) == 1 and ord(ch) > 0xFFFF:\n        found.append(ord(ch))\n"
               "print('%d U+%04X' % (len(found), min(found)))\n");
    const ProcessResult beyond = shell(dir, "python3 beyond.py");
    ASSERT_EQ(beyond.exit_code, 0) << beyond.err;
    const std::string count = beyond.out.substr(0, beyond.out.find(' '));
    const std::string first = beyond.out.substr(beyond.out.find(' ') + 1, beyond.out.find('\n') - beyond.out.find(' ') - 1);
    const ProcessResult plane2 = expfont(dir, {"import", MISC + "K12-2000-2.pcf.gz", "-o", "p.exp", "--unicode"});
    EXPECT_EQ(plane2.err, "Hinweis: " + count + " Zeichen (erstes " + first + ") liegen jenseits von U+FFFF; ein "
                          "16-Bit-EXP-Font hat fuer sie keinen Code, sie fehlen\n");
    // guob16 holds GB 8565's additions beside GB 2312: codes GB 2312 has no character for, named in a note
    // (those Python's codec cannot read as EUC-CN).
    ASSERT_EQ(shell(dir, "gzip -dc " + MISC + "guob16.pcf.gz > g.pcf && pcf2bdf -o g.bdf g.pcf").exit_code, 0);
    write_file(dir.file("none.py"),
               "import re\nnone = []\n"
               "for m in re.finditer(r'^ENCODING (\\d+)', open('g.bdf').read(), re.M):\n"
               "    c = int(m.group(1))\n"
               "    try:\n        bytes([(c >> 8) | 0x80, (c & 0xFF) | 0x80]).decode('gb2312')\n"
               "    except UnicodeDecodeError:\n        none.append(c)\n"
               "none.sort()\nprint('%d Zeichen haben in GB_2312-GL kein Zeichen und fehlen: %s, ...' % "
               "(len(none), ', '.join('0x%04X' % c for c in none[:10])))\n");
    const ProcessResult none = shell(dir, "python3 none.py");
    ASSERT_EQ(none.exit_code, 0) << none.err;
    const ProcessResult gb8565 = expfont(dir, {"import", MISC + "guob16.pcf.gz", "-o", "g.exp", "--unicode"});
    EXPECT_EQ(gb8565.err, "Hinweis: '" + MISC + "guob16.pcf.gz': " + none.out);
    ASSERT_EQ(shell(dir, "gzip -dc " + MISC + "jiskan16.pcf.gz > f.pcf && pcf2bdf -o f.bdf f.pcf").exit_code, 0);
    const plain_font bdf = parse_bdf_text(read_file(dir.file("f.bdf")));
    ASSERT_EQ(expfont(dir, {"import", MISC + "jiskan16.pcf.gz", "-o", "e.exp", "--charset", "EUC-JP"}).exit_code, 0);
    // 日 is EUC-JP C6 FC, JIS X 0208 0x467C.
    expect_same_glyph(bdf.glyphs.at(0x467C), exp_glyph(read_exp(dir.file("e.exp")), 0xC6FC), "EUC-JP 0xC6FC");
}

// xfonts-intl-asian's VISCII fonts name their registry VISCII1-1 (visc16) or VISCII1.1-1 (visc18): both are
// VISCII, whose byte 0x02 is U+1EB2 and 0xC1 U+00C1 (Python's codecs have no VISCII: Unicode's table).
TEST(ExpfontImport, VisciiFontsOfBothRegistryNames) {
    for (const char* font : {"visc16-etl.pcf.gz", "visc18-etl.pcf.gz"}) {
        TempDir dir;
        ASSERT_EQ(shell(dir, std::string("gzip -dc ") + MISC + font + " > f.pcf && pcf2bdf -o f.bdf f.pcf").exit_code, 0);
        const plain_font bdf = parse_bdf_text(read_file(dir.file("f.bdf")));
        const ProcessResult r = expfont(dir, {"import", MISC + font, "-o", "u.exp", "--unicode"});
        ASSERT_EQ(r.exit_code, 0) << font << r.err;
        const exp_font exp = read_exp(dir.file("u.exp"));
        expect_same_glyph(bdf.glyphs.at(0x02), exp_glyph(exp, 0x1EB2), std::string(font) + " 0x02");
        expect_same_glyph(bdf.glyphs.at(0xC1), exp_glyph(exp, 0x00C1), std::string(font) + " 0xC1");
    }
}

// What expfont says of a wide font is what each converter does with it. A character that advances 127 dots
// fills a cell of 128 dots (16 bytes a row): Glyphwerk warns of the cell, Zeichenwandler takes the font (its
// widest character is 127 dots). One that advances 128 dots is too wide for Zeichenwandler, which refuses it.
TEST(ExpfontImport, WideFontsAreNamedByEachConvertersRule) {
    for (const int advance : {127, 128}) {
        TempDir dir;
        write_file(dir.file("wide.bdf"),
                   "STARTFONT 2.1\nFONT -x-Wide-Medium-R-Normal--2-20-75-75-P-50-ISO8859-1\nSIZE 2 75 75\n"
                   "FONTBOUNDINGBOX 128 2 0 0\nSTARTPROPERTIES 4\nFONT_ASCENT 2\nFONT_DESCENT 0\n"
                   "CHARSET_REGISTRY \"ISO8859\"\nCHARSET_ENCODING \"1\"\nENDPROPERTIES\nCHARS 1\n"
                   "STARTCHAR A\nENCODING 65\nSWIDTH 500 0\nDWIDTH " + std::to_string(advance) + " 0\nBBX 8 2 0 0\n"
                   "BITMAP\nFF\nFF\nENDCHAR\nENDFONT\n");
        const ProcessResult r = expfont(dir, {"import", "wide.bdf", "-o", "wide.exp", "--range", "U+0041-U+0041"});
        ASSERT_EQ(r.exit_code, 0) << r.err;
        const std::string cell = "Warnung: Zellen bis 128 Punkte breit; Glyphwerk warnt bei Zellen ueber 127 Punkten und "
                                 "setzt den Font trotzdem um\n";
        const std::string refused = "Warnung: 1 Zeichen des ersten Blocks (erstes 0x0041) sind breiter als 127 Punkte; "
                                    "Zeichenwandler nimmt den Font nicht\n";
        EXPECT_EQ(r.err, advance == 127 ? cell : refused + cell) << advance;
        const ProcessResult packed = run_program(ZEICHENWANDLER_EXE, {"-I", "wide.exp", "-O", "paket", "-F", "QUIET"},
                                                 dir.path());
        EXPECT_EQ(packed.exit_code, advance == 127 ? 0 : 2) << advance << packed.err;
    }
}

TEST(ExpfontImport, CodePagesPlaceEachCharacterAtItsCode) {
    // The KOI8-R font as Unicode and as CP1251: its byte 0xE2 is U+0411, which
    // CP1251 codes as 0xC1; its byte 0xC1 is U+0430, CP1251 0xE0.
    TempDir dir;
    ASSERT_EQ(shell(dir, "gzip -dc " + MISC + "7x13-KOI8-R.pcf.gz > f.pcf && pcf2bdf -o f.bdf f.pcf").exit_code, 0);
    const plain_font koi8 = parse_bdf_text(read_file(dir.file("f.bdf")));
    ASSERT_EQ(expfont(dir, {"import", MISC + "7x13-KOI8-R.pcf.gz", "-o", "u.exp", "--unicode"}).exit_code, 0);
    ASSERT_EQ(expfont(dir, {"import", MISC + "7x13-KOI8-R.pcf.gz", "-o", "w.exp", "--charset", "CP1251"}).exit_code, 0);
    const exp_font unicode = read_exp(dir.file("u.exp")), cp1251 = read_exp(dir.file("w.exp"));
    expect_same_glyph(koi8.glyphs.at(0xE2), exp_glyph(unicode, 0x0411), "U+0411");
    expect_same_glyph(koi8.glyphs.at(0xC1), exp_glyph(unicode, 0x0430), "U+0430");
    expect_same_glyph(koi8.glyphs.at(0xE2), exp_glyph(cp1251, 0xC1), "CP1251 0xC1");
    expect_same_glyph(koi8.glyphs.at(0xC1), exp_glyph(cp1251, 0xE0), "CP1251 0xE0");
    // Unicode: one block per code page that holds a character, ascending.
    std::vector<int> pages;
    for (const exp_font_block& b : unicode.blocks) pages.push_back(b.code_page());
    EXPECT_EQ(pages, (std::vector<int>{0x00, 0x04, 0x22, 0x23, 0x25}));
    EXPECT_EQ(unicode.blocks[0].blocks_after(), pages.size() - 1);
}

TEST(ExpfontImport, UnifontHexAgreesWithItsLines) {
    TempDir dir;
    const ProcessResult r = expfont(dir, {"import", UNIFONT, "-o", "u.exp", "--unicode", "--range",
                                          "U+0020-U+00AC,U+00AE-U+00FF,U+4E00-U+4E0F,U+AC00"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    // U+007F to U+009F are control codes (Unifont draws them as boxes): never taken.
    EXPECT_EQ(r.out, "u.exp: 207 Zeichen, 3 Bloecke, Hoehe 16, 14 Zeilen ueber der Grundlinie, Name \"Unifont 16\"\n  207 aus " +
                         UNIFONT + " (Unifont-Hex)\n");
    const exp_font exp = read_exp(dir.file("u.exp"));
    ASSERT_EQ(exp.blocks.size(), 3u);
    const int pages[] = {0x00, 0x4E, 0xAC}, widths[] = {1, 2, 2};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(exp.blocks[size_t(i)].code_page(), pages[i]);
        EXPECT_EQ(exp.blocks[size_t(i)].byte_width(), widths[i]);
        EXPECT_EQ(exp.blocks[size_t(i)].height(), 16);
    }
    EXPECT_EQ(exp.blocks[0].blocks_after(), 2);
    for (uint32_t code : {0x41u, 0x67u, 0xE9u, 0xFFu, 0x4E00u, 0x4E0Fu, 0xAC00u})
        expect_same_glyph(parse_hex_line(hex_line(code)), exp_glyph(exp, code), "U+" + std::to_string(code));

    // A double-byte code page: EUC-KR codes U+AC00 as B0 A1.
    ASSERT_EQ(expfont(dir, {"import", UNIFONT, "-o", "k.exp", "--charset", "EUC-KR", "--range", "U+0041,U+AC00"}).exit_code, 0);
    const exp_font euc = read_exp(dir.file("k.exp"));
    ASSERT_EQ(euc.blocks.size(), 2u);
    EXPECT_EQ(euc.blocks[1].code_page(), 0xB0);
    expect_same_glyph(parse_hex_line(hex_line(0xAC00)), exp_glyph(euc, 0xB0A1), "EUC-KR B0A1");
    expect_same_glyph(parse_hex_line(hex_line(0x41)), exp_glyph(euc, 0x41), "EUC-KR 41");
}

// The whole Basic Multilingual Plane of Unifont, with a report: every character
// of the file but the control codes and surrogates lands at its code point.
TEST(ExpfontImport, AllOfUnifontsPlaneLandsAtItsCodePoints) {
    TempDir dir;
    const ProcessResult r = expfont(dir, {"import", UNIFONT, "-o", "u.exp", "--unicode", "--report", "r.txt"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const exp_font exp = read_exp(dir.file("u.exp"));
    std::ifstream in(UNIFONT);
    std::string line;
    size_t expected = 0;
    while (std::getline(in, line)) {
        const uint32_t code = uint32_t(std::stoul(line.substr(0, line.find(':')), nullptr, 16));
        if (code > 0xFFFF || code < 0x20 || (code >= 0x7F && code <= 0x9F) || (code >= 0xD800 && code <= 0xDFFF))
            continue;
        ++expected;
        expect_same_glyph(parse_hex_line(line), exp_glyph(exp, code), line.substr(0, 4));
    }
    EXPECT_GT(expected, 50000u);
    EXPECT_EQ(r.out.substr(0, r.out.find(' ', 7)), "u.exp: " + std::to_string(expected));
    // The report: a line per character placed, after its head.
    const std::string report = test_support::read_file(dir.file("r.txt"));
    size_t lines = 0;
    for (size_t at = report.find("\n0x"); at != std::string::npos; at = report.find("\n0x", at + 1)) ++lines;
    EXPECT_EQ(lines, expected);
}

TEST(ExpfontImport, PsfFontsAgreeWithTheirUnicodeTables) {
    struct Case { const char* font; std::vector<std::string> options; uint32_t check[4]; };
    const Case cases[] = {
        {"Lat2-Terminus16.psf.gz", {"--charset", "ISO-8859-2"}, {'A', 'g', 0xA3, 0xBE}},        // PSF 1
        {"Uni3-Terminus20x10.psf.gz", {"--unicode", "--range", "U+0020-U+04FF"}, {'A', 'g', 0x0416, 0x00E9}},  // PSF 2, 10 wide
    };
    for (const Case& c : cases) {
        TempDir dir;
        ASSERT_EQ(shell(dir, "gzip -dc " + CONSOLE + c.font + " > f.psf").exit_code, 0);
        const std::string psf = read_file(dir.file("f.psf"));
        // The baseline: the bottom row of 'H'.
        const plain_font probe = parse_psf(psf, 0);
        int lowest = 0;
        for (const auto& d : probe.glyphs.at('H').dots) lowest = std::min(lowest, d.second);
        const plain_font font = parse_psf(psf, -lowest);
        std::vector<std::string> args = {"import", CONSOLE + c.font, "-o", "f.exp"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const ProcessResult r = expfont(dir, args);
        ASSERT_EQ(r.exit_code, 0) << r.err;
        const exp_font exp = read_exp(dir.file("f.exp"));
        EXPECT_EQ(exp.blocks[0].baseline(), font.ascent) << c.font;
        EXPECT_EQ(exp.blocks[0].height(), font.ascent + font.descent) << c.font;
        for (const uint32_t u : c.check) {
            const uint32_t code = c.options[0] == "--unicode" ? u : u == 0xA3 ? 0xA3 : u == 0xBE ? 0xBE : u;
            const uint32_t unicode = c.options[0] == "--unicode" ? u : u == 0xA3 ? 0x0141 : u == 0xBE ? 0x017E : u;
            expect_same_glyph(font.glyphs.at(unicode), exp_glyph(exp, code), std::string(c.font) + " " + std::to_string(u));
        }
    }
}

// A PSF 2 table's entry that is only a sequence (e and a combining acute: FE 65 CC 81 FF) names no code point
// of its own: its glyph never lands on plain U+0065. Broken UTF-8 in the table refuses the font.
TEST(ExpfontImport, PsfSequencesNameNoCodePoint) {
    auto psf2 = [](const std::string& table) {
        std::string f("\x72\xB5\x4A\x86", 4);
        for (uint32_t v : {0u, 32u, 1u, 2u, 8u, 8u, 8u}) f += std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
        f += std::string(8, '\x80') + std::string(8, '\xC0');  // glyph 0: one dot a row, glyph 1: two
        return f + table;
    };
    TempDir dir;
    write_file(dir.file("s.psf"), psf2(std::string("A\xFF\xFE" "e\xCC\x81\xFF", 7)));
    ProcessResult r = expfont(dir, {"import", "s.psf", "-o", "s.exp", "--unicode"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const exp_font font = read_exp(dir.file("s.exp"));
    EXPECT_EQ(exp_glyph(font, 'A').dots.size(), 8u);
    EXPECT_EQ(exp_glyph(font, 'e').advance, 0);
    EXPECT_EQ(exp_glyph(font, 'e').dots.size(), 0u);

    write_file(dir.file("b.psf"), psf2(std::string("\xC1\x81\xFF\xFF", 4)));  // an overlong 'A'
    r = expfont(dir, {"import", "b.psf", "-o", "b.exp", "--unicode"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("kein UTF-8 in der Unicode-Tabelle bei Zeichen 0"), std::string::npos) << r.err;
    EXPECT_FALSE(file_exists(dir.file("b.exp")));
}

// A BDF whose comments come before STARTFONT (console-cyrillic's vga.bdf) is a BDF: the same EXP font as
// without them.
TEST(ExpfontImport, CommentsBeforeStartfontAreABdf) {
    TempDir dir;
    ASSERT_EQ(shell(dir, "pcf2bdf -o plain.bdf " + MISC + "6x13-ISO8859-1.pcf.gz").exit_code, 0);
    write_file(dir.file("commented.bdf"), "COMMENT made for the VGA\n\nCOMMENT second line\n" + read_file(dir.file("plain.bdf")));
    for (const char* name : {"plain", "commented"}) {
        const ProcessResult r = expfont(dir, {"import", std::string(name) + ".bdf", "-o", std::string(name) + ".exp"});
        ASSERT_EQ(r.exit_code, 0) << name << ": " << r.err;
    }
    EXPECT_TRUE(read_file(dir.file("plain.exp")) == read_file(dir.file("commented.exp")));
}

// A BDF with vertical metrics (METRICSSET 2; a character's SWIDTH1, DWIDTH1, VVECTOR), which FreeType's driver
// refuses, imports by its horizontal metrics: the same EXP font as the font without the vertical lines. A font
// of vertical metrics alone is refused with its character named; a broken BDF says what it lacks.
TEST(ExpfontImport, BdfWithVerticalMetricsImportsByItsHorizontalOnes) {
    const std::string head = "STARTFONT 2.1\nFONT -x-Tall-Medium-R-Normal--8-80-72-72-C-80-ISO10646-1\nSIZE 8 72 72\n"
                             "FONTBOUNDINGBOX 8 8 0 -1\n";
    const std::string properties = "STARTPROPERTIES 2\nCHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\n"
                                   "ENDPROPERTIES\nCHARS 1\nSTARTCHAR A\nENCODING 65\nSWIDTH 1000 0\n";
    const std::string bitmap = "BITMAP \n18\n24\n42\n7E\n42\n42\n00\n00\nENDCHAR\nENDFONT\n";
    const std::string vertical = "SWIDTH1 0 -1000\nDWIDTH1 0 -8\nVVECTOR 4 7\n";
    TempDir plain, tall;
    write_file(plain.file("f.bdf"), head + properties + "DWIDTH 8 0\nBBX 8 8 0 -1\n" + bitmap);
    write_file(tall.file("f.bdf"), head + "METRICSSET 2\n" + properties + "DWIDTH 8 0\nBBX 8 8 0 -1\n" + vertical + bitmap);
    for (TempDir* dir : {&plain, &tall}) {
        const ProcessResult r = expfont(*dir, {"import", "f.bdf", "-o", "f.exp", "--range", "U+0041"});
        ASSERT_EQ(r.exit_code, 0) << r.err;
    }
    EXPECT_TRUE(read_file(plain.file("f.exp")) == read_file(tall.file("f.exp")));
    EXPECT_EQ(exp_glyph(read_exp(tall.file("f.exp")), 'A').dots.size(), 16u);  // 2+2+2+6+2+2

    write_file(tall.file("v.bdf"), head + "METRICSSET 1\n" + properties + "BBX 8 8 0 -1\n" + vertical + bitmap);
    ProcessResult r = expfont(tall, {"import", "v.bdf", "-o", "v.exp"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, "Fehler: 'v.bdf': BDF: Zeile 11: das Zeichen 'A' hat nur senkrechte Metriken (METRICSSET 1, kein "
                     "DWIDTH); ein EXP-Font braucht die waagrechten\n");
    write_file(tall.file("b.bdf"), "STARTFONT 2.1\nFONT x\nSIZE 8 72 72\nCHARS 1\nSTARTCHAR A\nENDFONT\n");
    r = expfont(tall, {"import", "b.bdf", "-o", "b.exp"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, "Fehler: 'b.bdf': BDF: FreeType liest die Datei nicht: der BDF-Datei fehlt FONTBOUNDINGBOX "
                     "(FreeType-Fehler 0xB3)\n");
}

TEST(ExpfontImport, GlyphsArePlacedAgainstThePenAndTheBaseline) {
    // Ascent 5, descent 2: 'A' hangs one row below the baseline and starts one
    // column right of the pen; 'B' pokes out left of the pen and above the cell.
    const std::string bdf =
        "STARTFONT 2.1\nFONT -x-Hand-Medium-R-Normal--7-70-75-75-P-50-ISO10646-1\nSIZE 7 75 75\n"
        "FONTBOUNDINGBOX 8 8 -1 -2\nSTARTPROPERTIES 7\nFAMILY_NAME \"Hand\"\nPIXEL_SIZE 7\nFONT_ASCENT 5\n"
        "FONT_DESCENT 2\nCHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\nUNDERLINE_POSITION 2\nENDPROPERTIES\n"
        "CHARS 2\n"
        "STARTCHAR A\nENCODING 65\nSWIDTH 500 0\nDWIDTH 5 0\nBBX 3 4 1 -1\nBITMAP\n40\nA0\nE0\nA0\nENDCHAR\n"
        "STARTCHAR B\nENCODING 66\nSWIDTH 500 0\nDWIDTH 3 0\nBBX 2 2 -1 4\nBITMAP\nC0\nC0\nENDCHAR\nENDFONT\n";
    TempDir dir;
    write_file(dir.file("hand.bdf"), bdf);
    // --overhang clip: every glyph at its bearing, dots left of the pen cut off; the cell grows by the row
    // 'B' reaches above the ascent.
    ProcessResult r = expfont(dir, {"import", "hand.bdf", "-o", "h.exp", "--range", "U+0041-U+0042", "--overhang", "clip"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err, "Warnung: Zeichen 0x0042 (U+0042): 2 Punkte ausserhalb der Zelle abgeschnitten\n"
                     "Hinweis: die Zelle hat 1 Zeilen mehr als Ascent und Descent der Quelle (1 oben, 0 unten), damit "
                     "alle Punkte von 1 Zeichen hineinpassen\n");
    const exp_font exp = read_exp(dir.file("h.exp"));
    const exp_font_block& b = exp.blocks[0];
    EXPECT_EQ(b.height(), 8);
    EXPECT_EQ(b.baseline(), 6);
    EXPECT_EQ(b.header[EXP_FNT_UNDERLINE], 1);  // the underline's top row 2 below the baseline
    EXPECT_EQ(b.header[EXP_FNT_UNDERLINE_STYLE], 0x11);
    EXPECT_EQ(b.name(), "Hand 7");
    EXPECT_EQ(b.byte_width(), 1);
    EXPECT_EQ(b.widths['A'], 5);
    EXPECT_EQ(std::vector<uint8_t>(b.glyph('A'), b.glyph('A') + 8),
              (std::vector<uint8_t>{0, 0, 0, 0x20, 0x50, 0x70, 0x50, 0}));
    // 'B': of its 4 dots the two right of the pen stay.
    EXPECT_EQ(std::vector<uint8_t>(b.glyph('B'), b.glyph('B') + 8), (std::vector<uint8_t>{0x80, 0x80, 0, 0, 0, 0, 0, 0}));

    // The cell asked for is kept, and --strict refuses what it cuts.
    r = expfont(dir, {"import", "hand.bdf", "-o", "s.exp", "--strict", "--range", "U+0041-U+0042", "--height", "7",
                      "--baseline", "5"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("Fehler: Zeichen 0x0042"), std::string::npos) << r.err;
    EXPECT_FALSE(file_exists(dir.file("s.exp")));

    // A taller cell with the baseline lower keeps every dot; --monospace widens all to 5.
    r = expfont(dir, {"import", "hand.bdf", "-o", "t.exp", "--range", "U+0041-U+0042", "--height", "9", "--baseline", "7", "--monospace",
                      "--name", "Hand gross", "--overhang", "clip"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err, "Warnung: Zeichen 0x0042 (U+0042): 2 Punkte ausserhalb der Zelle abgeschnitten\n");
    const exp_font tall = read_exp(dir.file("t.exp"));
    EXPECT_EQ(tall.blocks[0].widths['B'], 5);
    EXPECT_EQ(tall.blocks[0].name(), "Hand gross");
    EXPECT_EQ(std::vector<uint8_t>(tall.blocks[0].glyph('A'), tall.blocks[0].glyph('A') + 9),
              (std::vector<uint8_t>{0, 0, 0, 0, 0x20, 0x50, 0x70, 0x50, 0}));

    // By default 'B' moves one column right, so that its dots left of the pen stay, and the cell grows by
    // the row above: every dot stays. The summary counts the move and the report names it.
    r = expfont(dir, {"import", "hand.bdf", "-o", "m.exp", "--range", "U+0041-U+0042", "--report", "m.txt"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err, "Hinweis: die Zelle hat 1 Zeilen mehr als Ascent und Descent der Quelle (1 oben, 0 unten), damit "
                     "alle Punkte von 1 Zeichen hineinpassen\n");
    EXPECT_NE(r.out.find("\n  1 Zeichen verschoben, 0 verbreitert: alle Punkte liegen in ihrer Breite\n"),
              std::string::npos) << r.out;
    EXPECT_EQ(read_file(dir.file("m.txt")), "# Code Zeichen Quelle Breite abgeschnitten [verschoben Spalten | verbreitert]\n"
                                            "0x0041 U+0041 hand.bdf 5 0\n0x0042 U+0042 hand.bdf 3 0 verschoben +1\n");
    const exp_font moved = read_exp(dir.file("m.exp"));
    EXPECT_EQ(moved.blocks[0].widths['B'], 3);
    EXPECT_EQ(std::vector<uint8_t>(moved.blocks[0].glyph('B'), moved.blocks[0].glyph('B') + 8),
              (std::vector<uint8_t>{0xC0, 0xC0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(std::equal(moved.blocks[0].glyph('A'), moved.blocks[0].glyph('A') + 8, b.glyph('A')));
}

TEST(ExpfontImport, DotsBeyondTheWidthMoveOrWidenTheGlyph) {
    // Columns from the pen: 'L' has its dots at -2..0 (advance 4: moves right 2), 'R' at 3..5 (advance 4:
    // moves left 2), 'W' at -1..5 (advance 3: widened to 7, its first dot in column 0), 'i' inside.
    const std::string bdf =
        "STARTFONT 2.1\nFONT -x-Over-Medium-R-Normal--4-40-75-75-P-40-ISO10646-1\nSIZE 4 75 75\n"
        "FONTBOUNDINGBOX 8 4 -2 0\nSTARTPROPERTIES 4\nFONT_ASCENT 4\nFONT_DESCENT 0\nCHARSET_REGISTRY \"ISO10646\"\n"
        "CHARSET_ENCODING \"1\"\nENDPROPERTIES\nCHARS 4\n"
        "STARTCHAR L\nENCODING 76\nDWIDTH 4 0\nBBX 3 1 -2 0\nBITMAP\nE0\nENDCHAR\n"
        "STARTCHAR R\nENCODING 82\nDWIDTH 4 0\nBBX 3 1 3 0\nBITMAP\nA0\nENDCHAR\n"
        "STARTCHAR W\nENCODING 87\nDWIDTH 3 0\nBBX 7 1 -1 1\nBITMAP\n82\nENDCHAR\n"
        "STARTCHAR i\nENCODING 105\nDWIDTH 3 0\nBBX 1 2 1 0\nBITMAP\n80\n80\nENDCHAR\nENDFONT\n";
    TempDir dir;
    write_file(dir.file("over.bdf"), bdf);
    ProcessResult r = expfont(dir, {"import", "over.bdf", "-o", "o.exp", "--range", "U+004C,U+0052,U+0057,U+0069",
                                    "--report", "o.txt"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err, "");  // no dot lost
    EXPECT_NE(r.out.find("\n  2 Zeichen verschoben, 1 verbreitert: alle Punkte liegen in ihrer Breite\n"), std::string::npos)
        << r.out;
    EXPECT_EQ(read_file(dir.file("o.txt")), "# Code Zeichen Quelle Breite abgeschnitten [verschoben Spalten | verbreitert]\n"
                                            "0x004C U+004C over.bdf 4 0 verschoben +2\n"
                                            "0x0052 U+0052 over.bdf 4 0 verschoben -2\n"
                                            "0x0057 U+0057 over.bdf 7 0 verbreitert\n"
                                            "0x0069 U+0069 over.bdf 3 0\n");
    const exp_font_block b = read_exp(dir.file("o.exp")).blocks[0];
    EXPECT_EQ(b.byte_width(), 1);  // the widest character is 7
    struct Row { int code, width, row; uint8_t dots; };
    for (const Row& c : {Row{'L', 4, 3, 0xE0}, Row{'R', 4, 3, 0x50}, Row{'W', 7, 2, 0x82}, Row{'i', 3, 2, 0x40}}) {
        EXPECT_EQ(b.widths[c.code], c.width) << char(c.code);
        EXPECT_EQ(b.glyph(c.code)[c.row], c.dots) << char(c.code);
    }
    // --monospace: one width that holds the widest character's dots, so none widens.
    r = expfont(dir, {"import", "over.bdf", "-o", "mono.exp", "--monospace", "--range", "U+004C,U+0052,U+0057,U+0069"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const exp_font_block mono = read_exp(dir.file("mono.exp")).blocks[0];
    for (int code : {'L', 'R', 'W', 'i'}) EXPECT_EQ(mono.widths[code], 7) << char(code);
    EXPECT_EQ(mono.glyph('R')[3], 0x14);  // R's dots at 3..5 fit the width of 7 where they are
    // --overhang clip cuts L's dots left of the pen and keeps R's and W's beyond the width in the cell.
    r = expfont(dir, {"import", "over.bdf", "-o", "clip.exp", "--overhang", "clip", "--range", "U+004C,U+0052,U+0057,U+0069"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err, "Warnung: Zeichen 0x004C (U+004C): 2 Punkte ausserhalb der Zelle abgeschnitten\n"
                     "Warnung: Zeichen 0x0057 (U+0057): 1 Punkte ausserhalb der Zelle abgeschnitten\n");
    const exp_font_block clip = read_exp(dir.file("clip.exp")).blocks[0];
    EXPECT_EQ(clip.widths['W'], 3);
    EXPECT_EQ(clip.glyph('L')[3], 0x80);
    EXPECT_EQ(clip.glyph('R')[3], 0x14);
}

TEST(ExpfontImport, KeepTextRangesAndMissingCharacters) {
    TempDir dir;
    write_file(dir.file("gruss.txt"), std::string("Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC \xEA\xB0\x80\n"));
    ProcessResult r = expfont(dir, {"import", MISC + "6x13.pcf.gz", "-o", "u.exp", "--unicode", "--keep-text", "gruss.txt"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err, "Warnung: 1 Zeichen fehlen in den Quellen: U+AC00\n");
    const exp_font u = read_exp(dir.file("u.exp"));
    ASSERT_EQ(u.blocks.size(), 2u);
    std::string kept;
    for (int c = 0; c < 256; ++c)
        if (u.blocks[0].widths[c]) kept += char(c);
    EXPECT_EQ(kept, " Ger\xDF\xFC");
    EXPECT_EQ(u.blocks[1].code_page(), 0x20);
    EXPECT_EQ(u.blocks[1].widths[0xAC], 6);

    r = expfont(dir, {"import", MISC + "6x13.pcf.gz", "-o", "s.exp", "--unicode", "--keep-text", "gruss.txt", "--strict"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_FALSE(file_exists(dir.file("s.exp")));

    // 8-bit: the text's bytes are codes of the code page (CP850: 0x81 is u-umlaut); its line end and tab are
    // control codes, which no font draws and none misses.
    write_file(dir.file("t.prn"), std::string("\x81" "ber\t\r\n", 7));
    r = expfont(dir, {"import", MISC + "6x13.pcf.gz", "-o", "c.exp", "--charset", "CP850", "--keep-text", "t.prn"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const exp_font c = read_exp(dir.file("c.exp"));
    int count = 0;
    for (int code = 0; code < 256; ++code) count += c.blocks[0].widths[code] != 0;
    EXPECT_EQ(count, 4);
    expect_same_glyph(exp_glyph(u, 0xFC), exp_glyph(c, 0x81), "u-umlaut");
    EXPECT_EQ(r.err, "");
    // A UTF-8 text for an 8-bit font: its bytes are still taken as codes, with a warning.
    r = expfont(dir, {"import", MISC + "6x13.pcf.gz", "-o", "c.exp", "--charset", "CP850", "--keep-text", "gruss.txt"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.err.find("Warnung: der Text 'gruss.txt' sieht nach UTF-8 aus; ein 8-Bit-Font nimmt seine Bytes als "
                         "Codes (in den Zeichensatz umwandeln mit: expfont text 'gruss.txt' -o <Text.prn> --charset "
                         "NAME)\n"),
              std::string::npos) << r.err;

    // An EXP source keeps its own codes: the text's bytes are those codes, and its line end (below 0x20, a
    // control code where the codes name no code page) asks for no glyph, so --strict finds nothing missing.
    exp_block two;
    for (const char ch : {'A', 'B'}) {
        two.widths[uint8_t(ch)] = 6;
        two.box(uint8_t(ch), 1, 1, 4, 5);
    }
    write_file(dir.file("two.exp"), two.bytes());
    write_file(dir.file("ab.prn"), "AB\r\n");
    r = expfont(dir, {"import", "two.exp", "-o", "ab.exp", "--keep-text", "ab.prn", "--strict"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const exp_font ab = read_exp(dir.file("ab.exp"));
    std::string codes;
    for (int code = 0; code < 256; ++code)
        if (ab.blocks[0].widths[code]) codes += char(code);
    EXPECT_EQ(codes, "AB");

    // Ranges: ISO-8859-1 cut to the digits.
    r = expfont(dir, {"import", MISC + "6x13.pcf.gz", "-o", "d.exp", "--range", "U+0030-U+0039"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, 18), "d.exp: 10 Zeichen,");
}

TEST(ExpfontRoundTrip, ExportThenImportGivesTheSameBytes) {
    std::vector<std::pair<std::string, std::string>> fonts;  // name, EXP bytes
    {
        exp_block b;  // 8-bit, a few shapes, underline style 1 with a position
        b.underline = 2;
        b.underline_style = 0x12;
        b.widths['A'] = 6;
        b.box('A', 1, 1, 4, 6);
        b.widths[' '] = 4;
        b.widths[7] = 5;  // a control code with a character
        b.box(7, 0, 0, 2, 2);
        fonts.emplace_back("small", b.bytes());
    }
    fonts.emplace_back("golden 16-bit with gaps", exp_file(golden_font()));
    {
        exp_block wide(3, 9);  // cells wider than the characters need, odd header bytes
        wide.widths['x'] = 5;
        wide.box('x', 0, 2, 5, 5);
        wide.box('x', 20, 0, 3, 9);  // dots far beyond the width
        wide.widths['y'] = 200;      // a width beyond the cell
        std::string bytes = wide.bytes();
        for (int i : {0, 1, 7, 8, 9}) bytes[size_t(i)] = char(0xA0 + i);
        bytes[12 + 20] = 'Z';  // bytes after the name's terminator
        fonts.emplace_back("wide cells", bytes);
    }
    {
        std::vector<exp_block> blocks(3, exp_block(1, 8));  // an empty block between two
        blocks[0].blocks_after = 2;
        blocks[0].widths['a'] = 7;
        blocks[0].box('a', 1, 1, 5, 5);
        blocks[1].code_page = 5;
        blocks[2].code_page = 0x9F;
        blocks[2].widths[0] = 8;
        blocks[2].box(0, 0, 7, 8, 1);
        fonts.emplace_back("empty block", exp_file(blocks));
    }
    {
        exp_block r(2, 12);  // random widths and dots, and a baseline below the cell
        const std::vector<uint8_t> noise = random_bytes(r.glyphs.size() + 256, 7);
        std::copy(noise.begin(), noise.begin() + ptrdiff_t(r.glyphs.size()), r.glyphs.begin());
        for (int c = 0; c < 256; ++c) r.widths[c] = noise[r.glyphs.size() + size_t(c)] % 3 == 0 ? 0 : noise[r.glyphs.size() + size_t(c)] % 17;
        r.baseline = 14;
        fonts.emplace_back("random", r.bytes());
    }
    for (const auto& [name, bytes] : fonts) {
        TempDir dir;
        write_file(dir.file("f.exp"), bytes);
        struct Way { std::vector<std::string> export_options; bool through_pcf; };
        const Way ways[] = {{{}, false}, {{}, true}, {{"--unicode"}, false}, {{"--charset", "CP437"}, true}};
        for (const Way& w : ways) {
            if (w.export_options.size() == 2 && bytes[EXP_FNT_BLOCKS] != 0) continue;  // an 8-bit code page
            std::vector<std::string> args = {"export", "f.exp", "-o", "f.bdf"};
            args.insert(args.end(), w.export_options.begin(), w.export_options.end());
            ProcessResult r = expfont(dir, args);
            ASSERT_EQ(r.exit_code, 0) << name << r.err;
            std::string source = "f.bdf";
            if (w.through_pcf) {
                ASSERT_EQ(shell(dir, "bdftopcf -o f.pcf f.bdf").exit_code, 0) << name;
                source = "f.pcf";
            }
            r = expfont(dir, {"import", source, "-o", "back.exp"});
            ASSERT_EQ(r.exit_code, 0) << name << " " << source << r.err;
            EXPECT_TRUE(read_file(dir.file("back.exp")) == bytes)
                << name << " through " << source << (w.export_options.empty() ? "" : " " + w.export_options[0]);
        }
    }
}

// BDF and yaff carry the EXP header bytes under one key convention ("_EXP_HEADER_41", "exp-header-41": the
// block's code page); a BDF that an earlier export wrote (headers numbered by block, bytes without blanks) still
// gives the font back byte for byte.
TEST(ExpfontRoundTrip, LayoutPropertiesOfBothFormatsAndEarlierExports) {
    TempDir dir;
    std::vector<exp_block> blocks(2);
    blocks[0].code_page = 0x00;
    blocks[0].blocks_after = 1;
    blocks[1].code_page = 0x41;
    for (exp_block& b : blocks) {
        b.widths['A'] = 6;
        b.box('A', 1, 1, 4, 5);
    }
    const std::string font = test_support::exp_file(blocks);
    write_file(dir.file("f.exp"), font);
    ASSERT_EQ(expfont(dir, {"export", "f.exp", "-o", "f.bdf"}).exit_code, 0);
    ASSERT_EQ(expfont(dir, {"export", "f.exp", "-o", "f.yaff"}).exit_code, 0);
    const std::string bdf = read_file(dir.file("f.bdf")), yaff = read_file(dir.file("f.yaff"));
    const auto header_hex = [&](size_t block, const char* separator) {
        std::string out;
        for (size_t i = 0; i < 44; ++i) {
            char byte[4];
            std::snprintf(byte, sizeof byte, "%02X", uint8_t(font[block * blocks[0].block().file_size() + i]));
            out += (i ? separator : "") + std::string(byte);
        }
        return out;
    };
    EXPECT_NE(bdf.find("\n_EXP_BLOCKS \"00 41\"\n_EXP_HEADER_00 \"" + header_hex(0, " ") + "\"\n_EXP_HEADER_41 \"" +
                       header_hex(1, " ") + "\"\n"),
              std::string::npos)
        << bdf;
    EXPECT_NE(yaff.find("\nexp-blocks: 00 41\nexp-header-00: " + header_hex(0, " ") + "\nexp-header-41: " +
                        header_hex(1, " ") + "\n"),
              std::string::npos)
        << yaff;
    // The earlier BDF: headers by block number, their bytes without blanks.
    std::string earlier = bdf;
    for (size_t b = 0; b < 2; ++b) {
        const std::string now = std::string("_EXP_HEADER_") + (b ? "41" : "00") + " \"" + header_hex(b, " ") + "\"";
        const size_t at = earlier.find(now);
        ASSERT_NE(at, std::string::npos);
        earlier.replace(at, now.size(), "_EXP_HEADER_" + std::to_string(b) + " \"" + header_hex(b, "") + "\"");
    }
    write_file(dir.file("earlier.bdf"), earlier);
    for (const char* source : {"f.bdf", "f.yaff", "earlier.bdf"}) {
        ASSERT_EQ(expfont(dir, {"import", source, "-o", "back.exp"}).exit_code, 0) << source;
        EXPECT_TRUE(read_file(dir.file("back.exp")) == font) << source;
    }
}

TEST(ExpfontRoundTrip, AGlyphEditedInFontForgeComesBackAndNothingElseChanges) {
    // FontForge writes ENCODING -1 for every character of a registry it does not
    // know; the characters' names still carry the codes.
    struct Font {
        const char* name;
        std::vector<exp_block> blocks;
        uint32_t from, to;  // the glyph at code `from` is pasted onto code `to`
    };
    exp_block small;  // 8-bit with gaps and a control code
    small.underline = 2;
    small.underline_style = 0x12;
    small.widths['A'] = 6;
    small.box('A', 1, 1, 4, 6);
    small.widths['K'] = 5;
    small.box('K', 0, 0, 2, 8);
    small.box('K', 2, 3, 3, 2);
    small.widths[' '] = 4;
    small.widths[7] = 5;
    small.box(7, 0, 0, 2, 2);
    const Font fonts[] = {{"8-bit", {small}, 'K', 'A'}, {"16-bit with gaps", golden_font(), 0x110, 0x341}};
    struct Way { std::vector<std::string> options; const char* prefix; };
    const Way ways[] = {{{}, "exp"}, {{"--unicode"}, "uni"}, {{"--charset", "CP437"}, "uni"}};
    for (const Font& font : fonts) {
        std::vector<exp_block> edited = font.blocks;
        auto block_of = [&](uint32_t code) -> exp_block& {
            return *std::find_if(edited.begin(), edited.end(), [&](const exp_block& b) { return b.code_page == code >> 8; });
        };
        exp_block& from = block_of(font.from);
        exp_block& to = block_of(font.to);
        to.widths[font.to & 0xFF] = from.widths[font.from & 0xFF];
        std::copy_n(from.glyph(int(font.from & 0xFF)), from.byte_width * from.height, to.glyph(int(font.to & 0xFF)));
        const std::string expected = exp_file(edited);
        for (const Way& way : ways) {
            if (way.options.size() == 2 && font.blocks.size() > 1) continue;  // a code page is 8-bit
            const std::string what = std::string(font.name) + (way.options.empty() ? "" : " " + way.options[0]);
            TempDir dir;
            write_file(dir.file("f.exp"), exp_file(font.blocks));
            std::vector<std::string> args = {"export", "f.exp", "-o", "f.bdf"};
            args.insert(args.end(), way.options.begin(), way.options.end());
            ASSERT_EQ(expfont(dir, args).exit_code, 0) << what;
            char names[64];
            std::snprintf(names, sizeof names, " %s%04X %s%04X", way.prefix, font.from, way.prefix, font.to);
            const ProcessResult edit = shell(dir, "fontforge -lang=py -script " TOOLS_DIR "/fontforge_copy_glyph.py "
                                                  "f.bdf edited.bdf" + std::string(names) + " && mv edited-*.bdf edited.bdf");
            ASSERT_EQ(edit.exit_code, 0) << what << edit.err;
            const ProcessResult back = expfont(dir, {"import", "edited.bdf", "-o", "back.exp"});
            ASSERT_EQ(back.exit_code, 0) << what << back.err;
            EXPECT_TRUE(read_file(dir.file("back.exp")) == expected) << what;
        }
    }
}

TEST(ExpfontRoundTrip, ExportedBdfIsReadByOtherReaders) {
    // The independent BDF reading sees each character's whole cell at its
    // code, with the width as DWIDTH.
    TempDir dir;
    write_file(dir.file("g.exp"), exp_file(golden_font()));
    ASSERT_EQ(expfont(dir, {"export", "g.exp", "-o", "g.bdf"}).exit_code, 0);
    const plain_font bdf = parse_bdf_text(read_file(dir.file("g.bdf")));
    const exp_font exp = read_exp(dir.file("g.exp"));
    EXPECT_EQ(bdf.ascent, 8);
    EXPECT_EQ(bdf.descent, 2);
    for (uint32_t code : {0x41u, 0x42u, 0x43u, 0x45u, 0x110u, 0x341u}) {
        ASSERT_TRUE(bdf.glyphs.count(code)) << code;
        expect_same_glyph(bdf.glyphs.at(code), exp_glyph(exp, code), "code " + std::to_string(code));
    }
    EXPECT_EQ(bdf.glyphs.size(), 8u);
    // bdftopcf takes it, and FreeType reads the PCF back (the round trip test covers the bytes).
    EXPECT_EQ(shell(dir, "bdftopcf -o g.pcf g.bdf").exit_code, 0);
}

TEST(ExpfontImport, ImportedFontsGoThroughTheToolChain) {
    TempDir dir;
    ASSERT_EQ(expfont(dir, {"import", MISC + "6x13-ISO8859-1.pcf.gz", "-o", "Fixed.exp"}).exit_code, 0);
    ASSERT_EQ(shell(dir, "mkdir out").exit_code, 0);
    ProcessResult r = run_program(GLYPHWERK_EXE, {"-I", "Fixed.exp", "-O", "out", "-F", "QUIET"}, dir.path());
    EXPECT_EQ(r.exit_code, 0) << r.out;
    EXPECT_TRUE(file_exists(dir.file("out/Fixed.addon")));
    r = run_program(ZEICHENWANDLER_EXE, {"-I", "Fixed.exp", "-O", "paket", "-F", "QUIET"}, dir.path());
    EXPECT_EQ(r.exit_code, 0) << r.out;
    EXPECT_TRUE(file_exists(dir.file("paket.bpk")));
    r = run_program(GLYPHVIEW_EXE, {"Fixed.exp", "--list"}, dir.path());
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_NE(r.out.find("Hoehe 13, 11 Zeilen ueber der Grundlinie"), std::string::npos) << r.out;  // 6x13: ascent 11
    EXPECT_NE(r.out.find("191 Zeichen"), std::string::npos);
    ASSERT_EQ(expfont(dir, {"import", UNIFONT, "-o", "Uni.exp", "--unicode", "--range", "U+0020-U+07FF"}).exit_code, 0);
    r = run_program(GLYPHWERK_EXE, {"-I", "Uni.exp", "-O", "out", "-F", "QUIET"}, dir.path());
    EXPECT_EQ(r.exit_code, 0) << r.out;
}

TEST(ExpfontImport, BadSourcesAndOptionsAreReportedWithoutOutput) {
    TempDir dir;
    ASSERT_EQ(shell(dir, "gzip -dc " + MISC + "6x13-ISO8859-1.pcf.gz > good.pcf && pcf2bdf -o good.bdf good.pcf && "
                         "gzip -dc " + CONSOLE + "Lat2-Terminus16.psf.gz > good.psf").exit_code, 0);
    const std::string bdf = read_file(dir.file("good.bdf")), psf = read_file(dir.file("good.psf"));
    write_file(dir.file("cut.bdf"), bdf.substr(0, bdf.size() / 2));
    write_file(dir.file("cut.psf"), psf.substr(0, 1000));
    write_file(dir.file("cut.pcf"), read_file(dir.file("good.pcf")).substr(0, 3000));
    write_file(dir.file("garbage.bin"), std::string("\x01\x02 no font at all", 17));
    write_file(dir.file("empty.exp"), std::string());
    write_file(dir.file("bad.hex"), std::string("0041:00000000000000000000000000000000\n0042:XYZ\n"));
    write_file(dir.file("cut.gz"), read_file(MISC + "6x13-ISO8859-1.pcf.gz").substr(0, 500));
    std::string big = "STARTFONT 2.1\nFONT big\nSIZE 10 75 75\nFONTBOUNDINGBOX 3000 2 0 0\nSTARTPROPERTIES 2\n"
                      "FONT_ASCENT 2\nFONT_DESCENT 0\nENDPROPERTIES\nCHARS 1\nSTARTCHAR A\nENCODING 65\nSWIDTH 0 0\n"
                      "DWIDTH 3000 0\nBBX 3000 2 0 0\nBITMAP\n";
    big += std::string(750, 'F') + "\n" + std::string(750, '0') + "\nENDCHAR\nENDFONT\n";
    write_file(dir.file("big.bdf"), big);
    // An exported font whose characters lost both their codes and the names that carry them.
    write_file(dir.file("g.exp"), exp_file(golden_font()));
    ASSERT_EQ(expfont(dir, {"export", "g.exp", "-o", "g.bdf"}).exit_code, 0);
    ASSERT_EQ(shell(dir, "sed -e 's/^ENCODING .*/ENCODING -1/' -e 's/^STARTCHAR .*/STARTCHAR glyph/' g.bdf > lost.bdf")
                  .exit_code, 0);
    struct Case { std::vector<std::string> args; const char* message; };
    const Case cases[] = {
        {{"cut.bdf"}, "'cut.bdf': BDF: FreeType liest die Datei nicht"},
        {{"cut.psf"}, "'cut.psf': PSF1: die Datei endet vor ihrem letzten Zeichen"},
        {{"cut.pcf"}, "'cut.pcf': PCF: FreeType liest die Datei nicht"},
        {{"garbage.bin"}, "'garbage.bin': kein Fontformat, das expfont liest"},
        {{"empty.exp"}, "'empty.exp': die Datei ist leer"},
        {{"bad.hex"}, "'bad.hex': Unifont-Hex: Zeile 2: ein Zeichen braucht 32 oder 64 Hex-Ziffern"},
        {{"cut.gz"}, "'cut.gz': gzip-Daten beschaedigt oder abgeschnitten"},
        {{"missing.bdf"}, "'missing.bdf': No such file or directory"},
        {{"big.bdf"}, "hat einen Vorschub von 3000 Punkten"},
        {{"good.bdf", "--charset", "NO-SUCH-CODE-PAGE"}, "Zeichensatz 'NO-SUCH-CODE-PAGE' ist unbekannt (die Namen nennt die Handbuchseite von expfont bei --charset)"},
        {{"good.bdf", "--height", "300"}, "--height 300: erlaubt sind 1 bis 255"},
        {{"good.bdf", "--size", "0"}, "--size 0: erlaubt sind 1 bis 1000"},
        {{"good.bdf", "--size", "20"}, "der Font hat keine Groesse 20 px (Groessen: 13)"},
        {{"good.bdf", "--range", "U+0041-U+0030"}, "--range U+0041-U+0030: erwartet"},
        {{"good.bdf", "--range", "U+3000-U+3010"}, "keine der gewaehlten Zeichen steht in den Quellen"},
        {{"good.psf", "--unicode", "--charset", "CP437"}, "--charset und --unicode schliessen einander aus"},
        {{"good.bdf", "--keep-text"}, "--keep-text braucht mindestens eine Datei"},
        {{"lost.bdf"}, "'lost.bdf': kein Zeichen der Quelle liegt in einem Block ihrer _EXP_BLOCKS"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"import"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.insert(args.begin() + 2, {"-o", "out.exp"});
        const ProcessResult r = expfont(dir, args);
        EXPECT_EQ(r.exit_code, 1) << c.args[0] << " " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args[0] << ": " << r.err;
        EXPECT_FALSE(file_exists(dir.file("out.exp"))) << c.args[0];
    }
    // An EXP source has codes, not characters: a code page for them must be named.
    write_file(dir.file("f.exp"), exp_file(golden_font()));
    ProcessResult r = expfont(dir, {"import", "f.exp", "-o", "out.exp", "--unicode"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("--source-charset NAME nennt den Zeichensatz"), std::string::npos) << r.err;
    r = expfont(dir, {"export", "cut.psf", "-o", "out.bdf"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("'cut.psf': kein EXP-Font"), std::string::npos) << r.err;
    EXPECT_FALSE(file_exists(dir.file("out.bdf")));
}

TEST(ExpfontImport, ExpSourcesAreCutDownAndRemapped) {
    TempDir dir;
    write_file(dir.file("f.exp"), exp_file(golden_font()));
    // No options: the same file.
    ASSERT_EQ(expfont(dir, {"import", "f.exp", "-o", "same.exp"}).exit_code, 0);
    EXPECT_TRUE(read_file(dir.file("same.exp")) == read_file(dir.file("f.exp")));
    // A range keeps page 0's characters only, in a cell as wide as they need.
    ProcessResult r = expfont(dir, {"import", "f.exp", "-o", "cut.exp", "--range", "0x41-0x45", "--overhang", "clip"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const exp_font cut = read_exp(dir.file("cut.exp")), golden = read_exp(dir.file("f.exp"));
    ASSERT_EQ(cut.blocks.size(), 1u);
    EXPECT_EQ(cut.blocks[0].byte_width(), 2);  // 'D' is 12 wide
    for (uint32_t code : {0x41u, 0x43u, 0x44u, 0x45u}) expect_same_glyph(exp_glyph(golden, code), exp_glyph(cut, code), std::to_string(code));
    // By default 'E', whose dots reach two columns beyond its width of 4, is widened to hold them.
    r = expfont(dir, {"import", "f.exp", "-o", "cut.exp", "--range", "0x41-0x45"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const exp_font widened = read_exp(dir.file("cut.exp"));
    EXPECT_EQ(widened.blocks[0].widths['E'], 5);
    EXPECT_EQ(widened.blocks[0].glyph('E')[2 * 5], 0xC8);  // row 5: columns 1, 2 and 5 moved to 0, 1 and 4
    // CP437 codes re-mapped to ISO-8859-1: CP437 0x81 is u-umlaut, ISO-8859-1 0xFC.
    exp_block b;
    b.widths[0x81] = 5;
    b.box(0x81, 1, 1, 3, 3);
    write_file(dir.file("dos.exp"), b.bytes());
    r = expfont(dir, {"import", "dos.exp", "-o", "latin.exp", "--source-charset", "CP437", "--charset", "ISO-8859-1"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const exp_font latin = read_exp(dir.file("latin.exp"));
    EXPECT_EQ(latin.blocks[0].widths[0xFC], 5);
    EXPECT_EQ(latin.blocks[0].widths[0x81], 0);
}

TEST(ExpfontText, Utf8TextsBecomeTheCodePagesBytes) {
    TempDir dir;
    struct Case { const char* what; std::string utf8; std::vector<std::string> options; std::string bytes; };
    const Case cases[] = {
        {"ISO-8859-1 by default, CR LF kept", "Gr\xC3\xBC\xC3\x9F" "e\r\n", {}, "Gr\xFC\xDF" "e\r\n"},
        {"CP852, a byte order mark dropped", "\xEF\xBB\xBFk\xC5\xAF\xC5\x88\n", {"--charset", "CP852"}, "k\x85\xE5\n"},
        {"KOI8-R, LF alone", "\xD0\x9C\xD0\xB8\xD1\x80\n", {"--charset", "KOI8-R"}, "\xED\xC9\xD2\n"},
        {"EUC-JP: two bytes a character", "a\xE3\x81\x82", {"--charset", "EUC-JP"}, "a\xA4\xA2"},
        {"an empty text", "", {}, ""},
    };
    for (const Case& c : cases) {
        write_file(dir.file("in.txt"), c.utf8);
        std::vector<std::string> args = {"text", "in.txt", "-o", "out.prn"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const ProcessResult r = expfont(dir, args);
        ASSERT_EQ(r.exit_code, 0) << c.what << r.err;
        EXPECT_EQ(r.err, "") << c.what;
        EXPECT_TRUE(read_file(dir.file("out.prn")) == c.bytes) << c.what;
        std::remove(dir.file("out.prn").c_str());
    }

    // Characters the code page cannot hold, or no font draws: each named, exit 1, no output.
    ASSERT_EQ(expfont(dir, {"import", CONSOLE + "Lat2-Terminus16.psf.gz", "-o", "t.exp", "--charset", "CP852",
                            "--range", "U+0020-U+007E,U+016F"}).exit_code, 0);
    write_file(dir.file("in.txt"), std::string("Preis: 5 \xE2\x82\xAC\nk\xC5\xAF\xC5\x88\n"));
    ProcessResult r = expfont(dir, {"text", "in.txt", "-o", "out.prn", "--charset", "CP852"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, "Fehler: 'in.txt', Zeile 1, Spalte 10: U+20AC hat in CP852 keinen Code\n");
    EXPECT_FALSE(file_exists(dir.file("out.prn")));
    write_file(dir.file("in.txt"), std::string("k\xC5\xAF\xC5\x88\r\n"));
    r = expfont(dir, {"text", "in.txt", "-o", "out.prn", "--charset", "CP852", "--font", "t.exp"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, "Fehler: 'in.txt', Zeile 1, Spalte 3: U+0148 (Code 0xE5) zeichnet keiner der Fonts\n");
    EXPECT_FALSE(file_exists(dir.file("out.prn")));
    // A second font that draws it is enough; line ends need no picture.
    ASSERT_EQ(expfont(dir, {"import", CONSOLE + "Lat2-Terminus16.psf.gz", "-o", "n.exp", "--charset", "CP852",
                            "--range", "U+0148"}).exit_code, 0);
    r = expfont(dir, {"text", "in.txt", "-o", "out.prn", "--charset", "CP852", "--font", "t.exp", "--font", "n.exp"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_TRUE(read_file(dir.file("out.prn")) == "k\x85\xE5\r\n");

    write_file(dir.file("bad.txt"), std::string("ab\n\xFC" "c\n"));
    r = expfont(dir, {"text", "bad.txt", "-o", "bad.prn"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, "Fehler: 'bad.txt', Zeile 2, Spalte 1: Byte FC ist kein UTF-8 (eine abgebrochene Folge)\n");
    EXPECT_FALSE(file_exists(dir.file("bad.prn")));
    r = expfont(dir, {"text", "in.txt", "-o", "x.prn", "--charset", "NO-SUCH"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_FALSE(file_exists(dir.file("x.prn")));
}

// Bytes that are no well-formed UTF-8 never become a character: each is refused with its line and column, the
// run fails and writes nothing. An overlong form would slip "/" past a filter that looks for 2F.
TEST(ExpfontText, MalformedUtf8IsRefused) {
    struct Case {
        const char* bytes;
        const char* message;
    };
    const Case cases[] = {
        {"a\xC0\xAF" "b", "Spalte 2: Bytes C0 AF sind kein UTF-8 (eine zu lange Form)"},
        {"a\xE0\x80\xAF" "b", "Spalte 2: Bytes E0 80 AF sind kein UTF-8 (eine zu lange Form)"},
        {"a\xF0\x80\x80\xAF", "Spalte 2: Bytes F0 80 80 AF sind kein UTF-8 (eine zu lange Form)"},
        {"\xED\xA0\x80", "Spalte 1: Bytes ED A0 80 sind kein UTF-8 (ein Surrogat, das UTF-8 nicht kennt)"},
        {"\xF4\x90\x80\x80", "Spalte 1: Bytes F4 90 80 80 sind kein UTF-8 (ein Zeichen ueber U+10FFFF)"},
        {"x\x80", "Spalte 2: Byte 80 ist kein UTF-8 (ein Folgebyte ohne Anfangsbyte)"},
        {"\xE2\x82", "Spalte 1: Bytes E2 82 sind kein UTF-8 (eine am Ende abgeschnittene Folge)"},
        {"\xE2\x82" "A", "Spalte 1: Bytes E2 82 sind kein UTF-8 (eine abgebrochene Folge)"},
        {"\xF8\x88\x80\x80\x80", "Spalte 1: Bytes F8 88 80 80 80 sind kein UTF-8 (eine 5- oder 6-Byte-Form, die UTF-8 nicht kennt)"},
        {"\xFC\x84\x80\x80\x80\x80", "Spalte 1: Bytes FC 84 80 80 80 80 sind kein UTF-8 (eine 5- oder 6-Byte-Form, die UTF-8 nicht kennt)"},
        {"\xFF", "Spalte 1: Byte FF ist kein UTF-8 (ein Byte, das UTF-8 nicht kennt)"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        write_file(dir.file("t.txt"), c.bytes);
        const ProcessResult r = expfont(dir, {"text", "t.txt", "-o", "t.prn"});
        EXPECT_EQ(r.exit_code, 1) << c.message;
        EXPECT_EQ(r.err, std::string("Fehler: 't.txt', Zeile 1, ") + c.message + "\n");
        EXPECT_FALSE(file_exists(dir.file("t.prn"))) << c.message;
    }
    // The largest and the smallest of each length are characters.
    write_file(dir.file("t.txt"), "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBD\xF0\x90\x80\x80\xF4\x8F\xBF\xBF");
    const ProcessResult r = expfont(dir, {"text", "t.txt", "-o", "t.prn"});
    EXPECT_EQ(r.err.find("kein UTF-8"), std::string::npos) << r.err;
}

// A source's ascent and descent describe its line: where glyphs draw above or below them, the cell grows
// and keeps every dot on the same baseline. Debian's Clearlyu (cu12) reaches 5 rows above its ascent in
// its alternates and 1 below its descent; the expected cell comes from a reading of the font apart from
// the importer (pcf2bdf), and every glyph keeps all its dots. --height and --baseline keep the cell.
TEST(ExpfontImport, TheCellGrowsToHoldEveryDot) {
    TempDir dir;
    ASSERT_EQ(shell(dir, "gzip -dc " + MISC + "cu-alt12.pcf.gz > f.pcf && pcf2bdf -o f.bdf f.pcf").exit_code, 0);
    const plain_font font = parse_bdf_text(read_file(dir.file("f.bdf")));
    int above = font.ascent, below = font.descent;
    size_t beyond = 0;
    for (const auto& [code, g] : font.glyphs) {
        if (is_control(code)) continue;
        bool out = false;
        for (const auto& [x, y] : g.dots) {
            above = std::max(above, y + 1);
            below = std::max(below, -y);
            out = out || y + 1 > font.ascent || -y > font.descent;
        }
        beyond += out;
    }
    ASSERT_GT(above + below, font.ascent + font.descent);
    ProcessResult r = expfont(dir, {"import", MISC + "cu-alt12.pcf.gz", "-o", "f.exp", "--unicode"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err, "Hinweis: die Zelle hat " + std::to_string(above + below - font.ascent - font.descent) +
                         " Zeilen mehr als Ascent und Descent der Quelle (" + std::to_string(above - font.ascent) +
                         " oben, " + std::to_string(below - font.descent) + " unten), damit alle Punkte von " +
                         std::to_string(beyond) + " Zeichen hineinpassen\n");
    const exp_font exp = read_exp(dir.file("f.exp"));
    EXPECT_EQ(exp.blocks.front().height(), above + below);
    EXPECT_EQ(exp.blocks.front().baseline(), above);
    // Every dot on its row; a glyph reaching past its width moves as a whole, so columns count from its first.
    const auto from_first_column = [](std::vector<std::pair<int, int>> dots) {
        int first = 1 << 20;
        for (const auto& d : dots) first = std::min(first, d.first);
        for (auto& d : dots) d.first -= first;
        std::sort(dots.begin(), dots.end());
        return dots;
    };
    for (const auto& [code, g] : font.glyphs) {
        if (is_control(code) || code > 0xFFFF) continue;
        EXPECT_EQ(from_first_column(g.dots), from_first_column(exp_glyph(exp, code).dots)) << "U+" << code;
    }

    r = expfont(dir, {"import", MISC + "cu-alt12.pcf.gz", "-o", "h.exp", "--unicode", "--height",
                      std::to_string(font.ascent + font.descent), "--baseline", std::to_string(font.ascent)});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(read_exp(dir.file("h.exp")).blocks.front().height(), font.ascent + font.descent);
    EXPECT_NE(r.err.find("Punkte ausserhalb der Zelle abgeschnitten"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("Hinweis"), std::string::npos) << r.err;
}
