// The generated C compiled with the real target compiler: Zeichenwandler's
// package source, built with avr-gcc and linked at the package region, gives
// the region of the boot package file byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exp_builder.h"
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
};

}  // namespace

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
    };
    for (const avr_case& c : cases) {
        TempDir dir;
        std::vector<std::string> args = {"-I"};
        for (size_t f = 0; f < c.fonts.size(); ++f) {
            const std::string name = c.names.empty() ? "font" + std::to_string(f) + ".exp" : c.names[f];
            write_file(dir.file(name), c.fonts[f]);
            args.push_back(name);
        }
        for (const std::string& a : {std::string("-O"), std::string("pkg"), std::string("-G"), c.zk, std::string("-F"),
                                     std::string(c.target), std::string("EN_C"), std::string("QUIET")})
            args.push_back(a);
        args.insert(args.end(), c.flags.begin(), c.flags.end());
        const ProcessResult made = run_program(ZEICHENWANDLER_EXE, args, dir.path());
        ASSERT_EQ(made.exit_code, 0) << c.what << made.out;

        const uint32_t descriptors = c.region + 32 + 4, graphik = descriptors + 791 * uint32_t(c.fonts.size());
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
        EXPECT_TRUE(linked == region.substr(0, linked.size())) << c.what;
        EXPECT_EQ(region.find_first_not_of('\0', linked.size()), std::string::npos) << c.what;
    }
}
