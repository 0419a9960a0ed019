// Whole Glyphwerk conversions run as a process, compared with golden files
// and decoded back into glyphs.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "addon_decoder.h"
#include "exp_builder.h"
#include "font_fixtures.h"
#include "test_support.h"
#include "word_crc.h"

namespace {

using test_support::exp_block;
using test_support::compare_with_golden;
using test_support::file_exists;
using test_support::golden_font;
using test_support::read_file;
using test_support::run_program;
using test_support::TempDir;
using test_support::write_file;

const std::string HEAD = "Zeichenwandler Version 1.0 (0.1.6) fuer die Vela-Druckerfamilie\n"
                         "erzeuge Font-Ausgabefiles fuer Vela-Printer:\n\n"
                         "Converter Velacore Version 1.0 (0.1.6)-r72\n\n";

// The result of one run. font and addon hold the bytes of the output files and stay empty where
// the run left no such file, so a test of a failing or file-less run needs no check of its own.
struct conversion {
    test_support::ProcessResult run;
    std::string font, addon;
};

// Writes the font into dir and runs the program there, so the names in its arguments and messages
// stay relative and do not carry the temporary path. Extra arguments go after -I and -O.
conversion convert_in(const TempDir& dir, const std::string& exp_name, const std::string& exp_bytes,
                      std::vector<std::string> extra_args = {}) {
    write_file(dir.file(exp_name), exp_bytes);
    // The result is ignored on purpose of reuse: a second conversion in the same directory finds
    // "out" already there and goes on.
    mkdir(dir.file("out").c_str(), 0755);
    std::vector<std::string> args = {"-I", exp_name, "-O", "out"};
    args.insert(args.end(), extra_args.begin(), extra_args.end());
    conversion c;
    c.run = run_program(GLYPHWERK_EXE, args, dir.path());
    // Output names are the font name cut at its first dot, so "my.font.exp" gives "my". A
    // directory part stays in base; a test with one has to read its outputs itself.
    const std::string base = exp_name.substr(0, exp_name.find('.'));
    if (file_exists(dir.file("out/" + base + ".font"))) c.font = read_file(dir.file("out/" + base + ".font"));
    if (file_exists(dir.file("out/" + base + ".addon"))) c.addon = read_file(dir.file("out/" + base + ".addon"));
    return c;
}

// The add-on file with both dates replaced by 'D' and its CRC checked and
// replaced by 'C', so files of different runs compare.
std::string masked_addon(std::string addon) {
    // The fixed part of the header is 48 bytes long. Anything shorter is returned as it is, since
    // replace() would throw on a position past the end; the comparison that follows then shows the
    // difference.
    if (addon.size() < 48) return addon;
    const std::vector<uint8_t> bytes(addon.begin(), addon.end());
    // The CRC runs over the 32-bit words behind its own four bytes, starting from all ones. It has
    // to be calculated before the masking below, which changes bytes that it covers.
    const uint32_t crc = word_crc::feed_words(0xFFFFFFFF, bytes.data() + 4, (bytes.size() - 4) / 4);
    EXPECT_EQ(test_support::le(bytes, 0, 4), crc) << "stored CRC";
    addon.replace(0, 4, "CCCC");
    // A date is 15 characters, 14 digits from year to second and a closing '0'. The mask has the
    // same length, so the bytes behind it keep their offsets.
    addon.replace(4, 15, std::string(15, 'D'));
    addon.replace(24, 15, std::string(15, 'D'));
    return addon;
}

// Replaces the text after each marker up to (not including) the first
// character of stop_chars by replacement.
std::string mask_after(std::string text, const std::string& marker, const std::string& stop_chars,
                       const std::string& replacement) {
    // The search goes on one character behind the last marker found, within the text already
    // changed. The replacement must therefore not contain the marker, or the loop would keep
    // finding it. With marker "CRC_CM3:" and stop character ' ', "CRC_CM3:0x12 x" becomes
    // "CRC_CM3:<crc> x".
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
        const size_t from = at + marker.size();
        // Without a stop character behind the marker, the rest of the text is replaced.
        const size_t to = text.find_first_of(stop_chars, from);
        text.replace(from, (to == std::string::npos ? text.size() : to) - from, replacement);
    }
    return text;
}

// Console text with the run's dates and CRC values replaced.
std::string masked_console(const std::string& text) {
    std::string out = mask_after(text, "bDateFileMater=", " ", "<date>");
    out = mask_after(out, "bDateFileAddOn=", " ", "<date>");
    out = mask_after(out, "CRC_CM3:", " ", "<crc>");
    // This form is masked up to the end of the line because the value is followed by a blank and
    // its decimal form in parentheses, which changes with the CRC too.
    return mask_after(out, "CRC_CM3=", "\n", "<crc>");
}

// Expected rows of a glyph: its dots within the advance width.
std::vector<std::string> exp_rows(exp_block& b, int code, int width, int cell) {
    // Needs width <= cell and width <= 8 * byte_width: the first keeps the write inside the row,
    // the second keeps the read inside the glyph's own row of bytes.
    std::vector<std::string> rows;
    for (int y = 0; y < b.height; ++y) {
        // Each row starts as cell blank dots, so the columns from width up to cell stay blank, as
        // in the cells of a fixed-width font.
        std::string row(size_t(cell), '.');
        // The leftmost dot is the highest bit of a row's first byte. Column 10, for example, is
        // tested in byte 1 with mask 0x80 >> 2 = 0x20.
        for (int x = 0; x < width; ++x)
            if (b.glyph(code)[y * b.byte_width + x / 8] & (0x80 >> (x % 8))) row[size_t(x)] = '#';
        rows.push_back(row);
    }
    return rows;
}

// Decodes the add-on file and compares every character with the EXP glyphs.
void expect_round_trip(const std::string& addon, std::vector<exp_block>& blocks, size_t converted_blocks) {
    const test_support::decoded_font d = test_support::decode_addon(addon);
    // k runs on through all blocks, because the decoded font holds their characters one after
    // another without a gap.
    size_t k = 0;
    for (size_t bi = 0; bi < converted_blocks; ++bi) {
        exp_block& b = blocks[bi];
        // Works out the range of codes expected from this block: first to last code with a width.
        // Codes without a width inside that range count as characters too, with width 0.
        int first = -1, last = 255;
        // Page 0 is searched from 32, so control codes do not open the range when a later code has
        // a width.
        for (int i = b.code_page == 0 ? 32 : 0; i < 256 && first < 0; ++i)
            if (b.widths[i]) first = i;
        // Reached when the search found nothing. A page 0 with widths just at codes 1 to 19 then
        // gives the range 0 to 19, and a block without widths gives the single code 0.
        if (first < 0) first = 0;
        while (last > 0 && !b.widths[last]) --last;
        for (int code = first; code <= last; ++code, ++k) {
            // Guards the indexing below. In a helper, ASSERT leaves just this function and not the
            // calling test, and it needs the void return type.
            ASSERT_LT(k, d.glyphs.size());
            EXPECT_EQ(d.codes[k], b.code_page * 256 + code);
            // A font may state a width larger than its glyph has dots. With byte_width 1, a width
            // of 11 counts as 8.
            const int width = std::min<int>(b.widths[code], 8 * b.byte_width);
            // Rows of a proportional font are as wide as the character itself, those of a
            // fixed-width font as wide as the common cell, with blank dots on the right.
            const int cell = d.proportional ? width : d.mono_width;
            if (d.proportional) {
                EXPECT_EQ(d.glyphs[k].width, width) << code;
            }
            EXPECT_EQ(d.glyphs[k].rows, exp_rows(b, code, width, cell)) << "code " << b.code_page * 256 + code;
        }
    }
    // The loop above notices missing characters; this notices surplus ones at the end.
    EXPECT_EQ(k, d.glyphs.size());
    EXPECT_EQ(int(k), d.chars);
}

// Compares all three results of a run, C source, add-on file and console, with stored copies. The
// add-on file is also decoded, so a golden file that was stored wrong would not pass unnoticed.
TEST(GlyphwerkConversion, GoldenSixteenBitProportionalFont) {
    TempDir dir;
    std::vector<exp_block> blocks = golden_font();
    const conversion c = convert_in(dir, "Golden.exp", test_support::exp_file(blocks), {"-t"});
    ASSERT_EQ(c.run.exit_code, 0) << c.run.out << c.run.err;
    EXPECT_EQ(c.run.err, "");
    compare_with_golden("golden16.font", c.font);
    // Masking also checks the stored CRC, which the golden copy itself can no longer show.
    compare_with_golden("golden16.addon.masked", masked_addon(c.addon));
    compare_with_golden("golden16.console.masked", masked_console(c.run.out));
    expect_round_trip(c.addon, blocks, 3);
    // The C source and the image describe the same dot data.
    const test_support::decoded_font d = test_support::decode_addon(c.addon);
    // The blank behind the number belongs to the search text: without it, 95 would also be found
    // in 950.
    EXPECT_NE(c.font.find("#define NUMBEROFCHARS       " + std::to_string(d.chars) + " "), std::string::npos);
}

// Builds six fonts from seeded noise, with one to three pages, glyphs of one to three bytes by 1
// to 20 rows, and gaps between codes and pages. Each is converted and compared dot by dot.
TEST(GlyphwerkConversion, RoundTripOfRandomFonts) {
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        const std::vector<uint8_t> noise = test_support::random_bytes(1 << 20, seed);
        size_t at = 0;
        // Hands out the noise byte by byte and wraps at its end. The order of the calls defines
        // the fonts: one more call anywhere changes everything drawn after it.
        auto next = [&] { return noise[at++ % noise.size()]; };
        const int pages = 1 + next() % 3;
        const uint8_t B = uint8_t(1 + next() % 3), H = uint8_t(1 + next() % 20);
        std::vector<exp_block> blocks(size_t(pages), exp_block(B, H));
        int page = 0;
        for (int p = 0; p < pages; ++p) {
            exp_block& b = blocks[size_t(p)];
            b.code_page = uint8_t(page);
            // A step of 1 to 3 keeps the page numbers rising without duplicates; with three pages
            // the last is at most 6.
            page += 1 + next() % 3;
            // The first block announces how many follow it; the later ones carry 0.
            b.blocks_after = p == 0 ? uint8_t(pages - 1) : 0;
            b.baseline = uint8_t(H - 1);
            // Even seeds give every used code the same width, 8 * B - 1, and so test the
            // fixed-width form; odd seeds mix the widths.
            const bool mono = seed % 2 == 0;
            for (int i = 0; i < 256; ++i) {
                // About one code in four gets a width. In the mixed fonts it ranges from 0 to 8 *
                // B + 3, so both unused characters and widths beyond the glyph's bytes occur.
                if (next() % 4 == 0) b.widths[i] = mono ? uint8_t(8 * B - 1) : uint8_t(next() % (8 * B + 4));
            }
            // Joining two random bytes with AND sets about a quarter of the dots.
            for (uint8_t& g : b.glyphs) g = next() & next();
        }
        TempDir dir;
        const conversion c = convert_in(dir, "rnd.exp", test_support::exp_file(blocks), {"-F", "QUIET"});
        ASSERT_EQ(c.run.exit_code, 0) << c.run.out;
        expect_round_trip(c.addon, blocks, size_t(pages));
    }
}

// Pins the layout of the image with a font small enough to calculate by hand: the 95 codes 32 to
// 126, once with mixed widths and once with the same width throughout.
TEST(GlyphwerkConversion, DescriptorIndexesOfAnEightBitFont) {
    for (bool proportional : {true, false}) {
        exp_block b;
        // 4 + i % 3 gives widths 4 to 6. The other font has 6 everywhere, which is what makes it a
        // fixed-width one.
        for (int i = 32; i <= 126; ++i) b.widths[i] = proportional ? uint8_t(4 + i % 3) : 6;
        TempDir dir;
        const conversion c = convert_in(dir, "mini.exp", b.bytes());
        ASSERT_EQ(c.run.exit_code, 0);
        const test_support::decoded_font d = test_support::decode_addon(c.addon);
        EXPECT_EQ(d.chars, 95);
        // 380 is 95 characters at 4 bytes each, and the 8 bytes of the scope entry then lead to
        // 388. In the fixed-width font another 4 * 95 bytes lead to the dots at 768; the
        // proportional one has 96 bytes more before them.
        EXPECT_EQ(d.scope, 380u);
        EXPECT_EQ(d.descr, 388u);
        EXPECT_EQ(d.dots, proportional ? 864u : 768u);
        EXPECT_EQ(d.mono_width, proportional ? 0 : 6);
        // These indexes count from byte 56 of the image, hence the added 56: the entry lies at
        // bytes 436 to 443.
        const std::vector<uint8_t> scope(d.image.begin() + 56 + 380, d.image.begin() + 56 + 388);
        // 0x20 and 0x7E are the first and last code of the range, 32 and 126.
        EXPECT_EQ(scope, std::vector<uint8_t>({0x01, 0x00, 0x01, 0x20, 0x7E, 0x00, 0x00, 0x00}));
        EXPECT_EQ(std::vector<uint8_t>(d.image.begin() + 42, d.image.begin() + 44), std::vector<uint8_t>({0, 0}));
    }
}

// Codes 0 to 31 of code page 0 are control characters, flagged as such in
// their descriptors (a font that has only them keeps them); the same codes of
// another page are ordinary characters.
TEST(GlyphwerkConversion, ControlCharactersAreFlaggedInTheirDescriptors) {
    for (bool proportional : {true, false}) {
        exp_block page0, page1;
        page1.code_page = 1;
        // Widths at codes 1 to 19 alone: no printable character exists on page 0, which is the
        // case in which its control codes are kept.
        for (int code = 1; code <= 19; ++code) page0.widths[code] = page1.widths[code] = proportional ? uint8_t(3 + code % 4) : 5;
        for (const bool sixteen : {false, true}) {
            std::vector<exp_block> font = {page0};
            if (sixteen) font.push_back(page1);
            font[0].blocks_after = sixteen ? 1 : 0;
            TempDir dir;
            const conversion c = convert_in(dir, "ctl.exp", test_support::exp_file(font), {"-F", "QUIET"});
            ASSERT_EQ(c.run.exit_code, 0) << c.run.out;
            const test_support::decoded_font d = test_support::decode_addon(c.addon);
            // Page 0's range runs from 0 (a font of control codes only starts there) to 19, page 1's from 1.
            ASSERT_EQ(d.glyphs.size(), sixteen ? 39u : 20u);
            for (size_t k = 0; k < d.glyphs.size(); ++k) {
                // codes[] holds page * 256 + code, so code 1 of page 1 is 257 and does not count
                // as a control character.
                const bool control = d.codes[k] < 32;
                EXPECT_EQ(d.glyphs[k].properties, control ? 1 : 0) << "code " << d.codes[k];
            }
        }
    }
}

// Checks how the output names come from the font name, and the header fields that depend on the
// lengths of both names.
TEST(GlyphwerkConversion, OutputNamesAndAddOnHeader) {
    TempDir dir;
    exp_block b;
    b.widths['A'] = 5;
    mkdir(dir.file("fonts").c_str(), 0755);
    // A backslash in the name counts as a directory separator.
    const conversion c = convert_in(dir, "fonts\\Schrift.exp", b.bytes());
    ASSERT_EQ(c.run.exit_code, 0) << c.run.out;
    // The outputs are named without the directory part, so they are read here by name; convert_in
    // looks for them with "fonts\" still in the name.
    ASSERT_TRUE(file_exists(dir.file("out/Schrift.addon")));
    const std::string addon = read_file(dir.file("out/Schrift.addon"));
    // Bytes 19 and 39 hold the lengths of the two names without padding: 11 for "Schrift.exp" and
    // 13 for "Schrift.addon".
    EXPECT_EQ(uint8_t(addon[19]), 11);
    EXPECT_EQ(uint8_t(addon[39]), 13);
    // The names follow the 48 fixed bytes, each filled with 0xFF to a multiple of four: 11 becomes
    // 12 and 13 becomes 16. The second therefore starts at 60 and the header ends at 76.
    EXPECT_EQ(addon.substr(48, 16), std::string("Schrift.exp\xFF", 12) + "Schr");
    EXPECT_EQ(addon.substr(60, 16), std::string("Schrift.addon\xFF\xFF\xFF", 16));
    EXPECT_NE(c.run.out.find("     addon header.size          =      76\n"), std::string::npos);
    // Bytes 20 to 23 hold the size of the font file.
    EXPECT_EQ(test_support::le(std::vector<uint8_t>(addon.begin(), addon.end()), 20, 4), b.bytes().size());
    EXPECT_EQ(addon.size() % 4, 0u);

    // Only the part before the first dot names the outputs, so here the C source gets the name
    // "my.font".
    const conversion dotted = convert_in(dir, "my.font.exp", b.bytes());
    EXPECT_EQ(dotted.run.exit_code, 0);
    EXPECT_TRUE(file_exists(dir.file("out/my.font")));
    EXPECT_TRUE(file_exists(dir.file("out/my.addon")));
    EXPECT_NE(read_file(dir.file("out/my.font")).find("//* renderer_sysfont_my.font\n"), std::string::npos);
}

// The header has two dates, the font file's modification time in UTC at byte 4 and the time of the
// run in local time at byte 24.
TEST(GlyphwerkConversion, DatesOfTheAddOnFile) {
    TempDir dir;
    exp_block b;
    b.widths['A'] = 5;
    write_file(dir.file("d.exp"), b.bytes());
    mkdir(dir.file("out").c_str(), 0755);
    const struct utimbuf times = {1577934245, 1577934245};  // 2020-01-02 03:04:05 UTC
    // Has to come after write_file, since writing sets the modification time anew.
    utime(dir.file("d.exp").c_str(), &times);
    const time_t before = time(nullptr);
    // env sets the variable for the started program alone. In this POSIX notation the sign is
    // reversed: XXX-2 is two hours ahead of UTC.
    const auto run = run_program("/usr/bin/env", {"TZ=XXX-2", GLYPHWERK_EXE, "-I", "d.exp", "-O", "out"}, dir.path());
    const time_t after = time(nullptr);
    ASSERT_EQ(run.exit_code, 0);
    const std::string addon = read_file(dir.file("out/d.addon"));
    // Still 03:04:05 although the zone is two hours ahead, which shows that this date does not
    // follow TZ.
    EXPECT_EQ(addon.substr(4, 15), "202001020304050");
    bool matches = false;
    // The clock may tick during the run, so each second from before to after is accepted.
    for (time_t t = before; t <= after; ++t) {
        // Adding the two hours by hand and formatting with gmtime keeps the expected text
        // independent of the time zone the test itself runs in.
        const time_t local = t + 2 * 3600;
        char text[32];
        strftime(text, sizeof text, "%Y%m%d%H%M%S0", gmtime(&local));
        matches = matches || addon.substr(24, 15) == text;
    }
    EXPECT_TRUE(matches) << addon.substr(24, 15);
}

// With SOURCE_DATE_EPOCH set, its value replaces the clock and is written in UTC, so two runs in
// different zones must agree in every byte. Values that are not plain digits end the run with code
// 2.
TEST(GlyphwerkConversion, SourceDateEpochMakesAddOnFilesReproducible) {
    TempDir dir;
    exp_block b;
    b.widths['A'] = 5;
    write_file(dir.file("d.exp"), b.bytes());
    mkdir(dir.file("out").c_str(), 0755);
    const struct utimbuf times = {1577934245, 1577934245};
    utime(dir.file("d.exp").c_str(), &times);
    std::string first;
    for (const char* zone : {"TZ=XXX-2", "TZ=XXX+5"}) {
        const auto run = run_program("/usr/bin/env", {zone, "SOURCE_DATE_EPOCH=1700000000", GLYPHWERK_EXE, "-I", "d.exp",
                                                      "-O", "out"},
                                     dir.path());
        ASSERT_EQ(run.exit_code, 0);
        const std::string addon = read_file(dir.file("out/d.addon"));
        EXPECT_EQ(addon.substr(24, 15), "202311142213200");  // 2023-11-14 22:13:20 UTC
        if (first.empty()) first = addon;
        EXPECT_EQ(addon, first);
    }
    for (const char* bad : {"SOURCE_DATE_EPOCH=", "SOURCE_DATE_EPOCH=-5", "SOURCE_DATE_EPOCH=12x", "SOURCE_DATE_EPOCH= 1"}) {
        // A fresh directory for each bad value, because the "out" used above already holds files
        // from the good runs.
        TempDir clean;
        write_file(clean.file("d.exp"), b.bytes());
        mkdir(clean.file("out").c_str(), 0755);
        const auto run = run_program("/usr/bin/env", {bad, GLYPHWERK_EXE, "-I", "d.exp", "-O", "out"}, clean.path());
        EXPECT_EQ(run.exit_code, 2) << bad;
        // The message repeats the rejected value; substr(18) cuts off "SOURCE_DATE_EPOCH=", which
        // is 18 characters long.
        EXPECT_NE(run.out.find("Fehler: SOURCE_DATE_EPOCH ist keine nicht-negative ganze Zahl: '" +
                               std::string(bad).substr(18) + "'\n"),
                  std::string::npos)
            << bad;
        EXPECT_EQ(test_support::entries_other_than(clean.file("out")), std::vector<std::string>{});
    }
}

TEST(GlyphwerkConversion, FileNamesBecomeCIdentifiers) {
    TempDir dir;
    exp_block b;
    b.widths['A'] = 5;
    b.box('A', 0, 0, 3, 3);
    // One example per rule: a character not allowed in C becomes '_', a leading digit gets a '_'
    // in front, a keyword gets one behind, and a valid name stays as it is.
    for (const auto& [file, identifier] : {std::pair<std::string, std::string>{"my-font.exp", "my_font"},
                                           {"2x.exp", "_2x"}, {"int.exp", "int_"}, {"Schrift fett.exp", "Schrift_fett"},
                                           {"Plain_1.exp", "Plain_1"}}) {
        const conversion c = convert_in(dir, file, b.bytes(), {"-F", "QUIET"});
        ASSERT_EQ(c.run.exit_code, 0) << file;
        const std::string base = file.substr(0, file.find('.'));
        for (const std::string& text : {"const RendererFontDescrType xRendererSysFont_" + identifier + " = \n",
                                        "xRendererSysFont_" + identifier + "_PotpourriMargins[NUMBEROFCHARS]",
                                        "xRendererSysFont_" + identifier + "_FontScopeDescriptor =\n",
                                        "xRendererSysFont_" + identifier + "_PotpourriCharDescr[NUMBEROFCHARS]",
                                        "bRendererSysFont_" + identifier + "_font_grafik[] = \n",
                                        "  .bName                  = \"" + base + "\","}) {
            EXPECT_NE(c.font.find(text), std::string::npos) << file << ": " << text;
        }
    }
}

TEST(GlyphwerkConversion, SourceDateEpochCapsTheFontFilesTime) {
    // Two checkouts made at different times give the same add-on file.
    exp_block b;
    b.widths['A'] = 5;
    std::string first;
    // The first two times lie after the epoch value 1700000000 and are both lowered to it; the
    // third lies before it.
    for (const time_t touched : {time_t(1800000000), time_t(1900000000), time_t(1600000000)}) {
        TempDir dir;
        write_file(dir.file("d.exp"), b.bytes());
        mkdir(dir.file("out").c_str(), 0755);
        const struct utimbuf times = {touched, touched};
        utime(dir.file("d.exp").c_str(), &times);
        const auto run = run_program("/usr/bin/env", {"TZ=UTC", "SOURCE_DATE_EPOCH=1700000000", GLYPHWERK_EXE, "-I",
                                                      "d.exp", "-O", "out"},
                                     dir.path());
        ASSERT_EQ(run.exit_code, 0);
        const std::string addon = read_file(dir.file("out/d.addon"));
        if (touched > 1700000000) {
            EXPECT_EQ(addon.substr(4, 15), "202311142213200");
            // Just the capped files are compared with each other, since the older one carries a
            // different date.
            if (first.empty()) first = addon;
            EXPECT_EQ(addon, first);
        } else {
            EXPECT_EQ(addon.substr(4, 15), "202009131226400");  // an older file keeps its own time
        }
    }
}

TEST(GlyphwerkProgram, InspectorWarnsOfAStoredCrcThatDoesNotMatch) {
    TempDir dir;
    exp_block b;
    b.widths['A'] = 5;
    b.box('A', 0, 0, 4, 4);
    const conversion c = convert_in(dir, "f.exp", b.bytes());
    ASSERT_EQ(c.run.exit_code, 0);
    // The run on the undamaged file proves that no warning appears without cause, and it supplies
    // the exit code to compare with.
    const auto intact = run_program(GLYPHWERK_EXE, {"-T", "out/f.addon"}, dir.path());
    EXPECT_EQ(intact.out.find("Warnung"), std::string::npos);
    std::string damaged = c.addon;
    // Flips one bit near the end of the file. The stored CRC in bytes 0 to 3 stays as it was and
    // so no longer fits the content.
    damaged[damaged.size() - 3] ^= 0x10;
    write_file(dir.file("out/f.addon"), damaged);
    const uint32_t stored = uint32_t(test_support::le(std::vector<uint8_t>(damaged.begin(), damaged.end()), 0, 4));
    char lines[200];
    // The CRC is expected in hexadecimal and as a signed number, so 0xFFFFFFFF would print as -1.
    // The text stops before the calculated value, which the test does not work out.
    std::snprintf(lines, sizeof lines,
                  "00000000 : CRC_CM3=0x%08X (%d)\nWarnung: die gespeicherte CRC 0x%08X passt nicht zum Inhalt der "
                  "Datei (berechnet 0x",
                  stored, int32_t(stored), stored);
    const auto run = run_program(GLYPHWERK_EXE, {"-T", "out/f.addon"}, dir.path());
    // A wrong CRC brings a warning but does not change the exit code.
    EXPECT_EQ(run.exit_code, intact.exit_code);
    EXPECT_NE(run.out.find(lines), std::string::npos) << run.out;
}

// Runs a table of failing calls. Each must exit with 2, explain itself on both the console and the
// error stream where a text is given, and leave neither new files nor those of an earlier run.
TEST(GlyphwerkConversion, FailuresLeaveNoOutputs) {
    exp_block b;
    b.widths['A'] = 5;
    const std::string good = b.bytes();
    struct Case {
        const char* what;
        // Content of the font file; when empty, no file is written.
        std::string exp;
        // The loop below reads args[1] as the font name and args[3] as the output directory, so -I
        // and -O have to stay in this order.
        std::vector<std::string> args;
        // Parts that must occur in standard output and standard error. An empty part is found in
        // any text and so checks nothing.
        std::string console_part;
        std::string error_part;
    };
    // A first page 200 that announces 60 more blocks: the last page would be 260.
    std::vector<exp_block> far(61, exp_block(1, 1));
    far[0].code_page = 200;
    far[0].blocks_after = 60;
    // The later blocks need no fitting numbers: the expected last page comes from the first block,
    // 200 + 60 = 260 = 0x104.
    for (size_t i = 1; i < far.size(); ++i) far[i].code_page = 201;
    const std::vector<Case> cases = {
        {"missing font", "", {"-I", "none.exp", "-O", "out"}, "font source   : 'none.exp'\n",
         "\n\nFehler beim Oeffnen des Fontfiles: No such file or directory\n"
         "Fehler: 'none.exp': No such file or directory\n"},
        {"truncated font", good.substr(0, 1000), {"-I", "f.exp", "-O", "out"},
         "\n\nFehler: das Fontfile 'f.exp' endet vor dem Ende seines 1. Code-Page-Blocks.\n",
         "Fehler: 'f.exp': endet vor dem Ende seines 1. Code-Page-Blocks\n"},
        {"no output directory", good, {"-I", "f.exp", "-O", "nodir"},
         "Fehler beim Oeffnen des Ausgabe-Verzeichnisses (FileNotFound): 'nodir'\nExit-Code: 2\n",
         "\n\nFehler beim Oeffnen des Output Verzeichnisses: No such file or directory\n"
         "Fehler: 'nodir': No such file or directory\n"},
        {"default directory missing", good, {"-I", "f.exp"},
         "Fehler beim Oeffnen des Ausgabe-Verzeichnisses (FileNotFound): 'output'\nExit-Code: 2\n", ""},
        {"output is a file", good, {"-I", "f.exp", "-O", "f.exp"},
         "Fehler beim Oeffnen des Ausgabe-Verzeichnisses (NoDirectory): 'f.exp'\nExit-Code: 2\n",
         "\n\nFehler beim Oeffnen des Output Verzeichnisses: Not a directory\n"
         "Fehler: 'f.exp': Not a directory\n"},
        {"last code page above 255", test_support::exp_file(far), {"-I", "f.exp", "-O", "out", "-16"},
         "Fehler: das Fontfile 'f.exp' haette die letzte Code-Page 0x104, erlaubt ist hoechstens 0xFF.",
         "Fehler: 'f.exp': haette die letzte Code-Page 0x104, erlaubt ist hoechstens 0xFF\n"},
        {"name too long for the add-on file", "",  // rejected before the file is opened
         {"-I", "a.exp" + std::string(251, 'x'), "-O", "out"}, "laenger als 255 Zeichen", ""},
    };
    for (const Case& c : cases) {
        TempDir dir;
        mkdir(dir.file("out").c_str(), 0755);
        if (!c.exp.empty()) {
            const std::string name = c.args[1];
            write_file(dir.file(name), c.exp);
        }
        // Outputs of an earlier, successful run of the same font go too.
        if (c.args.size() > 3 && c.args[3] == "out") {
            const std::string base = c.args[1].substr(0, c.args[1].find('.'));
            write_file(dir.file("out/" + base + ".font"), std::string("stale"));
            write_file(dir.file("out/" + base + ".addon"), std::string("stale"));
        }
        const auto run = run_program(GLYPHWERK_EXE, c.args, dir.path());
        EXPECT_EQ(run.exit_code, 2) << c.what;
        EXPECT_NE(run.out.find(c.console_part), std::string::npos) << c.what << "\n" << run.out;
        EXPECT_NE(run.err.find(c.error_part), std::string::npos) << c.what << "\n" << run.err;
        EXPECT_NE(run.out.find("\nExit-Code: 2\n\n"), std::string::npos) << c.what;
        // Nothing in the output directory, nothing new in the working directory.
        EXPECT_EQ(test_support::entries_other_than(dir.file("out")), std::vector<std::string>{}) << c.what;
        EXPECT_EQ(test_support::entries_other_than(dir.path(), {"out", "*.exp"}), std::vector<std::string>{})
            << c.what;
    }
}

// /proc passes as a directory, yet no file can be created in it, not even by root. A directory
// without write permission would not stop root.
TEST(GlyphwerkConversion, OutputThatCannotBeCreated) {
    TempDir dir;
    exp_block b;
    b.widths['A'] = 5;
    write_file(dir.file("f.exp"), b.bytes());
    const auto run = run_program(GLYPHWERK_EXE, {"-I", "f.exp", "-O", "/proc"}, dir.path());
    EXPECT_EQ(run.exit_code, 2);
    // rfind with position 0 tests for a prefix. The system's reason behind it is left open.
    EXPECT_EQ(run.err.rfind("\n\nFehler beim Erzeugen der Ausgabedatei '/proc/f.font': ", 0), 0u) << run.err;
    EXPECT_NE(run.out.find("font source   : 'f.exp'\n\nExit-Code: 2\n\n"), std::string::npos) << run.out;
}

// A limit of 8000 bytes per file takes the place of a full disk: writing beyond it fails partway
// with "File too large".
TEST(GlyphwerkConversion, AFullDiskLeavesNoOutputCutShort) {
    TempDir dir;
    exp_block b;
    // 95 characters with dots make the C source large enough to break the limit.
    for (int i = 32; i < 127; ++i) {
        b.widths[i] = 6;
        b.box(i, 1, 1, 4, 5);
    }
    write_file(dir.file("f.exp"), b.bytes());
    mkdir(dir.file("out").c_str(), 0755);
    // The C source (about 36 KB) does not fit, the console and the add-on file do.
    const auto run = test_support::run_program_with_file_limit(GLYPHWERK_EXE, {"-I", "f.exp", "-O", "out"},
                                                               dir.path(), 8000);
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.err, "\n\nFehler beim Schreiben der Ausgabedatei 'out/f.font': File too large\n"
                       "Fehler: 'out/f.font': File too large\n");
    EXPECT_EQ(run.out.find("CRC_CM3:"), std::string::npos);
    EXPECT_NE(run.out.find("\nExit-Code: 2\n\n"), std::string::npos);
    // The C source was already partly written when the error came, so an empty directory shows
    // that it was removed again.
    EXPECT_EQ(test_support::entries_other_than(dir.file("out")), std::vector<std::string>{});
}

// Without either output the conversion still runs to its end and prints the CRC and sizes, but
// neither the output directory nor the working directory keeps a file.
TEST(GlyphwerkConversion, NoFontAndNoAddOnKeepNothing) {
    TempDir dir;
    exp_block b;
    b.widths['A'] = 5;
    b.box('A', 0, 0, 3, 3);
    const conversion c = convert_in(dir, "f.exp", b.bytes(), {"-t", "-F", "NO_FONT", "NO_ADDON"});
    EXPECT_EQ(c.run.exit_code, 0);
    EXPECT_NE(c.run.out.find("CRC_CM3:0x"), std::string::npos);
    EXPECT_NE(c.run.out.find("FILE=temp_output.addonx\n"), std::string::npos);
    // The 18 characters of "temp_output.addonx" and wAlign=2 add up to 20, a multiple of four.
    EXPECT_NE(c.run.out.find("fileNameAddOn=temp_output.addonx size=18, wAlign=2 \n"), std::string::npos);
    EXPECT_NE(c.run.out.find("done.\n"), std::string::npos);
    EXPECT_EQ(test_support::entries_other_than(dir.file("out")), std::vector<std::string>{});
    EXPECT_FALSE(file_exists(dir.file("temp_output.addonx")));
    EXPECT_FALSE(file_exists(dir.file("temp_output.incx")));
}

TEST(GlyphwerkConversion, FlashOverflowKeepsTheOutputs) {
    TempDir dir;
    const conversion c = convert_in(dir, "big.exp", test_support::font_beyond_the_renderer_region(), {"-F", "QUIET"});
    // The program ends with -2, as its console says; an exit status keeps just the low 8 bits,
    // which gives 254.
    EXPECT_EQ(c.run.exit_code, 254);
    EXPECT_NE(c.run.out.find("done.\n\n!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!\n"
                             "!!!                                              !!!\n"
                             "!!! Fehler: Flash-Speicherbereich ueberschritten !!!\n"
                             "!!!                                              !!!\n"
                             "!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!\n\nExit-Code: -2\n\n"),
              std::string::npos);
    // Unlike the failures with code 2, this one is reported after the files are complete, and they
    // stay.
    EXPECT_FALSE(c.font.empty());
    EXPECT_FALSE(c.addon.empty());
    // 90 * 256 glyphs less block 0's 32 control codes, each 16 rows of 2 bytes: 736256 bytes of dots, 15360
    // more than the region's 0xB0000.
    EXPECT_EQ(c.run.err, "Fehler: die Punktdaten brauchen 736256 Bytes, der Font-Bereich hat 0xB0000 (720896): 15360 "
                         "Bytes zu viel\n");
}

// Six processes convert the same font at the same time from one working directory. Temporary files
// with a shared name would mix their contents or get lost.
TEST(GlyphwerkConversion, ParallelRunsInOneDirectoryGiveTheSameOutputs) {
    std::vector<exp_block> blocks = golden_font();
    TempDir dir;
    const std::string exp = test_support::exp_file(blocks);
    // The run on its own supplies the expected files and also writes Golden.exp, which the
    // children then read.
    const conversion alone = convert_in(dir, "Golden.exp", exp);
    ASSERT_EQ(alone.run.exit_code, 0);
    const int runs = 6;
    for (int i = 0; i < runs; ++i) {
        mkdir(dir.file("out" + std::to_string(i)).c_str(), 0755);
    }
    std::vector<pid_t> children;
    for (int i = 0; i < runs; ++i) {
        const pid_t pid = fork();
        // The child must not return into the test framework. _exit ends it without destructors or
        // exit handlers, so dir is not cleaned up under the other processes.
        if (pid == 0) {
            const std::string out = "out" + std::to_string(i);
            if (chdir(dir.path().c_str()) != 0 || !freopen("/dev/null", "w", stdout)) _exit(99);
            // execl returns only on failure, so 98 means the program did not start and 99 that the
            // preparation before it failed.
            execl(GLYPHWERK_EXE, GLYPHWERK_EXE, "-I", "Golden.exp", "-O", out.c_str(), (char*)nullptr);
            _exit(98);
        }
        children.push_back(pid);
    }
    // All children are started before the first is waited for; waiting inside the loop above would
    // run them one after another.
    for (pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    for (int i = 0; i < runs; ++i) {
        const std::string out = dir.file("out" + std::to_string(i));
        EXPECT_EQ(read_file(out + "/Golden.font"), alone.font);
        // The add-on files are masked because the runs may fall in different seconds; masking
        // checks the CRC of each as well.
        EXPECT_EQ(masked_addon(read_file(out + "/Golden.addon")), masked_addon(alone.addon));
    }
    // No working files were left in the shared directory.
    EXPECT_EQ(test_support::entries_other_than(dir.path(), {"out*", "*.exp"}), std::vector<std::string>{});
}

}  // namespace
