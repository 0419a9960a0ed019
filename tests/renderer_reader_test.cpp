// The firmware's renderer font reader (firmware/renderer_reader.c) compiled
// with the build machine's C compiler beside a Glyphwerk .font: the rows it
// draws, from the linked arrays and from the add-on image, against the EXP
// glyphs the test made, drawn here by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addon_decoder.h"
#include "exp_builder.h"
#include "exp_font.h"
#include "font_fixtures.h"
#include "test_support.h"

namespace {

using test_support::exp_block;
using test_support::run_program;
using test_support::TempDir;
using test_support::write_file;

// What the printer shows for a string of codes, from the EXP blocks as the test built them.
struct expected_drawing {
    std::vector<exp_block> blocks;
    bool monospaced = false;
    int mono_width = 0;

    const exp_block* block_of(uint32_t code) const {
        for (const exp_block& b : blocks)
            if (b.code_page == code >> 8 && (blocks.size() > 1 || code < 256)) return &b;
        return nullptr;
    }
    // The range of codes a block puts into the image.
    static void range(const exp_block& b, int& first, int& last) {
        first = 0;
        for (int i = b.code_page == 0 ? 32 : 0; i < 256; ++i)
            if (b.widths[i] != 0) { first = i; break; }
        last = 255;
        for (int i = 255; i >= 0; --i)
            if (b.widths[i] != 0) { last = i; break; }
    }
    bool in_image(uint32_t code) const {
        const exp_block* b = block_of(code);
        if (b == nullptr) return false;
        int first, last;
        range(*b, first, last);
        return int(code & 0xFF) >= first && int(code & 0xFF) <= last;
    }
    uint32_t substitute() const {
        int first, last;
        range(blocks.front(), first, last);
        return uint32_t(blocks.front().code_page) * 256 + uint32_t(first);
    }
    // The rows of the string, '#' a dot.
    std::vector<std::string> rows(const std::vector<uint32_t>& codes, bool underline) const {
        const int height = blocks.front().height;
        std::vector<std::string> out(static_cast<size_t>(height), std::string());
        for (uint32_t code : codes) {
            if (!in_image(code)) code = substitute();
            const exp_block& b = *block_of(code);
            const int own = std::min<int>(b.widths[code & 0xFF], 8 * b.byte_width);
            const int advance = monospaced ? mono_width : own;
            exp_block copy = b;
            const uint8_t* cell = copy.glyph(int(code & 0xFF));
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < advance; ++x)
                    out[size_t(y)] += x < own && (cell[y * b.byte_width + x / 8] >> (7 - x % 8) & 1) ? '#' : '.';
        }
        if (underline) {
            // The header's underline bytes read here: style 1 with a position places it (position + 1 rows
            // below the baseline row, as thick as the low nibble); anything else is one row right below it.
            const exp_block& head = blocks.front();
            const bool placed = head.underline_style >> 4 == 1 && head.underline != 0;
            const uint8_t start = uint8_t(head.baseline + (placed ? head.underline + 1 : 1));
            const uint8_t end = uint8_t(start + (placed ? head.underline_style & 15 : 1));
            for (int y = start; y < end && y < height; ++y)
                for (char& c : out[size_t(y)]) c = '#';
        }
        return out;
    }
    // Every code the font has a character for, block by block, then codes it lacks.
    std::vector<uint32_t> repertoire(std::vector<uint32_t> missing) const {
        std::vector<uint32_t> codes;
        for (const exp_block& b : blocks)
            for (uint32_t code = 0; code < 256; ++code)
                if (b.widths[code] != 0) codes.push_back(uint32_t(b.code_page) * 256 * (blocks.size() > 1) + code);
        codes.insert(codes.end(), missing.begin(), missing.end());
        return codes;
    }
};

std::string drawing_text(const char* source, bool underline, const std::vector<std::string>& rows) {
    std::string text = std::string(source) + (underline ? " underlined width " : " plain width ") +
                       std::to_string(rows.empty() ? 0 : rows.front().size()) + "\n";
    for (const std::string& r : rows) text += r + "\n";
    return text;
}

struct reader_case {
    const char* name;
    expected_drawing font;
    std::vector<uint32_t> text;
};

std::vector<reader_case> reader_cases() {
    std::vector<reader_case> cases;
    {
        expected_drawing golden;  // 16-bit, code pages 0, 1 and 3 (2 is a gap), proportional
        golden.blocks = test_support::golden_font();
        cases.push_back({"Golden", golden, golden.repertoire({0x222, 'B', 'A'})});
    }
    {
        expected_drawing mono;  // monospaced, a code without character inside the range, a missing one
        exp_block b(1, 7);
        b.baseline = 6;
        b.underline = 0;
        for (int c : {'1', '2', '4'}) {
            b.widths[c] = 6;
            b.box(c, 1, c - '0', 4, 2);
            b.dot(c, 7, 0);  // beyond the width: never drawn
        }
        mono.blocks = {b};
        mono.monospaced = true;
        mono.mono_width = 6;
        cases.push_back({"Mono", mono, mono.repertoire({'3', 'z', '1'})});
    }
    {
        expected_drawing controls;  // control codes only in code page 0: they are characters of the font
        exp_block b(2, 12);
        for (int c = 1; c < 20; ++c) {
            b.widths[c] = uint8_t(3 + c % 9);
            b.box(c, c % 4, 2, 4, 1 + c % 8);
        }
        b.underline = 2;
        b.underline_style = 0x12;
        controls.blocks = {b};
        cases.push_back({"Controls", controls, controls.repertoire({0, 5})});
    }
    {
        // A Debian bitmap font imported with expfont, its blocks read back from the EXP file.
        TempDir dir;
        const auto imported = run_program(EXPFONT_EXE, {"import", "/usr/share/fonts/X11/misc/6x13-ISO8859-1.pcf.gz", "-o",
                                                        "f.exp", "--range", "U+0020-U+007E,U+00C4-U+00FC"},
                                          dir.path());
        EXPECT_EQ(imported.exit_code, 0) << imported.err;
        // The blocks read here, byte by byte: a 44-byte header, 256 widths, 256 glyphs of B x H bytes.
        const std::string bytes = test_support::read_file(dir.file("f.exp"));
        const auto u8 = [&](size_t at) { return uint8_t(bytes.at(at)); };
        expected_drawing fixed;
        for (size_t at = 0, block = 0, blocks = 1; block < blocks; ++block) {
            exp_block b(u8(at + 2), u8(at + 4));
            b.baseline = u8(at + 3);
            b.underline = u8(at + 5);
            b.underline_style = u8(at + 6);
            if (block == 0) blocks = 1 + u8(at + 10);
            b.code_page = u8(at + 11);
            for (int c = 0; c < 256; ++c) b.widths[c] = u8(at + 44 + size_t(c));
            b.glyphs.assign(bytes.begin() + long(at) + 300, bytes.begin() + long(at + 300 + b.glyphs.size()));
            at += 300 + b.glyphs.size();
            fixed.blocks.push_back(b);
        }
        fixed.monospaced = true;
        fixed.mono_width = 6;
        cases.push_back({"Fixed", fixed, fixed.repertoire({0x7F, 0xC3})});
    }
    return cases;
}

// Converts the case's font with Glyphwerk into dir/out and writes its add-on image as dir/image.bin;
// returns the compiler options that name the font and the text.
std::string prepare(const TempDir& dir, const reader_case& c) {
    write_file(dir.file(std::string(c.name) + ".exp"), test_support::exp_file(c.font.blocks));
    EXPECT_EQ(run_program("/bin/sh", {"-c", "mkdir -p out"}, dir.path()).exit_code, 0);
    const auto made = run_program(GLYPHWERK_EXE, {"-I", std::string(c.name) + ".exp", "-O", "out", "-F", "QUIET"},
                                  dir.path());
    EXPECT_EQ(made.exit_code, 0) << c.name << made.out;
    const auto addon = test_support::decode_addon(test_support::read_file(dir.file("out/" + std::string(c.name) + ".addon")));
    write_file(dir.file("image.bin"), std::string(addon.image.begin(), addon.image.end()));
    std::string codes;
    for (uint32_t code : c.text) codes += (codes.empty() ? "" : ",") + std::to_string(code);
    return std::string(" -std=c99 -Wall -Wextra -Werror -I" REFERENCE_INCLUDE_DIR " -Iout -I. -DFONT=") + c.name +
           " '-DFONT_SOURCE=\"" + c.name + ".font\"' -DTEXT_CODES=" + codes + " " CHIP_DIR "/draw_renderer_text.c " FIRMWARE_DIR
           "/renderer_reader.c ";
}

std::string expected_rows(const reader_case& c) {
    std::string expected;
    for (const char* source : {"arrays", "image"})
        for (bool underline : {false, true}) expected += drawing_text(source, underline, c.font.rows(c.text, underline));
    return expected;
}

}  // namespace

TEST(RendererReader, DrawsWhatTheExpGlyphsShow) {
    for (const reader_case& c : reader_cases()) {
        TempDir dir;
        const std::string build = "cc" + prepare(dir, c) + CHIP_DIR "/host_main.c -o draw && ./draw image.bin";
        const auto drawn = run_program("/bin/sh", {"-c", build}, dir.path());
        ASSERT_EQ(drawn.exit_code, 0) << c.name << "\n" << drawn.err;
        EXPECT_EQ(drawn.out, expected_rows(c)) << c.name;
    }
}

// The same firmware on an emulated Cortex-M3 (QEMU's lm3s6965evb), built for speed and for size: the
// rows come through semihosting, the run ends itself and is bounded in time.
TEST(RendererReaderOnTheChip, QemuCortexM3DrawsTheSameRows) {
    for (const reader_case& c : reader_cases()) {
        for (const char* optimise : {"-O2", "-Os"}) {
            TempDir dir;
            const std::string build = std::string("arm-none-eabi-gcc -mcpu=cortex-m3 -mthumb -ffreestanding -nostdlib "
                                                  "-nostartfiles -T " EXAMPLE_DIR "/cortex_m3.ld ") + optimise +
                                      prepare(dir, c) + CHIP_DIR "/cortex_m3_main.c " EXAMPLE_DIR "/startup.c " CHIP_DIR
                                      "/font_image.S -lgcc -o fw.elf";
            const auto built = run_program("/bin/sh", {"-c", build}, dir.path());
            ASSERT_EQ(built.exit_code, 0) << c.name << " " << optimise << "\n" << built.err;
            const auto ran = run_program("/bin/sh", {"-c", "timeout 60 qemu-system-arm -M lm3s6965evb -nographic "
                                                           "-monitor none -serial none -semihosting-config "
                                                           "enable=on,target=native -kernel fw.elf"},
                                         dir.path());
            ASSERT_EQ(ran.exit_code, 0) << c.name << " " << optimise << "\n" << ran.err;
            // QEMU's own notes about the board come first.
            std::string rows = ran.err;
            const size_t first = rows.find("arrays plain width");
            ASSERT_NE(first, std::string::npos) << rows;
            EXPECT_EQ(rows.substr(first), expected_rows(c)) << c.name << " " << optimise;
        }
    }
}
