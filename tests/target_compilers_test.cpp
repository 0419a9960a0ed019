// The generated C compiled with the real target compilers: Zeichenwandler's
// package source, built with avr-gcc and linked at the package region, gives
// the region of the boot package file byte for byte; Glyphwerk's renderer
// font, built with arm-none-eabi-gcc for the Cortex-M3, gives the add-on
// file's image.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <algorithm>
#include <sstream>

#include "exp_builder.h"
#include "font_fixtures.h"
#include "test_support.h"

using namespace test_support;

namespace {

// A font of the 8-bit printers: codes first..last, shapes from salt, width 8
// or (proportional) varying.
std::string avr_font(int first, int last, uint8_t salt, bool proportional, bool dots = true) {
    exp_block b(1, 10);
    b.baseline = 8;
    for (int i = first; i <= last; ++i) {
        b.widths[i] = proportional ? uint8_t(3 + i % 5) : 8;
        if (!dots) continue;
        b.row(i, 2, {uint8_t(i ^ salt)});
        b.row(i, 3, {0x7E});
        b.row(i, 6, {uint8_t(i * 3)});
    }
    return b.bytes();
}

struct avr_case {
    const char* what;
    const char* target;
    const char* mcu;
    uint32_t region, size;
    const char* optimise;
    std::vector<std::string> fonts;
    std::vector<std::string> flags;
    std::string zk;
    std::vector<std::string> names = {};  // file names of the fonts, font<N>.exp by default
    std::vector<std::string> texts = {};  // canned texts: the source then differs from the image by design
};

}  // namespace

// What a printer reads of a package through its pointers: every font's
// header and per character its trim byte and glyph bytes, the texts, the ZK
// number. bytes holds the region from its start address base.
struct avr_view {
    std::vector<std::string> fonts, texts;
    std::string zk;
    bool operator==(const avr_view& o) const { return fonts == o.fonts && texts == o.texts && zk == o.zk; }
};

avr_view read_avr_package(const std::string& bytes, uint32_t base) {
    auto u8 = [&](uint32_t a) { return uint8_t(bytes.at(a - base)); };
    auto u16 = [&](uint32_t a) { return uint32_t(u8(a)) | uint32_t(u8(a + 1)) << 8; };
    avr_view v;
    for (uint32_t slot = base; slot < base + 30 && u16(slot) != 0; slot += 2) {
        const uint32_t d = u16(slot);
        std::string font = bytes.substr(d - base, 23);
        const uint32_t height = u8(d), breite = u8(d + 3);
        const uint32_t row_bytes = breite == 1 ? 1 : (256 - breite + 7) / 8;
        for (uint32_t c = 0; c < 256; ++c) {
            const uint32_t trim = u8(d + 23 + 3 * c), glyph = u16(d + 23 + 3 * c + 1);
            const uint32_t rows = height - std::min(height, (trim & 15) + (trim >> 4));
            font += char(trim);
            font += bytes.substr(glyph - base, row_bytes * rows);
        }
        v.fonts.push_back(font);
    }
    for (uint32_t entry = base + 32; u16(entry) != 0; entry += 4) v.texts.push_back(bytes.substr(u16(entry) - base, u16(entry + 2)));
    if (const uint32_t zk = u16(base + 30)) v.zk = bytes.substr(zk - base, bytes.find('\0', zk - base) - (zk - base));
    return v;
}

TEST(TargetCompilers, AvrPackageSourceLinksToTheBootPackageRegion) {
    std::vector<std::string> fourteen;
    for (int f = 0; f < 14; ++f) fourteen.push_back(avr_font(65, 70 + f, uint8_t(f), f % 2 == 0));
    const avr_case cases[] = {
        {"ATmega32, proportional, -O2", "ATMEGA_32", "atmega32", 0x4000, 0x6F80 - 0x4000, "-O2",
         {avr_font(32, 90, 1, true)}, {}, "4711"},
        {"ATmega32, 14 fonts, -Os", "ATMEGA_32", "atmega32", 0x4000, 0x6F80 - 0x4000, "-Os", fourteen, {}, "ZK"},
        {"ATmega64, monospaced, a font without dots, no sharing, -Os", "ATMEGA_64", "atmega64", 0x6000,
         0xDF00 - 0x6000, "-Os", {avr_font(48, 57, 2, false), avr_font(65, 66, 0, false, false)},
         {"NO_FONT_COMPRESS"}, "1"},
        {"ATmega64, a ZK string with quote and backslash, -O2", "ATMEGA_64", "atmega64", 0x6000, 0xDF00 - 0x6000,
         "-O2", {avr_font(65, 90, 3, true)}, {}, "Z\"K\\7"},
        {"ATmega32, file names that are no C identifiers, a long name", "ATMEGA_32", "atmega32", 0x4000,
         0x6F80 - 0x4000, "-Os", {avr_font(65, 70, 4, true), avr_font(65, 70, 5, false), avr_font(65, 70, 6, true)}, {},
         "7", {"my-font.exp", "int.exp", "Helvetica_Condensed_Bold.exp"}},
        {"ATmega64, fonts and texts, -Os", "ATMEGA_64", "atmega64", 0x6000, 0xDF00 - 0x6000, "-Os",
         {avr_font(65, 80, 7, true), avr_font(48, 57, 8, false)}, {}, "ZK-1", {},
         {std::string("Gr\xFC\xDF" "e\r\n", 7), std::string("Preis: 3 \x80", 10)}},
    };
    for (const avr_case& c : cases) {
        TempDir dir;
        std::vector<std::string> args = {"-I"};
        for (size_t f = 0; f < c.fonts.size(); ++f) {
            const std::string name = c.names.empty() ? "font" + std::to_string(f) + ".exp" : c.names[f];
            write_file(dir.file(name), c.fonts[f]);
            args.push_back(name);
        }
        for (size_t t = 0; t < c.texts.size(); ++t) {
            const std::string name = "text" + std::to_string(t) + ".prn";
            write_file(dir.file(name), c.texts[t]);
            args.push_back(name);
        }
        for (const std::string& a : {std::string("-O"), std::string("pkg"), std::string("-G"), c.zk, std::string("-F"),
                                     std::string(c.target), std::string("EN_C"), std::string("QUIET")})
            args.push_back(a);
        args.insert(args.end(), c.flags.begin(), c.flags.end());
        const ProcessResult made = run_program(ZEICHENWANDLER_EXE, args, dir.path());
        ASSERT_EQ(made.exit_code, 0) << c.what << made.out;

        const uint32_t descriptors = c.region + 32 + 4 * uint32_t(c.texts.size() + 1);
        const uint32_t graphik = descriptors + 791 * uint32_t(c.fonts.size());
        char sections[400];
        std::snprintf(sections, sizeof sections,
                      "-Wl,--section-start=.FNT_PTR=0x%X -Wl,--section-start=.FNT_ZK_NR=0x%X "
                      "-Wl,--section-start=.TEXT_PTR=0x%X -Wl,--section-start=.FNT_DESCR=0x%X "
                      "-Wl,--section-start=.FNT_GRAPHIK=0x%X",
                      c.region, c.region + 30, c.region + 32, descriptors, graphik);
        const std::string build =
            std::string("avr-gcc -mmcu=") + c.mcu + " " + c.optimise +
            " -std=gnu99 -Wall -Wextra -Werror -fno-toplevel-reorder -I" AVR_FIRMWARE_DIR " -I" REFERENCE_INCLUDE_DIR
            " -c pkg.c -o pkg.o && avr-gcc -mmcu=" + c.mcu + " -nostartfiles -nostdlib pkg.o -o pkg.elf " + sections +
            " && avr-objcopy -O binary -j .FNT_PTR -j .FNT_ZK_NR -j .TEXT_PTR -j .FNT_DESCR -j .FNT_GRAPHIK pkg.elf "
            "pkg.bin";
        const ProcessResult compiled = run_program("/bin/sh", {"-c", build}, dir.path());
        ASSERT_EQ(compiled.exit_code, 0) << c.what << "\n" << compiled.err;

        const std::string linked = read_file(dir.file("pkg.bin"));
        const std::string region = read_file(dir.file("pkg.bpk")).substr(16, c.size);
        ASSERT_LE(linked.size(), region.size()) << c.what;
        // Through the pointers of each side, the printer reads the same fonts, texts and ZK number.
        const avr_view from_c = read_avr_package(linked, c.region), from_image = read_avr_package(region, c.region);
        EXPECT_EQ(from_c.fonts.size(), c.fonts.size()) << c.what;
        EXPECT_EQ(from_c.texts, c.texts) << c.what;
        EXPECT_EQ(from_c.zk, c.zk) << c.what;
        EXPECT_TRUE(from_c == from_image) << c.what;
        if (c.texts.empty()) {  // without texts, byte for byte
            EXPECT_TRUE(linked == region.substr(0, linked.size())) << c.what;
            EXPECT_EQ(region.find_first_not_of('\0', linked.size()), std::string::npos) << c.what;
        }
    }
}

namespace {

// The renderer font image inside an add-on file.
std::string addon_image(const std::string& d) {
    const size_t L1 = uint8_t(d[19]), L2 = uint8_t(d[39]);
    const size_t header = 48 + L1 + (4 - L1 % 4) % 4 + L2 + (4 - L2 % 4) % 4;
    const size_t size = uint8_t(d[40]) | size_t(uint8_t(d[41])) << 8 | size_t(uint8_t(d[42])) << 16 |
                        size_t(uint8_t(d[43])) << 24;
    return d.substr(header, size);
}

uint32_t le32(const std::string& d, size_t at) {
    return uint8_t(d[at]) | uint32_t(uint8_t(d[at + 1])) << 8 | uint32_t(uint8_t(d[at + 2])) << 16 |
           uint32_t(uint8_t(d[at + 3])) << 24;
}

}  // namespace

TEST(TargetCompilers, RendererFontSourceGivesTheAddOnImage) {
    exp_block mono;  // 8-bit, monospaced, counts that leave fill bytes
    for (int c = 65; c < 72; ++c) {
        mono.widths[c] = 8;
        mono.box(c, 1, 1, 1 + c % 5, 5);
    }
    exp_block blank;  // characters without dots
    blank.widths['A'] = blank.widths['B'] = 6;
    exp_block controls(2, 12);  // proportional, with control codes and dots beyond the width
    for (int c = 1; c < 40; ++c) {
        controls.widths[c] = uint8_t(3 + c % 9);
        controls.box(c, c % 4, 2, 4, 1 + c % 8);
    }
    const std::pair<std::string, std::string> fonts[] = {
        {"Golden16.exp", exp_file(golden_font())}, {"Mono.exp", mono.bytes()}, {"Blank.exp", blank.bytes()},
        {"Controls.exp", controls.bytes()}, {"my-font.exp", mono.bytes()}};
    for (const auto& [file, bytes] : fonts) {
        TempDir dir;
        write_file(dir.file(file), bytes);
        ASSERT_EQ(run_program("/bin/sh", {"-c", "mkdir out"}, dir.path()).exit_code, 0);
        const ProcessResult made = run_program(GLYPHWERK_EXE, {"-I", file, "-O", "out", "-F", "QUIET"}, dir.path());
        ASSERT_EQ(made.exit_code, 0) << file << made.out;
        const std::string base = file.substr(0, file.find('.'));
        const std::string image = addon_image(read_file(dir.file("out/" + base + ".addon")));
        write_file(dir.file("font.c"), "#include <font_toolchain/renderer_font.h>\n#include \"out/" + base + ".font\"\n");
        write_file(dir.file("font.ld"), std::string("SECTIONS { . = 0x08040000; .fonts : { *(.rodata .rodata.*) } }\n"));
        for (const char* optimise : {"-O2", "-Os"}) {
            const std::string build =
                std::string("arm-none-eabi-gcc -mcpu=cortex-m3 -mthumb ") + optimise +
                " -std=gnu99 -Wall -Werror -fno-toplevel-reorder -I" REFERENCE_INCLUDE_DIR
                " -c font.c -o font.o && arm-none-eabi-ld -T font.ld font.o -o font.elf && "
                "arm-none-eabi-objcopy -O binary -j .fonts font.elf font.bin && arm-none-eabi-nm -n -S font.elf";
            const ProcessResult compiled = run_program("/bin/sh", {"-c", build}, dir.path());
            ASSERT_EQ(compiled.exit_code, 0) << file << " " << optimise << "\n" << compiled.err;
            const std::string linked = read_file(dir.file("font.bin"));
            // Each array holds the image's bytes at the image's own offset of that part.
            const uint32_t parts[] = {0, 56, 56 + le32(image, 44), 56 + le32(image, 48), 56 + le32(image, 52)};
            std::istringstream symbols(compiled.out);
            std::string line;
            size_t part = 0;
            while (std::getline(symbols, line)) {
                // "address size kind name"; an empty array (a font without dots) has no size.
                std::istringstream fields(line);
                std::vector<std::string> f;
                for (std::string w; fields >> w;) f.push_back(w);
                ASSERT_TRUE(f.size() == 3 || f.size() == 4) << line;
                ASSERT_LT(part, 5u) << line;
                const std::string& name = f.back();
                const size_t at = std::stoul(f[0], nullptr, 16) - 0x08040000;
                const size_t n = f.size() == 4 ? std::stoul(f[1], nullptr, 16) : 0;
                EXPECT_TRUE(linked.substr(at, n) == image.substr(parts[part], n)) << file << " " << optimise << " " << name;
                ++part;
            }
            EXPECT_EQ(part, 5u) << file;
            // Optimised for speed the compiler aligns the arrays to words, as the image's fill bytes assume;
            // optimised for size it may not (docs/firmware-build.md says so).
            if (std::string(optimise) == "-O2") {
                EXPECT_TRUE(linked == image) << file;
            }
        }
    }
}
