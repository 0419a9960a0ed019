// glyphview: every format decodes back to the fonts and texts that went in,
// from the binary outputs and from the generated C sources alike.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "addon_decoder.h"
#include "decode.h"
#include "exp_builder.h"
#include "font_fixtures.h"
#include "render.h"
#include "source_parsers.h"
#include "test_support.h"

namespace {

using glyphview::decoded_file;
using glyphview::decoded_font;
using glyphview::decoded_glyph;
using test_support::exp_block;
using test_support::read_file;
using test_support::run_program;
using test_support::TempDir;
using test_support::write_file;

// The range constructor takes the whole string, so zero bytes inside a text or an image survive
// the conversion.
std::vector<uint8_t> bytes_of(const std::string& s) { return {s.begin(), s.end()}; }

// Draws a glyph as one line of '#' and '.' per row, so a failed EXPECT_EQ prints both shapes. Each
// row ends in a newline even at width 0, so glyphs of different heights never compare equal: 3 x 2
// dots give 8 characters, 0 x 2 dots give 2.
std::string picture_of(const decoded_glyph& g) {
    std::string rows;
    for (int y = 0; y < g.height; ++y) {
        for (int x = 0; x < g.width; ++x) rows += g.dot(x, y) ? '#' : '.';
        rows += '\n';
    }
    return rows;
}

// Random fonts of 1 to 3 code pages; monospaced or proportional.
std::vector<exp_block> random_font(uint32_t seed, bool avr) {
    // The standard fixes the sequence of mt19937, so a seed stands for the same font in each run
    // and the seed in a failure message is enough to repeat it. One more or one less draw anywhere
    // below changes the rest of the font for the same seed.
    std::mt19937 generator(seed);
    const int pages = avr ? 1 : 1 + int(generator() % 3);
    // One or two bytes a row, so cells 8 or 16 dots wide, and 1 to 20 rows; with avr at most 10
    // rows, which keeps the packages small.
    const uint8_t B = uint8_t(1 + generator() % 2), H = uint8_t(1 + generator() % (avr ? 10 : 20));
    std::vector<exp_block> blocks(size_t(pages), exp_block(B, H));
    const bool mono = generator() % 2 == 0;
    int page = 0;
    for (int p = 0; p < pages; ++p) {
        exp_block& b = blocks[size_t(p)];
        b.code_page = uint8_t(page);
        // Steps of 1 to 3 keep the code pages ascending and free of duplicates but leave gaps
        // between them: steps of 2 and 1 give the pages 0, 2 and 3.
        page += 1 + int(generator() % 3);
        // Only the first block carries the number of blocks that follow it: three pages give 2, 0,
        // 0.
        b.blocks_after = p == 0 ? uint8_t(pages - 1) : 0;
        b.baseline = uint8_t(H - 1);
        for (int i = 0; i < 256; ++i) {
            // About a third of the codes get a width. A monospaced font has 7 or 15 dots for all
            // of them, one less than the cell; a proportional one draws 1 to 8 * B for each.
            if (generator() % 3 == 0) b.widths[i] = mono ? uint8_t(8 * B - 1) : uint8_t(1 + generator() % (8 * B));
            if (avr && b.widths[i] == 0) continue;  // small enough for an ATmega32 package
            // The whole cell is filled, not just the columns within the width, and without avr
            // this includes codes that have no width. A converter that lets such dots through is
            // caught by the comparisons below. ANDing two draws sets about one dot in four.
            for (int k = 0; k < B * H; ++k) b.glyph(i)[k] = uint8_t(generator() & generator());
        }
        // The 8-bit printers read the font width as the cell: one character is as wide as the cell.
        if (avr) b.widths[200] = uint8_t(8 * B);
    }
    // With avr, code 200 has the full cell width whatever the loop drew for it, because it is set
    // after the loop. The widest character is therefore exactly 8 * B dots, which the package test
    // relies on.
    return blocks;
}

// Compares glyph by glyph at the same index, so both fonts must list their codes in the same
// order. The heights are compared through the pictures.
void expect_same_font(const decoded_font& a, const decoded_font& b, const std::string& what) {
    // A fatal assertion returns from this function only, not from the calling test. It is fatal
    // because the loop indexes both vectors with the size of the first.
    ASSERT_EQ(a.glyphs.size(), b.glyphs.size()) << what;
    for (size_t i = 0; i < a.glyphs.size(); ++i) {
        EXPECT_EQ(a.glyphs[i].code, b.glyphs[i].code) << what;
        EXPECT_EQ(a.glyphs[i].width, b.glyphs[i].width) << what << " code " << a.glyphs[i].code;
        EXPECT_EQ(picture_of(a.glyphs[i]), picture_of(b.glyphs[i])) << what << " code " << a.glyphs[i].code;
    }
}

// Decoding the add-on file gives the EXP glyphs back, code by code within each
// block's range, and so does the .font source.
void check_glyphwerk_round_trip(const std::vector<exp_block>& blocks, const std::string& what) {
    TempDir dir;
    const std::string exp = test_support::exp_file(blocks);
    write_file(dir.file("f.exp"), exp);
    // Glyphwerk's -O names a directory here, and the results are read back as out/f.addon and
    // out/f.font. Zeichenwandler's -O below is a base name instead, to which .bpk and .c are
    // added.
    mkdir(dir.file("out").c_str(), 0755);
    const auto run = run_program(GLYPHWERK_EXE, {"-I", "f.exp", "-O", "out", "-F", "QUIET"}, dir.path());
    ASSERT_EQ(run.exit_code, 0) << what << run.out;
    // The reference is the EXP file as glyphview itself decodes it, so this checks two decoders
    // and the converter between them against each other.
    const decoded_file from_exp = glyphview::decode_exp(bytes_of(exp));
    const decoded_file from_addon = glyphview::decode_addon(bytes_of(read_file(dir.file("out/f.addon"))));
    ASSERT_EQ(from_addon.fonts.size(), 1u);
    const decoded_font& font = from_addon.fonts[0];
    // Monospaced means that the first glyph has a width and all the others share it. The test for
    // an empty font comes first, since glyphs[0] must exist before its width is read.
    const bool mono = !font.glyphs.empty() && font.glyphs[0].width != 0 &&
                      std::all_of(font.glyphs.begin(), font.glyphs.end(),
                                  [&](const decoded_glyph& g) { return g.width == font.glyphs[0].width; });
    EXPECT_EQ(font.height, blocks[0].height);
    for (const decoded_glyph& g : font.glyphs) {
        // The add-on may hold codes the EXP font lacks, because a range is stored without holes;
        // find then gives null and the glyph has to be blank.
        const decoded_glyph* source = from_exp.fonts[0].find(g.code);
        if (source == nullptr) {
            // A code without width inside the range: no dots.
            EXPECT_EQ(g.black_dots(), 0) << what << " code " << g.code;
            // In a proportional font a filler code must have width 0. In a monospaced font it may
            // carry the common width, so only its dots are checked.
            if (!mono) {
                EXPECT_EQ(g.width, 0) << what << " code " << g.code;
            }
            continue;
        }
        EXPECT_EQ(g.width, source->width) << what << " code " << g.code;
        EXPECT_EQ(picture_of(g), picture_of(*source)) << what << " code " << g.code;
    }
    // Every EXP character within a converted range is there.
    size_t with_width = 0;
    // The comparison yields 0 or 1, so the sum counts the EXP glyphs that are found in the add-on
    // as well.
    for (const decoded_glyph& g : from_exp.fonts[0].glyphs) with_width += font.find(g.code) != nullptr;
    // The allowance of 32 is added on the left because the sizes are unsigned: subtracting it from
    // a font of 20 glyphs would wrap around to a huge number. With 100 EXP glyphs, 68 found ones
    // pass and 67 fail.
    EXPECT_GE(with_width + 32, from_exp.fonts[0].glyphs.size()) << what;  // only control codes may be left out

    // The C source need not list its glyphs by code, while expect_same_font pairs them by index,
    // hence the sort. The decoded add-on is taken in the order the decoder gives.
    decoded_font from_source = test_support::parse_font_source(read_file(dir.file("out/f.font")));
    std::stable_sort(from_source.glyphs.begin(), from_source.glyphs.end(),
                     [](const decoded_glyph& a, const decoded_glyph& b) { return a.code < b.code; });
    expect_same_font(from_source, font, what + " (.font)");
}

TEST(GlyphviewRoundTrip, GlyphwerkFonts) {
    check_glyphwerk_round_trip(test_support::golden_font(), "golden font");
    // A fatal failure inside the helper ends just that font; the loop goes on with the next seed.
    for (uint32_t seed = 1; seed <= 8; ++seed) check_glyphwerk_round_trip(random_font(seed, false), "seed " + std::to_string(seed));
}

// The expected dots of a glyph in a package: the EXP glyph within the font width.
std::string expected_avr_picture(exp_block& b, int code, int width) {
    std::string rows;
    for (int y = 0; y < b.height; ++y) {
        // The leftmost dot is the highest bit of a byte. In a font two bytes wide, x = 10 reads
        // byte y * 2 + 1 with the mask 0x80 >> 2 = 0x20. The width must not exceed 8 * byte_width,
        // or the index runs into the next row.
        for (int x = 0; x < width; ++x) rows += (b.glyph(code)[y * b.byte_width + x / 8] & (0x80 >> (x % 8))) ? '#' : '.';
        rows += '\n';
    }
    return rows;
}

TEST(GlyphviewRoundTrip, ZeichenwandlerPackages) {
    int checked = 0;
    for (const char* target : {"ATMEGA_32", "ATMEGA_64", "ATMEGA_128"}) {
        // The empty string stands for the default compression; it is not passed on as an argument.
        for (const char* compression : {"", "NO_FONT_COMPRESS"}) {
            TempDir dir;
            std::vector<exp_block> fonts;
            std::vector<std::string> args = {"-I"};
            for (uint32_t f = 0; f < 3; ++f) {
                // The seeds do not depend on target or compression, so all combinations convert
                // the same three fonts. With avr a font has a single block, and [0] is the whole
                // font.
                fonts.push_back(random_font(100 + f, true)[0]);
                write_file(dir.file("f" + std::to_string(f) + ".exp"), fonts.back().bytes());
                args.push_back("f" + std::to_string(f) + ".exp");
            }
            // The second text is five bytes, 00 FF 1B 42 39. The explicit length keeps the leading
            // zero from ending the string, and the split literal keeps B9 from being read as part
            // of the hex escape. The empty text must still take its place in the package, and 300
            // characters are more than a one-byte length could hold.
            const std::vector<std::string> texts = {"Hallo \"Welt\" \\ 0123", std::string("\0\xFF\x1B" "B9", 5), "",
                                                    std::string(300, 'x')};
            // Files are named on the command line in the order of the vectors, and the checks
            // below expect fonts and texts in the package under the same indexes.
            for (size_t t = 0; t < texts.size(); ++t) {
                write_file(dir.file("t" + std::to_string(t) + ".prn"), texts[t]);
                args.push_back("t" + std::to_string(t) + ".prn");
            }
            args.insert(args.end(), {"-O", "pkg", "-G", "ZK-42", "-F", target, "EN_C", "QUIET"});
            if (*compression) args.push_back(compression);
            const std::string what = std::string(target) + " " + compression;
            const auto run = run_program(ZEICHENWANDLER_EXE, args, dir.path());
            // Exit code 2 is excused for this target alone; the count at the end keeps the excuse
            // from hiding more than one skipped combination.
            if (std::string(target) == "ATMEGA_32" && run.exit_code == 2) continue;  // too large for 12 KB
            ASSERT_EQ(run.exit_code, 0) << what << run.out;

            const decoded_file package = glyphview::decode_bpk(bytes_of(read_file(dir.file("pkg.bpk"))));
            ASSERT_EQ(package.fonts.size(), 3u) << what;
            for (size_t f = 0; f < 3; ++f) {
                int width = 0;
                // A package font has one width for all its characters, that of the widest one. The
                // explicit int is needed because std::max cannot deduce a common type from an int
                // and a byte.
                for (int i = 0; i < 256; ++i) width = std::max<int>(width, fonts[f].widths[i]);
                for (const decoded_glyph& g : package.fonts[f].glyphs) {
                    ASSERT_EQ(g.width, width) << what;
                    // The whole cell is compared, not the character's own width: for a character 3
                    // dots wide in a cell of 8, the random dots in columns 3 to 7 are expected as
                    // well.
                    EXPECT_EQ(picture_of(g), expected_avr_picture(fonts[f], int(g.code), width))
                        << what << " font " << f << " code " << g.code;
                }
            }
            ASSERT_EQ(package.texts.size(), texts.size()) << what << run.out;
            for (size_t t = 0; t < texts.size(); ++t) EXPECT_EQ(package.texts[t].bytes, bytes_of(texts[t])) << what;
            EXPECT_EQ(package.zk_number.value_or(""), "ZK-42") << what;

            // The generated C source is parsed on its own and held against the decoded package, so
            // an error in either reader or either output shows as a difference.
            const test_support::package_source source = test_support::parse_package_source(read_file(dir.file("pkg.c")));
            ASSERT_EQ(source.fonts.size(), 3u) << what;
            for (size_t f = 0; f < 3; ++f) expect_same_font(source.fonts[f], package.fonts[f], what + " (.c)");
            ASSERT_EQ(source.texts.size(), texts.size()) << what;
            for (size_t t = 0; t < texts.size(); ++t) EXPECT_EQ(source.texts[t], bytes_of(texts[t])) << what;
            EXPECT_EQ(source.zk, "ZK-42") << what;
            ++checked;
        }
    }
    // Three targets with two compression settings make 6 runs, and one of them may be skipped.
    EXPECT_GE(checked, 5);  // at most the uncompressed ATmega32 package may not fit
}

// Runs no converter: the stored package and the stored C source of the same name must give the
// same fonts, texts and ZK number.
TEST(GlyphviewRoundTrip, GoldenPackagesAgreeWithTheirSources) {
    for (const char* name : {"zeichenwandler32", "zeichenwandler128"}) {
        const std::string base = std::string(GOLDEN_DIR) + "/" + name;
        const decoded_file package = glyphview::decode_bpk(bytes_of(read_file(base + ".bpk")));
        const test_support::package_source source = test_support::parse_package_source(read_file(base + ".c"));
        ASSERT_EQ(package.fonts.size(), source.fonts.size()) << name;
        for (size_t f = 0; f < source.fonts.size(); ++f) expect_same_font(source.fonts[f], package.fonts[f], name);
        ASSERT_EQ(package.texts.size(), source.texts.size()) << name;
        for (size_t t = 0; t < source.texts.size(); ++t) EXPECT_EQ(package.texts[t].bytes, source.texts[t]) << name;
        EXPECT_EQ(package.zk_number.value_or(""), source.zk) << name;
    }
}

TEST(GlyphviewRoundTrip, SingleFontPackage) {
    // Two fonts go in and NO_MULTIPLE_FONTS must leave one. Both files hold the same bytes, so the
    // count is what is checked, not which font was kept. Without -G the ZK number has to be
    // absent, not empty.
    TempDir dir;
    exp_block b = random_font(7, true)[0];
    write_file(dir.file("a.exp"), b.bytes());
    write_file(dir.file("b.exp"), b.bytes());
    write_file(dir.file("t.prn"), std::string("text"));
    const auto run = run_program(ZEICHENWANDLER_EXE, {"-I", "a.exp", "b.exp", "t.prn", "-O", "pkg", "-F", "QUIET",
                                                      "NO_MULTIPLE_FONTS", "ATMEGA_64"},
                                 dir.path());
    ASSERT_EQ(run.exit_code, 0);
    const decoded_file package = glyphview::decode_bpk(bytes_of(read_file(dir.file("pkg.bpk"))));
    ASSERT_EQ(package.fonts.size(), 1u);
    EXPECT_EQ(package.format, "Boot-Paket ATmega64");
    EXPECT_EQ(package.texts.size(), 1u);
    EXPECT_FALSE(package.zk_number.has_value());
}

TEST(GlyphviewFiles, ForeignAndDamagedFilesAreReported) {
    // The decoder field picks the function to call, and message is a part of the expected error
    // text.
    struct Case { const char* what; std::string bytes; const char* decoder; const char* message; };
    exp_block b;
    b.widths['A'] = 5;
    const std::string exp = b.bytes();
    // The missing block comes from a header that announces one more block than the file has.
    // Strings of zero bytes are given a length or a count, since a plain literal would end at the
    // first zero. In the last case "XY" stands where the check bytes belong, behind an image of
    // the right size.
    const Case cases[] = {
        {"short EXP", exp.substr(0, 1000), "exp", "kein EXP-Font: die Datei hat 1000 Bytes, der 1. von 1 Bloecken endet bei Byte 2348 (Bloecke zu 2348 Bytes)"},
        {"missing block", [&] { exp_block two = b; two.blocks_after = 1; return two.bytes(); }(), "exp",
         "kein EXP-Font: die Datei hat 2348 Bytes, der Kopf des 2. von 2 Bloecken fehlt (die Bloecke davor: 2348 Bytes)"},
        {"not an add-on", std::string(60, '\0'), "addon", "keine Font-Addon-Datei"},
        {"short add-on", std::string("\0\0\0\0", 4), "addon", "der Kopf liegt ausserhalb"},
        {"wrong size", std::string(1000, '\0'), "bpk", "1000 Bytes Image passen zu keinem Paketbereich"},
        {"no check bytes", std::string("\x1B" "B5\x1B" "B7", 6) + std::string(12160, '\0') + "XY", "bpk",
         "die Pruefbytes hinter dem Image fehlen"},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> data = bytes_of(c.bytes);
        try {
            if (std::string(c.decoder) == "exp") glyphview::decode_exp(data);
            if (std::string(c.decoder) == "addon") glyphview::decode_addon(data);
            if (std::string(c.decoder) == "bpk") glyphview::decode_bpk(data);
            // Reached only when the decoder returned without throwing, so a file accepted by
            // mistake fails the test too.
            ADD_FAILURE() << c.what << " was decoded";
        } catch (const glyphview::decode_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
    // A package whose font pointer leads outside the region.
    std::string bpk(12160, '\0');
    // The pointer is stored low byte first, 00 6F for 0x6F00. The image has 12160 = 0x2F80 bytes,
    // so a region ending at 0x6F80 starts at 0x4000. The pointer itself lies inside it, but only
    // 128 bytes remain for the descriptor.
    bpk[0] = '\x00';
    bpk[1] = '\x6F';  // 0x6F00: the descriptor would end beyond 0x6F80
    try {
        glyphview::decode_bpk(bytes_of(bpk));
        ADD_FAILURE() << "a descriptor beyond the region was decoded";
    } catch (const glyphview::decode_error& e) {
        EXPECT_NE(std::string(e.what()).find("ausserhalb des Paketbereichs"), std::string::npos) << e.what();
    }
}

// Any font expfont imports is drawn as expfont's import of it with the same options makes it: the picture of
// the font itself is the picture of `expfont import`'s EXP font, whatever its kind and however it is named.
TEST(GlyphviewFiles, FontsOfEveryKindExpfontImportsAreDrawnAsItsImport) {
    // The options go unchanged to both programs, to expfont's import and to glyphview.
    struct Case { const char* what; std::string source; std::vector<std::string> options; };
    const std::string misc = "/usr/share/fonts/X11/misc/";
    // Absolute paths are fonts installed on the system. The two relative names are made in the
    // temporary directory below, which is the working directory of each run.
    const Case cases[] = {
        {"PCF", misc + "6x13-ISO8859-1.pcf.gz", {}},
        {"BDF", "6x13.bdf", {"--charset", "CP850"}},
        {"PSF", "/usr/share/consolefonts/Lat2-Terminus16.psf.gz", {"--charset", "ISO-8859-2"}},
        {"Unifont hex", "/usr/share/unifont/unifont.hex", {}},
        {"yaff", std::string(SOURCE_DIR) + "/examples/firmware/fonts/Etikett.yaff", {}},
        {"FON", "/usr/share/wine/fonts/coure.fon", {"--size", "13"}},
        {"TrueType", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", {"--size", "16"}},
        {"a BDF named .fon", "bdf.fon", {}},
    };
    TempDir dir;
    // Unpacks the PCF font, turns it into a BDF font and copies that under the name bdf.fon, whose
    // ending contradicts its content. The steps are chained with &&, so a missing tool or font
    // stops the test here.
    ASSERT_EQ(run_program("/bin/sh", {"-c", "gzip -dc " + misc + "6x13-ISO8859-1.pcf.gz > f.pcf && pcf2bdf -o 6x13.bdf f.pcf "
                                            "&& cp 6x13.bdf bdf.fon"}, dir.path()).exit_code, 0);
    for (const Case& c : cases) {
        // Each font takes two ways to a picture: through expfont into f.exp and then glyphview,
        // and straight into glyphview. The files are overwritten from case to case, so the exit
        // codes are asserted before the pictures are compared; otherwise a leftover of the
        // previous case could be read.
        std::vector<std::string> imported = {"import", c.source, "-o", "f.exp"};
        imported.insert(imported.end(), c.options.begin(), c.options.end());
        const auto import = run_program(EXPFONT_EXE, imported, dir.path());
        ASSERT_EQ(import.exit_code, 0) << c.what << import.err;
        ASSERT_EQ(run_program(GLYPHVIEW_EXE, {"f.exp", "-o", "import.png"}, dir.path()).exit_code, 0) << c.what;
        std::vector<std::string> drawn = {c.source, "-o", "direct.png"};
        drawn.insert(drawn.end(), c.options.begin(), c.options.end());
        const auto direct = run_program(GLYPHVIEW_EXE, drawn, dir.path());
        ASSERT_EQ(direct.exit_code, 0) << c.what << direct.err;
        // Warnings must match too: what expfont says about the font, glyphview has to say in the
        // same words.
        EXPECT_EQ(direct.err, import.err) << c.what;
        // The PNG files must be equal byte for byte, so the sheet may hold nothing that depends on
        // the name or the format of the font file.
        EXPECT_EQ(read_file(dir.file("direct.png")), read_file(dir.file("import.png"))) << c.what;
    }
    // A line set in a PSF font of CP852 codes, from the font file itself.
    const auto line = run_program(GLYPHVIEW_EXE, {"/usr/share/consolefonts/Lat2-Terminus16.psf.gz", "--charset", "CP852",
                                                  "--text", "k\xC5\xAF\xC5\x88"}, dir.path());
    // A character missing from the font would give exit code 1, so 0 shows that all three were
    // found.
    EXPECT_EQ(line.exit_code, 0) << line.err;
    // An outline font without --size is refused with expfont's reason.
    const auto outline = run_program(GLYPHVIEW_EXE, {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "-o", "x.png"},
                                     dir.path());
    // Exit code 2 means that the font file could not be used as it is; 1 is for command lines
    // glyphview rejects and for characters it cannot set.
    EXPECT_EQ(outline.exit_code, 2);
    EXPECT_NE(outline.err.find("--size"), std::string::npos) << outline.err;
}

TEST(GlyphviewProgram, ListTextAndPictures) {
    TempDir dir;
    exp_block b(1, 5);
    b.name = "Mini";
    b.baseline = 4;
    b.widths['H'] = 4;
    b.box('H', 0, 0, 1, 5);
    b.box('H', 2, 0, 1, 5);
    b.box('H', 0, 2, 3, 1);
    b.widths['I'] = 2;
    b.box('I', 0, 0, 1, 5);
    write_file(dir.file("mini.exp"), b.bytes());

    // A character the font lacks is left out of the line, named, and the run ends with 1.
    auto run = run_program(GLYPHVIEW_EXE, {"mini.exp", "--text", "HI!H!"}, dir.path());
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.out, "#.#.#.#.#.\n#.#.#.#.#.\n###.#.###.\n#.#.#.#.#.\n#.#.#.#.#.\n");
    EXPECT_EQ(run.err, "Warnung: Font 0 hat kein Zeichen U+0021 '!'\n");
    run = run_program(GLYPHVIEW_EXE, {"mini.exp", "--text", "HI"}, dir.path());
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.err, "");
    // Kept as the reference for the code page cases, which must print exactly the same dots.
    const std::string hi = run.out;

    // An 8-bit font's codes are a code page's: the same shapes at CP852's codes of u-ring and n-caron, and
    // at CP1255's of alef and bet (its converter holds a letter back for a combining mark).
    struct page_case {
        const char* file;
        const char* charset;
        int first, second;  // the codes of the two characters
        const char* text;   // the two characters in UTF-8
    };
    for (const page_case& c : {page_case{"cp852.exp", "CP852", 0x85, 0xE5, "\xC5\xAF\xC5\x88"},
                               page_case{"cp1255.exp", "CP1255", 0xE0, 0xE1, "\xD7\x90\xD7\x91"}}) {
        exp_block paged = b;
        std::copy_n(b.glyph('H'), 5, paged.glyph(c.first));
        std::copy_n(b.glyph('I'), 5, paged.glyph(c.second));
        paged.widths[c.first] = 4;
        paged.widths[c.second] = 2;
        write_file(dir.file(c.file), paged.bytes());
        run = run_program(GLYPHVIEW_EXE, {c.file, "--text", c.text, "--charset", c.charset}, dir.path());
        EXPECT_EQ(run.exit_code, 0) << c.charset << run.err;
        // A letter still held back by the converter at the end of the text would be missing from
        // this line, which is why the CP1255 text ends in a letter.
        EXPECT_EQ(run.out, hi) << c.charset;
        EXPECT_EQ(run.err, "") << c.charset;
    }
    // ISO-8859-1 by default, which has neither.
    run = run_program(GLYPHVIEW_EXE, {"cp852.exp", "--text", "H\xC5\xAF\xC5\x88\xC5\xAF"}, dir.path());
    // The text has U+016F twice, but each character is named once, in the order of first
    // appearance.
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err, "Warnung: U+016F hat in ISO-8859-1 keinen Code\nWarnung: U+0148 hat in ISO-8859-1 keinen Code\n");
    run = run_program(GLYPHVIEW_EXE, {"cp852.exp", "--text", "H", "--charset", "NO-SUCH"}, dir.path());
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find("Zeichensatz 'NO-SUCH'"), std::string::npos) << run.err;

    // The dot count of H is 5 + 5 + 3 - 2 = 11, since the bar crosses both stems and the shared
    // dots count once. The size column includes the blank column on the right.
    const std::string table = "mini.exp: EXP-Font, 1 Font(s), 0 Text(e)\n"
                              "(Unterstreichung: Zeilen von oben ab 0 gezaehlt, erste Zeile..erste Zeile darunter)\n\n"
                              "Font 0: \"Mini\", Hoehe 5, 4 Zeilen ueber der Grundlinie, Unterstreichung 5..6, 2 Zeichen\n"
                              "  Code    Breite  Groesse  Punkte\n"
                              "  0x0048       4    4x5        11\n"
                              "  0x0049       2    2x5         5\n";
    run = run_program(GLYPHVIEW_EXE, {"mini.exp", "--list"}, dir.path());
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.out, table);
    run = run_program(GLYPHVIEW_EXE, {"mini.exp"}, dir.path());  // a file alone: the same table
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.out, table);

    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"mini.exp", "-o", "sheet.png"}, {"mini.exp", "--text", "HI", "-o", "line.png"}}) {
        run = run_program(GLYPHVIEW_EXE, args, dir.path());
        EXPECT_EQ(run.exit_code, 0) << run.err;
        // The first eight bytes are the PNG signature; args.back() is the output name in both
        // command lines.
        EXPECT_EQ(read_file(dir.file(args.back())).substr(0, 8), "\x89PNG\r\n\x1A\n");
    }

    // A command line it cannot use is named, then the usage follows.
    const std::pair<std::vector<std::string>, std::string> refused[] = {
        {{"mini.exp", "--scale", "17", "-o", "x.png"}, "Fehler: --scale 17: erlaubt sind 1 bis 16\n"},
        {{"mini.exp", "--scale", " 3", "-o", "x.png"}, "Fehler: --scale  3: erlaubt sind 1 bis 16\n"},
        {{"mini.exp", "--font", "1x", "--text", "HI"}, "Fehler: --font 1x: erlaubt sind 0 bis 255\n"},
        {{"mini.exp", "--font", "-1", "--text", "HI"}, "Fehler: --font -1: erlaubt sind 0 bis 255\n"},
        {{"mini.exp", "--sclae", "3"}, "Fehler: unbekannte Option '--sclae'\n"},
        {{"mini.exp", "other.exp"}, "Fehler: 'other.exp': glyphview zeigt eine Datei auf einmal\n"},
        {{"mini.exp", "--text"}, "Fehler: --text braucht einen Wert\n"},
        {{"--list"}, "Fehler: keine Datei angegeben\n"},
        {{"mini.exp", "--budget", "--text", "HI"}, "Fehler: --budget zeigt das Budget einer Datei, nicht --text\n"},
    };
    // Numbers must be digits from end to end, so a leading blank and a trailing letter are refused
    // like a value out of range. "-1" is taken as the value of --font, not as another option.
    for (const auto& [args, message] : refused) {
        run = run_program(GLYPHVIEW_EXE, args, dir.path());
        EXPECT_EQ(run.exit_code, 1) << message;
        // rfind with position 0 can match only at the very start, so this is a test for a prefix:
        // the message comes first and the usage directly behind it.
        EXPECT_EQ(run.err.rfind(message + "Aufruf: glyphview ", 0), 0u) << run.err;
    }
    // The picture never replaces the file it shows, under any of its names.
    for (const char* out : {"mini.exp", "./mini.exp"}) {
        run = run_program(GLYPHVIEW_EXE, {"mini.exp", "-o", out}, dir.path());
        EXPECT_EQ(run.exit_code, 1) << out;
        EXPECT_EQ(run.err, std::string("Fehler: -o ") + out + " ist die Eingabedatei; sie wird nicht ueberschrieben\n");
        // The file is read again because opening it for writing would already have emptied it,
        // even if the run then ended with an error.
        EXPECT_EQ(read_file(dir.file("mini.exp")), b.bytes());
    }
    run = run_program(GLYPHVIEW_EXE, {"none.bpk", "--list"}, dir.path());
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.err, "Fehler: 'none.bpk': No such file or directory\n");
    // 3 is within the accepted 0 to 255, but the file has a single font, number 0.
    run = run_program(GLYPHVIEW_EXE, {"mini.exp", "--text", "x", "--font", "3"}, dir.path());
    EXPECT_EQ(run.exit_code, 1);
}

// A one-character font f.exp in dir and Glyphwerk's conversion of it into dir/out.
void convert_one_character_font(const TempDir& dir) {
    exp_block b;
    b.widths['A'] = 5;
    b.box('A', 0, 1, 4, 5);
    write_file(dir.file("f.exp"), b.bytes());
    mkdir(dir.file("out").c_str(), 0755);
    // When this assertion fails, it returns to the calling test, which goes on to its next step.
    ASSERT_EQ(run_program(GLYPHWERK_EXE, {"-I", "f.exp", "-O", "out", "-F", "QUIET"}, dir.path()).exit_code, 0);
}

TEST(GlyphviewProgram, AnAddOnFileWithAWrongCrcIsDamaged) {
    TempDir dir;
    convert_one_character_font(dir);
    std::string addon = read_file(dir.file("out/f.addon"));
    // The untouched file must be accepted first, so that the refusal further down can only come
    // from the changed bit.
    ASSERT_EQ(run_program(GLYPHVIEW_EXE, {"out/f.addon", "--list"}, dir.path()).exit_code, 0);
    // XOR with 1 changes the byte whatever its value was; storing a fixed value could leave the
    // file as it is.
    addon[addon.size() - 2] ^= 0x01;
    write_file(dir.file("out/f.addon"), addon);
    auto run = run_program(GLYPHVIEW_EXE, {"out/f.addon", "--list"}, dir.path());
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_NE(run.err.find("die gespeicherte CRC 0x"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("die Datei ist beschaedigt (--force zeigt sie trotzdem)"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    run = run_program(GLYPHVIEW_EXE, {"out/f.addon", "-o", "f.png", "--force"}, dir.path());
    EXPECT_EQ(run.exit_code, 0);
    // With --force the same finding becomes a warning, the run ends with 0 and the picture is
    // written.
    EXPECT_EQ(run.err.rfind("Warnung: out/f.addon: die gespeicherte CRC 0x", 0), 0u) << run.err;
    EXPECT_TRUE(test_support::file_exists(dir.file("f.png")));
}

TEST(GlyphviewProgram, TheBaselineMeansTheSameRowInEveryFormat) {
    TempDir dir;
    exp_block b(1, 12);
    b.baseline = 9;
    b.widths['A'] = 6;
    // The box covers rows 2 to 8, so the letter stands directly on a baseline with 9 rows above
    // it.
    b.box('A', 0, 2, 5, 7);
    write_file(dir.file("f.exp"), b.bytes());
    mkdir(dir.file("out").c_str(), 0755);
    ASSERT_EQ(run_program(GLYPHWERK_EXE, {"-I", "f.exp", "-O", "out", "-F", "QUIET"}, dir.path()).exit_code, 0);
    for (const char* target : {"ATMEGA_32", "ATMEGA_128"}) {
        const std::string name = std::string("p") + target;
        ASSERT_EQ(run_program(ZEICHENWANDLER_EXE, {"-I", "f.exp", "-O", name, "-F", "QUIET", target}, dir.path()).exit_code, 0);
    }
    // One font in four files, two of them packages for different printers: the listing must give
    // the same 9 rows although each format is decoded on its own.
    for (const char* file : {"f.exp", "out/f.addon", "pATMEGA_32.bpk", "pATMEGA_128.bpk"}) {
        const auto run = run_program(GLYPHVIEW_EXE, {file, "--list"}, dir.path());
        EXPECT_EQ(run.exit_code, 0) << file;
        EXPECT_NE(run.out.find("Hoehe 12, 9 Zeilen ueber der Grundlinie, "), std::string::npos) << file << "\n" << run.out;
    }
}

TEST(GlyphviewRender, LabelsGrowWithTheScaleAndPackagesShowTheirTexts) {
    // The file is put together by hand, so rendering is tested without a decoder or a converter.
    // All 12 dots of the glyph are set, which makes the pixels easy to count.
    decoded_file file;
    file.format = "Boot-Paket ATmega32";
    decoded_font font;
    font.name = "F";
    font.height = 4;
    font.baseline = 2;
    decoded_glyph g;
    g.code = 'A';
    g.width = 3;
    g.height = 4;
    g.dots.assign(12, 1);
    font.glyphs.push_back(g);
    file.fonts.push_back(font);
    const glyphview::picture small = glyphview::render_sheet(file, 3), large = glyphview::render_sheet(file, 9);
    EXPECT_EQ(glyphview::label_scale(3), 1);
    EXPECT_EQ(glyphview::label_scale(9), 3);
    EXPECT_GT(large.width, 2 * small.width);  // cells as wide as their labels, three times as large

    file.zk_number = "4711";
    file.texts.push_back({"TEXT 0", {'A', 'A', 'B', 'A'}});
    const glyphview::picture with_text = glyphview::render_sheet(file, 3);
    EXPECT_GT(with_text.height, small.height);
    // Below the font's sheet stand the ZK number and the text, set in font 0: 3 x 'A' of 3 x 4 dots
    // (of 3 x 3 pixels each), crossed by the baseline.
    int dots = 0;
    // Counting starts 8 pixel rows above the former lower edge, so that text beginning within the
    // last rows of the smaller sheet is counted in full.
    for (int y = small.height - 8; y < with_text.height; ++y)
        for (int x = 0; x < with_text.width; ++x) {
            const uint8_t c = with_text.pixels[size_t(y * with_text.width + x)];
            // The baseline is drawn over the letters, so a pixel in its colour replaces a black
            // one and has to count as a dot.
            dots += c == glyphview::BLACK || c == glyphview::BASELINE;
        }
    // Three letters of 12 dots with 9 pixels each make 324. The B of the text is not in the font
    // and adds nothing.
    EXPECT_EQ(dots, 3 * 12 * 9);
    // With no font of that number the text is only named.
    const glyphview::picture named = glyphview::render_sheet(file, 3, 5);
    EXPECT_LT(named.height, with_text.height);
}

TEST(GlyphviewRender, CodePointsOfUtf8) {
    std::vector<uint32_t> codes;
    std::string error;
    ASSERT_TRUE(glyphview::code_points("A\xC3\xA4\xE2\x82\xAC", codes, error));
    // One, two and three bytes long: C3 A4 gives 3 * 64 + 0x24 = 0xE4, and E2 82 AC gives 0x2000 +
    // 0x80 + 0x2C = 0x20AC.
    EXPECT_EQ(codes, std::vector<uint32_t>({0x41, 0xE4, 0x20AC}));
    // An ISO 8859-1 byte and an overlong slash are no UTF-8: refused, with the byte's place.
    EXPECT_FALSE(glyphview::code_points("\xE4x", codes, error));
    // E4 announces a sequence of three bytes, but x cannot continue one. Places are counted from 1
    // and name the first byte of the bad sequence.
    EXPECT_EQ(error, "Byte 1 ist kein UTF-8 (eine abgebrochene Folge)");
    EXPECT_FALSE(glyphview::code_points("a\xC0\xAF", codes, error));
    // C0 AF would give 0x2F, the slash, which has to be written as a single byte. The sequence
    // starts behind the a, hence byte 2.
    EXPECT_EQ(error, "Byte 2 ist kein UTF-8 (eine zu lange Form)");
}

}  // namespace

// The C sources the converters write hold the image of the add-on file and boot package made beside them:
// glyphview names the file to draw instead, and draws it.
TEST(GlyphviewCli, GeneratedSourcesNameTheFileToDraw) {
    TempDir dir;
    convert_one_character_font(dir);
    ASSERT_EQ(run_program(ZEICHENWANDLER_EXE, {"-I", "f.exp", "-O", "pkg", "-F", "EN_C", "QUIET"}, dir.path()).exit_code, 0);
    // The suggested name is the source's own path with another ending, directory included.
    const std::pair<std::string, std::string> sources[] = {
        {"out/f.font", "Fehler: 'out/f.font': eine C-Quelle von Glyphwerk; glyphview zeigt denselben Font aus der "
                       "Addon-Datei 'out/f.addon'\n"},
        {"pkg.c", "Fehler: 'pkg.c': eine C-Quelle; glyphview zeigt ein Paket von Zeichenwandler aus seinem "
                  "Boot-Paket 'pkg.bpk'\n"},
    };
    for (const auto& [source, message] : sources) {
        const auto run = run_program(GLYPHVIEW_EXE, {source}, dir.path());
        EXPECT_EQ(run.exit_code, 2) << source;
        EXPECT_EQ(run.err, message);
    }
    // Draws the very files the messages name, so the advice is known to lead to a picture.
    for (const char* drawn : {"out/f.addon", "pkg.bpk"})
        EXPECT_EQ(run_program(GLYPHVIEW_EXE, {drawn, "-o", "x.png"}, dir.path()).exit_code, 0) << drawn;
}

// The flash budget of an add-on file: the image's sections at the offsets its descriptor gives (read here by
// the tests' own decoder), each with the fill behind it, then the free space, adding up to the 32-bit
// printers' font region of 0xB0000 bytes.
TEST(GlyphviewBudget, AnAddOnFilesSectionsFillTheFontRegion) {
    TempDir dir;
    const std::vector<exp_block> blocks = test_support::golden_font();
    write_file(dir.file("f.exp"), test_support::exp_file(blocks));
    mkdir(dir.file("out").c_str(), 0755);
    ASSERT_EQ(run_program(GLYPHWERK_EXE, {"-I", "f.exp", "-O", "out", "-F", "QUIET"}, dir.path()).exit_code, 0);
    // The offsets come from the decoder in test_support, not from glyphview, so the expected
    // budget does not repeat glyphview's own reading of the file.
    const test_support::decoded_font font = test_support::decode_addon(read_file(dir.file("out/f.addon")));
    const uint32_t size = uint32_t(font.image.size());

    const auto tsv = run_program(GLYPHVIEW_EXE, {"out/f.addon", "--budget=tsv"}, dir.path());
    ASSERT_EQ(tsv.exit_code, 0) << tsv.err;
    // The two tabs in a row leave the name column empty. The casts are needed because %llX and
    // %llu expect unsigned long long, which uint64_t need not be.
    const auto row = [](const char* part, uint64_t start, uint64_t bytes) {
        char line[96];
        std::snprintf(line, sizeof line, "%s\t\t0x%llX\t%llu\n", part, static_cast<unsigned long long>(start),
                      static_cast<unsigned long long>(bytes));
        return std::string(line);
    };
    std::string expected = "part\tname\tstart\tbytes\nDescriptor\tFont-Descriptor\t0x0\t56\n";
    // The offsets count from the end of the 56-byte descriptor, and each section reaches to the
    // start of the next. With scope 40, descr 100, dots 140 and a size of 400, the sections have
    // 40, 60, 40 and 204 bytes, and with the descriptor they add up to 400 again.
    expected += row("Randtabelle", 56, font.scope);
    expected += row("Scope-Kaskade", 56 + font.scope, font.descr - font.scope);
    expected += row("Zeichen-Descriptoren", 56 + font.descr, font.dots - font.descr);
    expected += row("Punktdaten", 56 + font.dots, size - 56 - font.dots);
    // The free space starts at the end of the image, so used and free bytes together always make
    // 0xB0000 = 720896.
    expected += row("frei", size, 0xB0000 - size);
    EXPECT_EQ(tsv.out, expected);
    EXPECT_EQ(font.scope, 4u * uint32_t(font.chars));  // the margin table: four bytes a character

    const auto table = run_program(GLYPHVIEW_EXE, {"out/f.addon", "--budget"}, dir.path());
    ASSERT_EQ(table.exit_code, 0) << table.err;
    EXPECT_NE(table.out.find("belegt " + std::to_string(size) + " Bytes, frei " + std::to_string(0xB0000 - size) +
                             " Bytes, Bereich 720896 Bytes\n"),
              std::string::npos)
        << table.out;
    // An EXP font is no flash image.
    const auto exp = run_program(GLYPHVIEW_EXE, {"f.exp", "--budget"}, dir.path());
    // The file itself is readable, it just has no budget to show, so this counts as a wrong
    // command line and not as a damaged file.
    EXPECT_EQ(exp.exit_code, 1);
    EXPECT_NE(exp.err.find("--budget zeigt das Flash-Budget einer Addon-Datei"), std::string::npos) << exp.err;
}
