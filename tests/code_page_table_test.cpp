// Every byte of a code page reaches its character, both ways, compared with
// tables that stand apart from iconv (tests/tools/code_page_table.py): Python's
// codecs, and for TCVN5712-1 (which Python lacks) the C library's character
// map file. The import of Unifont lists each byte's character in its report;
// the text command turns the characters back into the bytes, with an ASCII
// word and a native word.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "code_page_maps.h"
#include "code_page_table.h"
#include "exp_glyphs.h"
#include "test_support.h"

namespace {

using test_support::ProcessResult;
using test_support::read_file;
using test_support::run_program;
using test_support::TempDir;
using test_support::write_file;

// One code page under the names its two sides know it by: name goes to expfont's --charset, codec
// to the Python script. Each character of native, spaces included, must be in the page's table, or
// the test stops at it.
struct page_case {
    const char* name;    // the name expfont is given
    const char* codec;   // Python's codec, or "charmap:<file>" for a character map of the C library
    const char* native;  // a word of the page's language (UTF-8)
};

// googletest finds this by argument-dependent lookup and shows the page's name for a parameter;
// without it the struct would be printed as raw bytes.
void PrintTo(const page_case& c, std::ostream* os) { *os << c.name; }

// Encodes one code point by its size. U+20AC takes the three-byte branch: 0xE0 | 0x2, 0x80 | 0x02
// and 0x80 | 0x2C give E2 82 AC.
std::string utf8(uint32_t c) {
    std::string s;
    if (c < 0x80) {
        s += char(c);
    } else if (c < 0x800) {
        s += char(0xC0 | c >> 6);
        s += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += char(0xE0 | c >> 12);
        s += char(0x80 | (c >> 6 & 0x3F));
        s += char(0x80 | (c & 0x3F));
    } else {
        s += char(0xF0 | c >> 18);
        s += char(0x80 | (c >> 12 & 0x3F));
        s += char(0x80 | (c >> 6 & 0x3F));
        s += char(0x80 | (c & 0x3F));
    }
    return s;
}

// Reads pairs of decimal numbers, byte then code point, until the first thing that is not a
// number; a byte the script does not list stays out of the map. A failed script is only an EXPECT
// here, because ASSERT needs a function returning void; the caller's size check then stops a run
// with too few entries.
std::map<int, uint32_t> independent_table(const page_case& c) {
    TempDir dir;
    const ProcessResult r = run_program("/usr/bin/python3", {TOOLS_DIR "/code_page_table.py", c.codec}, dir.path());
    EXPECT_EQ(r.exit_code, 0) << r.err;
    std::map<int, uint32_t> table;
    std::istringstream lines(r.out);
    int byte = 0;
    uint32_t unicode = 0;
    while (lines >> byte >> unicode) table[byte] = unicode;
    return table;
}

class CodePageTable : public testing::TestWithParam<page_case> {};

TEST_P(CodePageTable, EveryByteReachesItsCharacterBothWays) {
    const page_case& c = GetParam();
    const std::map<int, uint32_t> expected = independent_table(c);
    // A floor against an empty or cut-off table, with which the second half would convert next to
    // nothing.
    ASSERT_GT(expected.size(), 90u) << c.name;
    TempDir dir;

    // Bytes to characters: the import's report names each code's character.
    const ProcessResult imported = run_program(EXPFONT_EXE, {"import", "/usr/share/unifont/unifont.hex", "--charset",
                                                             c.name, "-o", "u.exp", "--report", "report.txt"},
                                               dir.path());
    ASSERT_EQ(imported.exit_code, 0) << imported.err;
    std::map<int, uint32_t> got;
    std::istringstream report(read_file(dir.file("report.txt")));
    std::string line;
    while (std::getline(report, line)) {
        if (line.empty() || line[0] == '#') continue;
        // The code is the hexadecimal number before the first space. A line starting with "41 "
        // and holding "U+0041" gives got[0x41] = 0x41; a line without "U+" adds no entry.
        const int code = int(std::stoul(line.substr(0, line.find(' ')), nullptr, 16));
        const size_t plus = line.find("U+");
        if (code < 0x100 && plus != std::string::npos) got[code] = uint32_t(std::stoul(line.substr(plus + 2), nullptr, 16));
    }
    // Whole maps are compared, so a missing, an extra and a differing byte each fail. The test
    // goes on to the other direction even then.
    EXPECT_EQ(got, expected) << c.name;

    // Characters to bytes: every character of the table (each one's first byte), then a line with an ASCII
    // word and a native one.
    std::string text, bytes;
    // Where several bytes share a character, converting back can yield only one of them. The map
    // runs in ascending byte order, so the lowest byte is the one expected; text and bytes grow in
    // step.
    std::map<uint32_t, bool> seen;
    for (const auto& [byte, unicode] : expected) {
        if (seen[unicode]) continue;
        seen[unicode] = true;
        text += utf8(unicode);
        bytes += char(byte);
    }
    // The same lowest-byte rule as above, so the native word expects the same bytes as the table's
    // line.
    std::map<uint32_t, int> byte_of;
    for (const auto& [byte, unicode] : expected)
        if (!byte_of.count(unicode)) byte_of[unicode] = byte;
    text += "\nHallo ";
    bytes += "\nHallo ";
    const std::string native = c.native;
    text += native + "\n";
    // Decodes the native word's UTF-8, which must be well formed. The lead byte gives the length
    // n, and the mask 0xFF >> (n + 1) keeps its payload: for E2 82 AC, n is 3, the mask 0x0F, and
    // u goes 0x2, 0x82, 0x20AC.
    for (size_t i = 0; i < native.size();) {
        const uint8_t lead = uint8_t(native[i]);
        const size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        uint32_t u = n == 1 ? lead : lead & (0xFF >> (n + 1));
        for (size_t k = 1; k < n; ++k) u = u << 6 | (uint8_t(native[i + k]) & 0x3F);
        i += n;
        // Checked before the lookup, since byte_of[u] would insert a missing character as byte 0.
        ASSERT_TRUE(byte_of.count(u)) << c.name << ": the native word's U+" << std::hex << u << " is not in the table";
        bytes += char(byte_of[u]);
    }
    bytes += "\n";
    write_file(dir.file("in.txt"), text);
    const ProcessResult converted =
        run_program(EXPFONT_EXE, {"text", "in.txt", "-o", "out.prn", "--charset", c.name}, dir.path());
    ASSERT_EQ(converted.exit_code, 0) << c.name << "\n" << converted.err;
    EXPECT_EQ(read_file(dir.file("out.prn")), bytes) << c.name;
}

// A BDF or PCF font's registry and encoding name its code page in X11's words, as XLFD and fontconfig write
// them: each font's one glyph lands on the character the independent table gives its byte.
TEST(X11Registries, NameTheirCodePages) {
    struct registry_case {
        const char* registry;
        const char* encoding;
        const char* codec;
        int byte;
    };
    const std::string charmaps = "charmap:/usr/share/i18n/charmaps/";
    const registry_case cases[] = {
        {"IBM", "CP437", "cp437", 0x84},
        {"IBM", "CP850", "cp850", 0x9B},
        {"Microsoft", "CP1251", "cp1251", 0xC0},
        {"Paratype", "PT154", "ptcp154", 0x80},
        {"ISO646.1991", "IRV", "ascii", 0x41},
        {"Ukrainian", "ruscii", "cp1125", 0xF2},
        {"Bulgarian", "MIK", "charmap:/usr/share/i18n/charmaps/MIK.gz", 0x80},
        {"VISCII1.1", "1", "charmap:/usr/share/i18n/charmaps/VISCII.gz", 0x80},
        {"GOST19768.74", "1", "charmap:/usr/share/i18n/charmaps/GOST_19768-74.gz", 0xB0},
        {"TIS620.2529", "0", "tis_620", 0xA1},
        {"ISO8859", "5", "iso8859_5", 0xB0},
    };
    for (const registry_case& c : cases) {
        const std::map<int, uint32_t> table = independent_table(page_case{c.registry, c.codec, ""});
        ASSERT_TRUE(table.count(c.byte)) << c.registry << "-" << c.encoding;
        const uint32_t unicode = table.at(c.byte);
        TempDir dir;
        write_file(dir.file("f.bdf"),
                   std::string("STARTFONT 2.1\nFONT -x-T-Medium-R-Normal--4-40-75-75-C-40-") + c.registry + "-" +
                       c.encoding + "\nSIZE 4 75 75\nFONTBOUNDINGBOX 4 4 0 0\nSTARTPROPERTIES 4\nFONT_ASCENT 4\n"
                       "FONT_DESCENT 0\nCHARSET_REGISTRY \"" + c.registry + "\"\nCHARSET_ENCODING \"" + c.encoding +
                       "\"\nENDPROPERTIES\nCHARS 1\nSTARTCHAR x\nENCODING " + std::to_string(c.byte) +
                       "\nSWIDTH 1000 0\nDWIDTH 4 0\nBBX 4 4 0 0\nBITMAP\nF0\n90\n90\nF0\nENDCHAR\nENDFONT\n");
        ASSERT_EQ(run_program("/usr/bin/bdftopcf", {"-o", "f.pcf", "f.bdf"}, dir.path()).exit_code, 0);
        for (const char* source : {"f.bdf", "f.pcf"}) {
            const ProcessResult r = run_program(EXPFONT_EXE, {"import", source, "-o", "f.exp", "--unicode"}, dir.path());
            ASSERT_EQ(r.exit_code, 0) << source << " " << c.registry << "-" << c.encoding << ": " << r.err;
            EXPECT_EQ(test_support::exp_glyph(test_support::read_exp(dir.file("f.exp")), unicode).dots.size(), 12u)
                << source << " " << c.registry << "-" << c.encoding << ": U+" << std::hex << unicode;
        }
    }
}

// The table the Windows build carries gives, for every name of every page, the codes this machine's iconv
// gives: byte for byte, single and double-byte pages alike. The list beside the table names each page's names
// as iconv spells them.
TEST(CodePageTableOfTheWindowsBuild, EveryNameGivesIconvsCodes) {
    std::ifstream list(CODE_PAGE_LIST);
    ASSERT_TRUE(list) << CODE_PAGE_LIST;
    std::string line;
    size_t pages = 0, names = 0, double_byte = 0;
    while (std::getline(list, line)) {
        std::istringstream words(line);
        std::string name;
        words >> name;  // the page's own name, then every name of it
        const code_page_table_page* page = code_page_table_find(name);
        ASSERT_NE(page, nullptr) << name;
        ++pages;
        double_byte += page->two_byte;
        code_page::maps table;
        code_page_table_maps(*page, table);
        while (words >> name) {
            ++names;
            EXPECT_EQ(code_page_table_find(name), page) << name;
            code_page::maps iconv;
            std::string error;
            ASSERT_TRUE(build_code_page_maps(name, iconv, error)) << error;
            EXPECT_EQ(table.two_byte, iconv.two_byte) << name;
            EXPECT_TRUE(table.unicode == iconv.unicode) << name;
        }
    }
    EXPECT_EQ(pages, CODE_PAGE_TABLE_SIZE);
    // The pages people ask for, among them those Windows itself lacks or maps otherwise.
    for (const char* name : {"CP437", "CP858", "CP864", "CP1125", "CP1255", "ISO-8859-7", "ISO-8859-10", "ISO-8859-16",
                             "KOI8-RU", "MAC-CYRILLIC", "TCVN5712-1", "ARMSCII-8", "GEORGIAN-PS", "PT154", "VISCII",
                             "GB2312", "CP949", "EUC-JP", "BIG5", "CP932", "RUSCII", "MIK"})
        EXPECT_NE(code_page_table_find(name), nullptr) << name;
    EXPECT_EQ(code_page_table_find("NO-SUCH"), nullptr);
    EXPECT_GT(names, 1000u);
    EXPECT_GE(double_byte, 8u);
}

// CP932's word is in half-width katakana, which take one byte each there; the tables here hold
// single bytes only.
INSTANTIATE_TEST_SUITE_P(
    Pages, CodePageTable,
    testing::Values(page_case{"CP437", "cp437", "Grüße"}, page_case{"CP850", "cp850", "Ærø Grüße"},
                    page_case{"CP852", "cp852", "kůň Łódź"}, page_case{"CP866", "cp866", "Привет"},
                    page_case{"CP1250", "cp1250", "Łódź kůň"}, page_case{"CP1251", "cp1251", "Привет"},
                    page_case{"CP1252", "cp1252", "Café €"}, page_case{"CP1253", "cp1253", "Καλημέρα"},
                    page_case{"CP1254", "cp1254", "Güle güle"}, page_case{"CP1255", "cp1255", "שלום"},
                    page_case{"CP1256", "cp1256", "مرحبا"}, page_case{"CP1257", "cp1257", "Labas rytas, ąčę"},
                    page_case{"CP1258", "cp1258", "Đà Ưu Ơn"}, page_case{"CP874", "cp874", "สวัสดี"},
                    page_case{"CP932", "cp932", "ｶﾀｶﾅ"}, page_case{"ISO-8859-1", "iso8859_1", "Grüße"},
                    page_case{"ISO-8859-2", "iso8859_2", "kůň"}, page_case{"ISO-8859-3", "iso8859_3", "ĉu ŝi"},
                    page_case{"ISO-8859-4", "iso8859_4", "ķēniņš"}, page_case{"ISO-8859-5", "iso8859_5", "Привет"},
                    page_case{"ISO-8859-6", "iso8859_6", "مرحبا"}, page_case{"ISO-8859-7", "iso8859_7", "Καλημέρα"},
                    page_case{"ISO-8859-8", "iso8859_8", "שלום"}, page_case{"ISO-8859-9", "iso8859_9", "Güle güle"},
                    page_case{"ISO-8859-10", "iso8859_10", "Þórður"}, page_case{"ISO-8859-11", "iso8859_11", "สวัสดี"},
                    page_case{"ISO-8859-13", "iso8859_13", "ąčę"}, page_case{"ISO-8859-14", "iso8859_14", "Ŵŷ"},
                    page_case{"ISO-8859-15", "iso8859_15", "€ Œuvre"}, page_case{"ISO-8859-16", "iso8859_16", "Știință"},
                    page_case{"KOI8-R", "koi8_r", "Привет"}, page_case{"KOI8-U", "koi8_u", "Привіт"},
                    page_case{"MACINTOSH", "mac_roman", "Café"},
                    page_case{"TCVN5712-1", "charmap:/usr/share/i18n/charmaps/TCVN5712-1.gz", "Việt Nam Ụ"}),
    [](const testing::TestParamInfo<page_case>& info) {
        // Test names may hold only letters, digits and underscores, so ISO-8859-1 becomes
        // ISO_8859_1. The names must stay distinct after this replacement.
        std::string name;
        for (const char* p = info.param.name; *p != '\0'; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

}  // namespace
