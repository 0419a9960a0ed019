// sumseal on the chip: a Cortex-M3 firmware linked with sumseal's linker
// script checks at start, as its boot code would, the CRC of its own image
// with the CRC unit's algorithm and compares it with MY_CRC, under QEMU
// (lm3s6965evb). The image spans several of sumseal's 32 KiB read blocks. The
// same image with one byte flipped, in a later block, reports the mismatch.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

using test_support::read_file;
using test_support::run_program;
using test_support::TempDir;
using test_support::write_file;

namespace {

test_support::ProcessResult shell(const TempDir& dir, const std::string& command) {
    return run_program("/bin/sh", {"-c", command}, dir.path());
}

const std::string QEMU = "timeout 60 qemu-system-arm -M lm3s6965evb -nographic -monitor none -serial none "
                         "-semihosting-config enable=on,target=native -kernel ";

}  // namespace

TEST(SumsealOnTheChip, TheFirmwareFindsItsOwnCrc) {
    TempDir dir;
    // The application data the image carries: the sample font's add-on file.
    ASSERT_EQ(shell(dir, "mkdir out && cp " SAMPLES_DIR "/Musterschrift.exp . && " GLYPHWERK_EXE
                         " -I Musterschrift.exp -O out -F QUIET >/dev/null && cp out/Musterschrift.addon image.bin")
                  .exit_code, 0);
    // More application data behind it, so the CRC runs over more than three of sumseal's read blocks.
    const std::vector<uint8_t> more = test_support::random_bytes(3 * 32768 + 4100, 27);
    write_file(dir.file("image.bin"), read_file(dir.file("image.bin")) + std::string(more.begin(), more.end()));
    write_file(dir.file("placeholder.ld"), std::string("MY_CRC = 0x00000000;\n"));
    const std::string link = "arm-none-eabi-gcc -mcpu=cortex-m3 -mthumb -std=c99 -O2 -Wall -Wextra -Werror "
                             "-ffreestanding -nostdlib -nostartfiles -I. -T " CHIP_DIR "/cortex_m3_sealed.ld "
                             CHIP_DIR "/check_crc_main.c " EXAMPLE_DIR "/startup.c " CHIP_DIR "/application_image.S -lgcc ";
    // Link, take the image the CRC covers, stamp its CRC, link again with sumseal's script.
    const auto sealed = shell(dir, link + "placeholder.ld -o stage1.elf && "
                                   "arm-none-eabi-objcopy -O binary -j .image stage1.elf image1.bin && " SUMSEAL_EXE
                                   " -input image1.bin -output my_crc.ld >/dev/null && " + link +
                                   "my_crc.ld -o firmware.elf && arm-none-eabi-objcopy -O binary -j .image firmware.elf "
                                   "image2.bin && arm-none-eabi-objcopy -O binary firmware.elf firmware.bin && "
                                   "arm-none-eabi-nm firmware.elf");
    ASSERT_EQ(sealed.exit_code, 0) << sealed.err;
    // The relink changes nothing the CRC covers.
    EXPECT_TRUE(read_file(dir.file("image1.bin")) == read_file(dir.file("image2.bin")));
    const std::string script = read_file(dir.file("my_crc.ld"));
    const size_t at = script.find("MY_CRC = 0x");
    ASSERT_NE(at, std::string::npos);
    const std::string crc = script.substr(at + 11, 8);

    auto ran = shell(dir, QEMU + "firmware.bin");
    EXPECT_EQ(ran.exit_code, 0) << ran.err;
    EXPECT_NE(ran.err.find("MY_CRC=0x" + crc + " computed=0x" + crc + " match\n"), std::string::npos) << ran.err;

    // One byte of the image flipped: the firmware sees it.
    std::istringstream symbols(sealed.out);
    std::string address, kind, name;
    size_t image_start = 0;
    while (symbols >> address >> kind >> name)
        if (name == "image_start") image_start = std::stoul(address, nullptr, 16);
    ASSERT_NE(image_start, 0u);
    std::string firmware = read_file(dir.file("firmware.bin"));
    const size_t flipped = image_start + 3 * 32768 + 1000;
    ASSERT_GT(firmware.size(), flipped);
    firmware[flipped] = char(firmware[flipped] ^ 0x10);
    write_file(dir.file("flipped.bin"), firmware);
    ran = shell(dir, QEMU + "flipped.bin");
    EXPECT_EQ(ran.exit_code, 1);
    EXPECT_NE(ran.err.find("MY_CRC=0x" + crc + " computed=0x"), std::string::npos) << ran.err;
    EXPECT_NE(ran.err.find(" mismatch\n"), std::string::npos) << ran.err;
}
