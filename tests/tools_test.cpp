/*
 * Pins the exact results of the small helpers the command line programs share: hex and padded
 * number text, path and extension cutting, console output, output files and UTF-8 detection. Most
 * tests are tables of input and expected result run through one loop, with the input streamed into
 * the failure message so that the failing row can be found. The console tests redirect standard
 * output around a call and compare the captured text. The number formatters are measured against
 * snprintf instead of fixed strings. The output file test works in a real folder and looks at the
 * files, links and entry count left there.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "output_file.h"
#include "text_format.h"
#include "tools_glyphwerk.h"
#include "tools_zeichenwandler.h"

namespace {

// The width is a minimum and never cuts digits: 4660 at width 2 still gives all of 0x1234, and 0
// at width 0 still gives one digit. The second converter's hex takes a signed value, so 0xDEADBEEF
// reaches it as a negative number and must print as its 32-bit pattern.
TEST(Tools, HexPadsToWidthInLowerCase) {
    struct Case { uint32_t value; int width; const char* text; };
    const Case cases[] = {
        {10, 2, "0x0a"}, {4660, 2, "0x1234"}, {0, 0, "0x0"}, {255, 4, "0x00ff"},
        {0xDEADBEEF, 8, "0xdeadbeef"}, {0xFFFFFFFF, 10, "0x00ffffffff"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(glyphwerk::hex(c.value, c.width), c.text) << c.value;
        EXPECT_EQ(zeichenwandler::hex(int32_t(c.value), c.width), c.text) << c.value;
    }
    EXPECT_EQ(zeichenwandler::hex(-1, 2), "0xffffffff");
}

TEST(Tools, StripExtensionCutsAtFirstDot) {
    EXPECT_EQ(strip_extension("font.second.exp"), "font");
    EXPECT_EQ(strip_extension("font"), "font");
    EXPECT_EQ(strip_extension(".exp"), "");
}

// A separator at index 0 does not count as found. "\\x/name.exp" therefore falls through to the
// search for a slash and gives "name.exp", while "\\name.exp" and "/name.exp" come back whole.
// Once a backslash is found further in, slashes behind it stay: "dir\\sub/name.exp" gives
// "sub/name.exp".
TEST(Tools, StripPathLooksForBackslashFirst) {
    EXPECT_EQ(strip_path("dir\\sub/name.exp"), "sub/name.exp");
    EXPECT_EQ(strip_path("a/b/c.exp"), "c.exp");
    EXPECT_EQ(strip_path("\\name.exp"), "\\name.exp");
    EXPECT_EQ(strip_path("/name.exp"), "/name.exp");
    EXPECT_EQ(strip_path("\\x/name.exp"), "name.exp");
    EXPECT_EQ(strip_path("name.exp"), "name.exp");
}

// The converters' base name keeps strip_path's rule; the other programs' stem takes the last separator anywhere.
TEST(Tools, FontBaseNameAndFileStem) {
    // Path first, then the first dot: "dir\\sub/name.second.exp" becomes "sub/name.second.exp" and
    // then "sub/name". file_stem cuts at the slash as well and gives "name".
    EXPECT_EQ(font_base_name("dir\\sub/name.second.exp"), "sub/name");
    EXPECT_EQ(font_base_name("/name.exp"), "/name");
    EXPECT_EQ(file_stem("dir\\sub/name.second.exp"), "name");
    EXPECT_EQ(file_stem("/name.exp"), "name");
    EXPECT_EQ(file_stem("dir/sub\\name.bdf"), "name");
    EXPECT_EQ(file_stem("name"), "name");
}

// The number ends at the blank behind it. Without that blank the closing dollar sign stays in the
// result, as "7$" shows, and a keyword with nothing after the colons gives an empty string.
TEST(Tools, KeywordRevisionTakesTheNumber) {
    EXPECT_EQ(keyword_revision("$Rev:: 72     $"), "72");
    EXPECT_EQ(keyword_revision("$Rev:: 1234   $"), "1234");
    EXPECT_EQ(keyword_revision("$Rev:: 7$"), "7$");
    EXPECT_EQ(keyword_revision("$Rev::"), "");
}

// The fill is the number of bytes up to the next multiple of 4: address 1 needs 3, address 4 needs
// none. 0xFFFFFFFF leaves remainder 3 and needs 1, even though the sum wraps to 0.
TEST(Tools, WordAlignSpare) {
    const uint8_t expected[] = {0, 3, 2, 1, 0};
    for (uint32_t address = 0; address < 5; ++address)
        EXPECT_EQ(word_fill(address), expected[address]) << address;
    EXPECT_EQ(word_fill(0xFFFFFFFF), 1);
}

// Just these five codes turn into a blank. Other control bytes, such as 7 or 27, and the bytes
// above 127 must pass unchanged.
TEST(Tools, PrintCharBlanksControlBytes) {
    for (int c = 0; c < 256; ++c) {
        const bool blank = c == 0 || c == 9 || c == 10 || c == 13 || c == 26;
        EXPECT_EQ(glyphwerk::printChar(char(c)), blank ? ' ' : char(c)) << c;
    }
}

// The flush moves what stdio still buffers into the redirected descriptor before the capture ends.
std::string captured_print_size(int brutto, int start, int end, int netto, int small_output) {
    testing::internal::CaptureStdout();
    zeichenwandler::print_size(console_page(false, small_output != 0), brutto, start, end, netto, "Flash");
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

TEST(Tools, PrintSizeStatistics) {
    // Start and end print in hex without a prefix, the sizes in decimal. 0x588 - 0x1a0 is 1000,
    // the gross size, and 250 of 1000 gives 25.00%.
    EXPECT_EQ(captured_print_size(1000, 0x1a0, 0x588, 250, 0),
              "    Brutto-Size   Flash-Start   Flash-End   Netto-Size   Netto in % Brutto\n"
              "    --------------------------------------------------------------------------\n"
              "           1000             1a0           588          250              25.00%\n\n");
    EXPECT_EQ(captured_print_size(1000, 0, 0, 250, 1), "    Groesse in Bytes:      250\n");
    // A gross size of 0 goes through the floating point division, so 5/0 prints inf and 0/0 prints
    // nan. Searching for a part of the text also accepts a sign in front of nan.
    EXPECT_NE(captured_print_size(0, 0, 0, 5, 0).find("inf%"), std::string::npos);
    EXPECT_NE(captured_print_size(0, 0, 0, 0, 0).find("nan%"), std::string::npos);
}

// Which lines a page shows under QUIET and SMALL_OUTPUT: version, result and error lines always, a
// quiet run's heading only under QUIET, the full report's lines under neither flag, the rest without QUIET.
TEST(ConsolePage, EachKindShownByOneRule) {
    struct row {
        console_line kind;
        const char* shown;  // plain, QUIET, SMALL_OUTPUT, both
    };
    const row rows[] = {
        {console_line::version, "yyyy"},     {console_line::result, "yyyy"},     {console_line::error, "yyyy"},
        {console_line::progress, "y-y-"},    {console_line::statistics, "y-y-"}, {console_line::warning, "y-y-"},
        {console_line::full_report, "y---"}, {console_line::quiet_heading, "-y-y"},
    };
    for (const row& r : rows) {
        for (int flags = 0; flags < 4; ++flags) {
            // The index into shown is also the flag set: bit 0 is QUIET and bit 1 is SMALL_OUTPUT.
            // "y-y-" thus hides a line at 1 and 3, whenever QUIET is set.
            const console_page page((flags & 1) != 0, (flags & 2) != 0);
            const bool expected = r.shown[flags] == 'y';
            EXPECT_EQ(page.shows(r.kind), expected) << int(r.kind) << " flags " << flags;
            testing::internal::CaptureStdout();
            page.print(r.kind, "%s-%d", "line", 7);
            std::fflush(stdout);
            EXPECT_EQ(testing::internal::GetCapturedStdout(), expected ? "line-7" : "") << int(r.kind) << " flags " << flags;
        }
    }
}

}  // namespace

// An output file replaces an earlier output as rename does: the name then
// holds the new bytes, other names of the old file keep the old ones, a
// symbolic link is replaced (not followed), a directory is refused and stays,
// and no temporary file is left behind.
namespace {

// Binary mode keeps line ends as they are. A file that can't be opened reads as empty, so a match
// with non-empty text also proves that the file exists.
std::string file_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Rewrites an existing file in place. The unnamed stream closes at the end of the statement, so
// the bytes are there for the next call.
void write_text(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The first step that fails ends the chain and gives false. out is destroyed on return, before the
// caller looks at the folder.
bool commit_text(const std::filesystem::path& path, const std::string& text) {
    output_file out;
    return out.create(path.string()) && out.write(text) && out.commit();
}

size_t entries_in(const std::filesystem::path& dir) {
    return size_t(std::distance(std::filesystem::directory_iterator(dir), {}));
}

}  // namespace

TEST(OutputFile, ReplacesAnEarlierOutputOrALinksTarget) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "output_file_test";
    // The folder name is fixed, so leftovers of an aborted run must go first: an existing
    // other_name.c would make create_hard_link throw, and stray files would spoil the entry count.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);

    EXPECT_TRUE(commit_text(dir / "new.c", "first"));
    EXPECT_EQ(file_text(dir / "new.c"), "first");

    write_text(dir / "old.c", "old bytes");
    // Both names now share one file. Writing into it in place would change other_name.c too, so
    // old bytes there prove that a new file took over the name old.c.
    std::filesystem::create_hard_link(dir / "old.c", dir / "other_name.c");
    EXPECT_TRUE(commit_text(dir / "old.c", "new bytes"));
    EXPECT_EQ(file_text(dir / "old.c"), "new bytes");
    EXPECT_EQ(file_text(dir / "other_name.c"), "old bytes");

    write_text(dir / "target.c", "target");
    // The relative target is resolved from the link's own folder, not from the working directory.
    std::filesystem::create_symlink("target.c", dir / "link.c");
    EXPECT_TRUE(commit_text(dir / "link.c", "through the link"));  // the link stays, its target is replaced
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.c"));
    EXPECT_EQ(file_text(dir / "target.c"), "through the link");

    std::filesystem::create_directory(dir / "folder.c");
    write_text(dir / "folder.c" / "inside", "kept");
    EXPECT_FALSE(commit_text(dir / "folder.c", "refused"));
    EXPECT_EQ(file_text(dir / "folder.c" / "inside"), "kept");

    // Counted after the refused commit too, so a temporary file left by any of the four calls
    // would raise the number. The file inside folder.c is not counted, as the iteration does not
    // descend.
    EXPECT_EQ(entries_in(dir), 6u);  // new, old, other_name, target, link, folder
    std::filesystem::remove_all(dir);
}

TEST(Utf8Detector, TellsUtf8FromSingleByteCodePages) {
    struct Case { std::string bytes; bool utf8; };
    // Some literals are split before "e" or "b" because a hex escape takes in every hex digit that
    // follows it.
    const Case cases[] = {
        {"Gr\xC3\xBC\xC3\x9F" "e", true},         // "Grüße" in UTF-8
        {"Gr\xFC\xDF" "e", false},                  // the same in ISO-8859-1
        {"Hallo\r\n", false},                       // plain ASCII: no byte above 0x7F
        {"\xE2\x82\xAC 5", true},                   // the euro sign
        {"\xF0\x9F\x98\x80", true},                 // beyond the BMP
        {"k\x85\xF2", false},                       // "kůň" in CP852
        {"\xC0\x80", false},                        // an overlong zero
        {"a\xE0\x80\xAF" "b", false},               // an overlong slash of three bytes
        {"\xF4\x90\x80\x80", false},                // above U+10FFFF
        {"\xF8\x88\x80\x80\x80", false},            // a 5-byte form
        {"\xED\xA0\x80", false},                    // a surrogate
        {"\xC3", false},                            // cut off at the end
        {"\x80 stray", false},                      // a continuation byte alone
    };
    for (const Case& c : cases) {
        utf8_detector whole;
        whole.feed(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size());
        EXPECT_EQ(whole.looks_like_utf8(), c.utf8) << c.bytes;
        // The detector must carry a started sequence from one feed to the next: the euro sign
        // arrives here in three calls. Whether a sequence was cut off shows only when the result
        // is asked for.
        utf8_detector bytewise;  // sequences split across pieces
        for (char b : c.bytes) bytewise.feed(reinterpret_cast<const uint8_t*>(&b), 1);
        EXPECT_EQ(bytewise.looks_like_utf8(), c.utf8) << c.bytes;
    }
}

TEST(TextFormat, DecimalAndHexColumnsAreWhatPrintfWrites) {
    // LLONG_MIN has no positive counterpart in long long, and its text is 20 characters long,
    // which widths 19, 20 and 21 surround.
    const long long values[] = {0, 1, -1, 9, 10, -10, 255, 65535, 123456789, -2147483648LL, LLONG_MAX, LLONG_MIN};
    const int widths[] = {0, 1, 2, 3, 5, 19, 20, 21, 24, 25, 40, 60, 100};
    for (long long v : values) {
        for (int w : widths) {
            for (bool left : {false, true}) {
                char expected[160];
                std::snprintf(expected, sizeof expected, left ? "%-*lld" : "%*lld", w, v);
                // The leading "<" shows that the text is appended and that padding does not touch
                // what was there before.
                std::string out = "<";
                append_decimal(out, v, w, left);
                EXPECT_EQ(out, std::string("<") + expected) << v << " " << w << " " << left;
            }
            // Hex shows the two's complement pattern, so -1 becomes sixteen f digits.
            const unsigned long long u = static_cast<unsigned long long>(v);
            struct Hex { const char* format; bool upper; char pad; };
            for (const Hex& h : {Hex{"%0*llx", false, '0'}, Hex{"%0*llX", true, '0'}, Hex{"%*llx", false, ' '}}) {
                char expected[160];
                std::snprintf(expected, sizeof expected, h.format, w, u);
                std::string out;
                append_hex(out, u, w, h.upper, h.pad);
                EXPECT_EQ(out, expected) << h.format << " " << u << " " << w;
            }
        }
    }
    // Long formatted texts take the path past the stack buffer.
    std::string long_text;
    appendf(long_text, "%s|%d", std::string(3000, 'x').c_str(), 42);
    EXPECT_EQ(long_text, std::string(3000, 'x') + "|42");
    // 3.14159 rounds to 3.1 and is filled with zeros to five characters, point included.
    EXPECT_EQ(formatf("%05.1f %c", 3.14159, 'z'), "003.1 z");
}
