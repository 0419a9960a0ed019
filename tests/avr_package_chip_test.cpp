// The firmware's package reader (firmware/avr_package_reader.c) on emulated
// ATmega32, ATmega64 and ATmega128 controllers (simavr): a firmware reads a
// Zeichenwandler package placed at its region as the boot loader writes it
// (the ATmega128's with fonts above 64 KiB, read with far reads) and prints
// through the UART every font drawing a string, every text drawn with font 0
// and the ZK number. The rows are compared with the EXP glyphs and text bytes
// the test made, drawn here by hand: every code of each font, among them
// fonts whose glyphs share their bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "avr_controllers.h"
#include "exp_builder.h"
#include "test_support.h"

using test_support::exp_block;
using test_support::run_program;
using test_support::TempDir;
using test_support::write_file;

namespace {

// A package font as the printer draws it: every code advances by the font's
// one width (its widest character), all rows, the underline row below the baseline.
std::vector<std::string> package_rows(const exp_block& font, const std::string& codes, bool underline) {
    int width = 0;
    for (int c = 0; c < 256; ++c) width = std::max<int>(width, font.widths[c]);
    std::vector<std::string> rows(static_cast<size_t>(font.height), std::string());
    exp_block copy = font;
    for (unsigned char code : codes) {
        const uint8_t* cell = copy.glyph(code);
        for (int y = 0; y < font.height; ++y)
            for (int x = 0; x < width; ++x)
                rows[size_t(y)] += x < 8 * font.byte_width && (cell[y * font.byte_width + x / 8] >> (7 - x % 8) & 1) ? '#' : '.';
    }
    if (underline && font.baseline + 1 < font.height) rows[size_t(font.baseline + 1)] = std::string(rows[0].size(), '#');
    return rows;
}

std::string drawing(const char* what, size_t n, const std::vector<std::string>& rows) {
    std::string text = std::string(what) + " " + std::to_string(n) + " width " +
                       std::to_string(rows.empty() ? 0 : rows.front().size()) + "\n";
    for (const std::string& r : rows) text += r + "\n";
    return text;
}

// simavr shows each UART line in colour with a '.' standing for its line end.
std::string uart_lines(const std::string& console) {
    std::string plain, out;
    for (size_t i = 0; i < console.size(); ++i) {
        if (console[i] == '\x1b') {
            while (i < console.size() && console[i] != 'm') ++i;
            continue;
        }
        plain += console[i];
    }
    size_t start = plain.find("font 0 width");
    if (start == std::string::npos) return plain;
    for (size_t at = start; at < plain.size();) {
        const size_t end = plain.find('\n', at);
        if (end == std::string::npos) break;
        std::string line = plain.substr(at, end - at);
        if (!line.empty() && line.back() == '.') line.pop_back();
        out += line + "\n";
        if (line == "end") break;
        at = end + 1;
    }
    return out;
}

// Glyphs of random dots (no two alike, so none is shared), every code with a width of at most
// max_width (the cell's width when 0), code 'A' with max_width itself. A max_width other than the
// cell's makes a cell with dots beyond the font's width, or one narrower than the font.
exp_block random_font(uint8_t byte_width, uint8_t height, uint8_t baseline, uint32_t seed, int max_width = 0) {
    exp_block b(byte_width, height);
    b.baseline = baseline;
    if (max_width == 0) max_width = 8 * byte_width;
    const std::vector<uint8_t> noise = test_support::random_bytes(b.glyphs.size() + 256, seed);
    std::copy(noise.begin(), noise.begin() + long(b.glyphs.size()), b.glyphs.begin());
    for (int c = 0; c < 256; ++c) b.widths[c] = uint8_t(1 + noise[b.glyphs.size() + size_t(c)] % max_width);
    b.widths['A'] = uint8_t(max_width);
    return b;
}

// Glyphs that share their bytes: each code's rows are a base pattern's rows from row code % 4 on, so the
// stored (trimmed) rows of most glyphs lie inside another glyph's, and the package keeps them once.
exp_block sharing_font(uint8_t byte_width, uint8_t height, uint8_t baseline, uint32_t seed) {
    exp_block b(byte_width, height);
    b.baseline = baseline;
    const std::vector<uint8_t> base = test_support::random_bytes(size_t(byte_width) * height, seed);
    for (int c = 0; c < 256; ++c) {
        const int shift = c % 4;
        for (int y = 0; y + shift < height; ++y)
            for (int x = 0; x < byte_width; ++x) b.glyph(c)[y * byte_width + x] = base[size_t((y + shift) * byte_width + x)];
        b.widths[c] = uint8_t(8 * byte_width);
    }
    return b;
}

}  // namespace

TEST(AvrPackageReaderOnTheChip, SimavrDrawsThePackagesFontsAndTexts) {
    // simavr has no ATmega64: its firmware runs on the ATmega128 core, whose registers, RAM and UART are
    // the ATmega64's (it reads with near reads all the same).
    // The controllers' regions come from their table; the firmware finds the package by its own header.
    // all_codes: every code of every font is drawn, eight to a line; else the test codes.
    struct Target { const char* flag; const char* mcu; const char* simulated; bool all_codes; std::vector<exp_block> fonts; };
    const Target targets[] = {
        {"ATMEGA_32", "atmega32", "atmega32", true, {random_font(1, 8, 6, 1), sharing_font(1, 10, 7, 2)}},
        {"ATMEGA_64", "atmega64", "atmega128", true,
         {random_font(1, 12, 9, 3), sharing_font(2, 9, 6, 4), random_font(2, 9, 6, 8, 6), random_font(1, 11, 8, 9, 13)}},
        // 16 KiB a font: the first moves below 64 KiB, the others stay above it.
        {"ATMEGA_128", "atmega128", "atmega128", true,
         {random_font(2, 32, 24, 5), random_font(2, 32, 20, 6), random_font(2, 30, 22, 7)}},
        {"ATMEGA_128", "atmega128", "atmega128", false, {}},  // 14 fonts, below and above 64 KiB
    };
    const std::string codes = "AZ\x01\x80\xFFq";
    const std::vector<std::string> texts = {"Gr\xFC\xDF" "e\r\n", "1234"};
    for (const Target& given : targets) {
        Target t = given;
        const avr_controller& controller = *controller_by_flag(t.flag);
        const uint32_t region_start = controller.region_start, region_size = controller.region_size();
        const bool two_halves = controller.layout == package_layout::two_halves;
        if (t.fonts.empty())
            for (uint32_t i = 0; i < 14; ++i) t.fonts.push_back(random_font(1, uint8_t(8 + i), uint8_t(6 + i / 2), 10 + i));
        TempDir dir;
        std::vector<std::string> args = {"-I"};
        for (size_t i = 0; i < t.fonts.size(); ++i) {
            write_file(dir.file("f" + std::to_string(i) + ".exp"), t.fonts[i].bytes());
            args.push_back("f" + std::to_string(i) + ".exp");
        }
        for (size_t i = 0; i < texts.size(); ++i) {
            write_file(dir.file("t" + std::to_string(i) + ".prn"), texts[i]);
            args.push_back("t" + std::to_string(i) + ".prn");
        }
        for (const char* a : {"-O", "pkg", "-G", "ZK-4711", "-F", "QUIET"}) args.push_back(a);
        args.push_back(t.flag);
        const auto made = run_program(ZEICHENWANDLER_EXE, args, dir.path());
        ASSERT_EQ(made.exit_code, 0) << t.flag << made.out;
        // The region as the boot loader writes it: the boot package without its framing.
        const std::string bpk = test_support::read_file(dir.file("pkg.bpk"));
        ASSERT_GE(bpk.size(), 16 + region_size);
        const std::string region_bytes = bpk.substr(16, region_size);
        write_file(dir.file("region.bin"), region_bytes);
        if (two_halves) {
            // The fonts the far reads must reach: the header's font list names addresses above 64 KiB.
            auto u32 = [&](uint32_t address) {
                uint32_t v = 0;
                for (int i = 3; i >= 0; --i) v = v << 8 | uint8_t(region_bytes.at(address - region_start + uint32_t(i)));
                return v;
            };
            int low = 0, high = 0;
            for (uint32_t at = u32(region_start); u32(at) != 0; at += 4) (u32(at) >= 0x10000 ? high : low) += 1;
            EXPECT_GT(low, 0);
            EXPECT_GT(high, 0);
        }

        std::string text_codes;
        for (unsigned char c : codes) text_codes += (text_codes.empty() ? "" : ",") + std::to_string(c);
        char region[32];
        std::snprintf(region, sizeof region, "0x%X", region_start);
        const std::string build =
            std::string("avr-gcc -mmcu=") + t.mcu + " -std=c99 -Os -Wall -Wextra -Werror -I" REFERENCE_INCLUDE_DIR
            " -I" GENERATED_INCLUDE_DIR " -I. -DCONTROLLER=" + t.flag + " -DALL_CODES=" + (t.all_codes ? "1" : "0") + " -DTEXT_CODES=" +
            text_codes + " " CHIP_DIR "/avr_main.c " FIRMWARE_DIR "/avr_package_reader.c " CHIP_DIR
            "/package_region.S -Wl,--section-start=.package=" + region + " -o fw.elf && "
            // One flash image from 0: simavr would take a separate chunk at the region for a boot loader.
            "avr-objcopy -O binary --gap-fill 0xFF fw.elf fw.bin && avr-objcopy -I binary -O ihex fw.bin fw.hex";
        const auto built = run_program("/bin/sh", {"-c", build}, dir.path());
        ASSERT_EQ(built.exit_code, 0) << t.flag << "\n" << built.err;
        const auto ran = run_program("/bin/sh", {"-c", std::string("timeout 120 simavr -m ") + t.simulated +
                                                           " -f 16000000 fw.hex"},
                                     dir.path());
        ASSERT_EQ(ran.exit_code, 0) << t.flag << "\n" << ran.err;

        std::string expected;
        for (size_t i = 0; i < t.fonts.size(); ++i) {
            if (!t.all_codes) {
                expected += drawing("font", i, package_rows(t.fonts[i], codes, true));
                continue;
            }
            for (int first = 0; first < 256; first += 8) {
                std::string line;
                for (int c = first; c < first + 8; ++c) line += char(c);
                expected += drawing("font", i, package_rows(t.fonts[i], line, true));
            }
        }
        for (size_t i = 0; i < texts.size(); ++i) expected += drawing("text", i, package_rows(t.fonts[0], texts[i], false));
        expected += "zk ZK-4711\nend\n";
        EXPECT_EQ(uart_lines(ran.err), expected) << t.flag;

        if (two_halves) continue;  // an ATmega128 package's C cannot be placed like its image
        // The firmware that links the package's C source, its sections where the package format puts them.
        args.push_back("EN_C");
        ASSERT_EQ(run_program(ZEICHENWANDLER_EXE, args, dir.path()).exit_code, 0);
        const uint32_t descriptors = region_start + 32 + 4 * uint32_t(texts.size() + 1);
        char sections[400];
        std::snprintf(sections, sizeof sections,
                      " -Wl,--section-start=.FNT_PTR=0x%X -Wl,--section-start=.FNT_ZK_NR=0x%X "
                      "-Wl,--section-start=.TEXT_PTR=0x%X -Wl,--section-start=.FNT_DESCR=0x%X "
                      "-Wl,--section-start=.FNT_GRAPHIK=0x%X",
                      region_start, region_start + 30, region_start + 32, descriptors,
                      descriptors + 791 * uint32_t(t.fonts.size()));
        const std::string linked =
            std::string("avr-gcc -mmcu=") + t.mcu + " -std=gnu99 -Os -Wall -Wextra -Werror -fno-toplevel-reorder -I"
            REFERENCE_INCLUDE_DIR " -I" GENERATED_INCLUDE_DIR " -I" AVR_FIRMWARE_DIR " -DCONTROLLER=" + t.flag + " -DALL_CODES=" +
            (t.all_codes ? "1" : "0") + " -DTEXT_CODES=" +
            text_codes + " " CHIP_DIR "/avr_main.c " FIRMWARE_DIR "/avr_package_reader.c pkg.c" + sections +
            " -o linked.elf && avr-objcopy -O binary --gap-fill 0xFF linked.elf linked.bin && "
            "avr-objcopy -I binary -O ihex linked.bin linked.hex && timeout 120 simavr -m " + t.simulated +
            " -f 16000000 linked.hex";
        const auto ran_linked = run_program("/bin/sh", {"-c", linked}, dir.path());
        ASSERT_EQ(ran_linked.exit_code, 0) << t.flag << "\n" << ran_linked.err;
        EXPECT_EQ(uart_lines(ran_linked.err), expected) << t.flag << " linked from the C source";
    }
}
