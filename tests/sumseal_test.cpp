/*
 * Starts the sumseal program as a child process in temporary directories and compares its exit
 * code, console text and linker script with expected values. The constants and small helpers at
 * the top hold the fixed parts of that text, and the tests join them in the order in which the
 * program prints them. Expected CRCs come from three sources: literal digits, srec_cat, and the
 * word_crc code used in-process. Most comparisons cover the whole text, so a changed space or line
 * break in the program's output fails here.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"
#include "word_crc.h"

namespace {

using test_support::file_exists;
using test_support::read_file;
using test_support::run_program;
using test_support::TempDir;
using test_support::write_file;

// Printed first in each run whose whole output is compared, rejected command lines included.
const std::string HEAD = "CRC Generator for CM3 Firmware\nVersion 0.92 (06/17/2011)\n\n";
const std::string USAGE =
    "usage: sumseal_0r92 -input <file.ext> -output <file.ext> [-v]\n"
    " -input : [Path\\]Filename.Ext of CM3-Binary\n"
    " -output: [Path\\]Filename.Ext of Linker-Script\n"
    " -v     : Verbose Mode\n"
    "Parameter Order is significant!\n";
// The spelling and the space before the line break belong to the compared text.
const std::string FAILED = "(errors occured during execution !!) \n";
// Fits only runs on img.bin and out.ld; tests with other file names write these two lines out
// themselves.
const std::string NAMES = "Binary file name is img.bin\nCRC file name is out.ld\n";
// Begins with a line break, so a blank line stands between the file names and the processing
// report.
const std::string BEGIN = "\nBegin processing ...\n";

// The whole script with its CR LF line ends. The digits go in unchanged, so callers pass eight
// uppercase hex digits without 0x.
std::string script_for(const std::string& digits) {
    return "/**\r\n * @file MY_CRC.LD\r\n * STM CRC-32 der Applikation\r\n"
           " * DIESE DATEI WURDE AUTOMATISCH GENERIERT VON SUMSEAL 0R92\r\n *\r\n */\r\n\r\n"
           "MY_CRC = 0x" + digits + ";\r\n\r\n/* EOF */\r\n";
}

// The listing -v adds before the file names. Param#1 and Param#2 are the values behind the
// keywords, not the keywords themselves.
std::string verbose_params(const std::string& input, const std::string& output) {
    return "Param#0=" SUMSEAL_EXE "\nParam#1=" + input + "\nParam#2=" + output + "\n\n";
}

// Builds size bytes: head first, cut if it is longer, then zeros. Four 0xFF bytes with size 8 give
// the header word and one zero word, whose CRC is C704DD7B.
std::string image(std::vector<uint8_t> head, size_t size) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < head.size() && i < size; ++i) bytes[i] = char(head[i]);
    return bytes;
}

TEST(Sumseal, RejectedCommandLines) {
    TempDir dir;
    // A valid image, so a rejection can only come from the command line.
    write_file(dir.file("img.bin"), image({0xFF, 0xFF, 0xFF, 0xFF}, 8));
    // In order: no arguments, one too few, one too many, the two pairs swapped, and each keyword
    // in the wrong case.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"-input", "img.bin", "-output"},
        {"-input", "img.bin", "-output", "out.ld", "-v", "x"},
        {"-output", "out.ld", "-input", "img.bin"},
        {"-Input", "img.bin", "-output", "out.ld"},
        {"-input", "img.bin", "-OUTPUT", "out.ld"},
    };
    // The cases share one directory, so out.ld must stay absent through all of them.
    for (const auto& args : cases) {
        const auto run = run_program(SUMSEAL_EXE, args, dir.path());
        EXPECT_EQ(run.exit_code, 1) << args.size();
        EXPECT_EQ(run.out, HEAD + USAGE + FAILED) << args.size();
        EXPECT_FALSE(file_exists(dir.file("out.ld")));
    }
    // Verbose works even with a wrong keyword.
    const auto run = run_program(SUMSEAL_EXE, {"-in", "img.bin", "-output", "out.ld", "-v"}, dir.path());
    EXPECT_EQ(run.exit_code, 1);
    // Usage comes before the parameter listing, and the state lines come after the failure line.
    // No file is named or opened, hence 0 bytes.
    EXPECT_EQ(run.out, HEAD + USAGE + verbose_params("img.bin", "out.ld") + FAILED +
                           "Flow-State=1 \nError-Code=1 Totally 0 bytes processed\nEnd processing.\n");
}

TEST(Sumseal, CrcValuesAndTheLinkerScript) {
    struct Case { std::vector<uint8_t> bytes; const char* digits; };
    // The leading FF word is the header and stays out of the CRC. Words are read least significant
    // byte first, so 78 56 34 12 counts as 0x12345678. With no word behind the header the start
    // value FFFFFFFF remains. The results for the words 0 and 1 differ by C704DD7B xor C3C5C0CC =
    // 04C11DB7, the CRC-32 polynomial.
    const Case cases[] = {
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00}, "C704DD7B"},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12}, "DF8A8A2B"},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00}, "C3C5C0CC"},
        {{0xFF, 0xFF, 0xFF, 0xFF}, "FFFFFFFF"},  // no word after the header
    };
    for (const Case& c : cases) {
        TempDir dir;
        write_file(dir.file("img.bin"), c.bytes);
        // A fifth argument other than -v changes nothing.
        for (const char* fifth : {"", "-x"}) {
            // Both runs use the same directory, so the second one finds the first one's out.ld and
            // must again leave exactly one script there.
            std::vector<std::string> args = {"-input", "img.bin", "-output", "out.ld"};
            if (*fifth) args.push_back(fifth);
            const auto run = run_program(SUMSEAL_EXE, args, dir.path());
            EXPECT_EQ(run.exit_code, 0);
            EXPECT_EQ(run.out, HEAD + NAMES + BEGIN + "CRC=0x" + c.digits + "\n(no errors) \n");
            EXPECT_EQ(read_file(dir.file("out.ld")), script_for(c.digits));
        }
    }
}

struct VerboseCase {
    const char* what;
    // A string literal given here ends at its first zero byte, so contents with zeros are built
    // with image().
    std::string bytes;
    std::string report;  // everything after "Begin processing ..."
    int exit_code;
};

// Images beyond 8 MiB, ending just before, on and after the 32 KiB blocks and the 128 KiB reads, as a file and
// through a pipe (whose reads come back short): the CRC is the one srec_cat's -STM32_Little_Endian computes
// over everything after the header word.
TEST(Sumseal, LargeImagesAgainstSrecCat) {
    TempDir dir;
    const size_t mib8 = size_t(8) << 20;
    // All sizes are multiples of four, as the program demands. The last one is 8814604 bytes:
    // three full 128 KiB reads beyond 8 MiB, then one 32 KiB block and three words.
    for (const size_t size : {mib8 + 4, mib8 + 32768 - 4, mib8 + 131072, mib8 + 131072 + 4, mib8 + 3 * 131072 + 32768 + 12}) {
        std::string image(size, '\0');
        // Seeding with the size gives each image different bytes that are the same on every run.
        // The unsigned arithmetic wraps modulo 2^32 by definition.
        uint32_t x = uint32_t(size);
        for (size_t i = 4; i < size; ++i) {
            x = x * 1664525u + 1013904223u;
            // Takes the top byte because the low bits of such a generator repeat after short
            // periods.
            image[i] = char(x >> 24);
        }
        image.replace(0, 4, "\xFF\xFF\xFF\xFF");
        write_file(dir.file("big.bin"), image);
        const std::string end = std::to_string(size), crc_at = std::to_string(size - 4);
        // The first crop drops the header word and the offset moves the rest down to address 0,
        // which frees the last four addresses for the CRC. The second crop keeps just those. For
        // 8388612 bytes the data ends at 8388607 and the CRC lies at 8388608.
        const auto srec = run_program("/bin/sh", {"-c", "srec_cat big.bin -binary -crop 4 " + end + " -offset -4 "
                                                  "-STM32_Little_Endian " + crc_at + " -crop " + crc_at + " " + end +
                                                  " -o - -hex-dump"}, dir.path());
        ASSERT_EQ(srec.exit_code, 0) << srec.err;
        // "<address>: b0 b1 b2 b3  #...": the CRC's bytes, least significant first.
        const size_t colon = srec.out.find(':');
        ASSERT_NE(colon, std::string::npos) << srec.out;
        std::istringstream bytes(srec.out.substr(colon + 1));
        std::string b0, b1, b2, b3;
        bytes >> b0 >> b1 >> b2 >> b3;
        // Turns the bytes round into the printed order: 7B DD 04 C7 becomes C704DD7B.
        const std::string digits = b3 + b2 + b1 + b0;
        const auto file = run_program(SUMSEAL_EXE, {"-input", "big.bin", "-output", "out.ld"}, dir.path());
        EXPECT_EQ(file.exit_code, 0) << size;
        EXPECT_NE(file.out.find("CRC=0x" + digits + "\n"), std::string::npos) << size << ": " << file.out;
        ASSERT_EQ(mkfifo(dir.file("pipe.bin").c_str(), 0600), 0);
        // cat runs in the background because opening a FIFO for writing blocks until a reader
        // opens it. The shell ends with the status of wait, so the CRC line is what judges this
        // run.
        const auto piped = run_program("/bin/sh", {"-c", "cat big.bin > pipe.bin & " SUMSEAL_EXE
                                                   " -input pipe.bin -output pipe.ld; wait"}, dir.path());
        EXPECT_NE(piped.out.find("CRC=0x" + digits + "\n"), std::string::npos) << size << ": " << piped.out;
        // mkfifo fails on an existing name, so the pipe must go before the next size.
        std::remove(dir.file("pipe.bin").c_str());
    }
}

TEST(Sumseal, VerboseBlocksAndChecks) {
    const std::string ok_head = "\xFF\xFF\xFF\xFF";
    // A full block is 32768 / 4 = 8192 dwords, header word included.
    const std::string block = " -> Processed Bytes: 32768 (8192 dwords)\n";
    // Error codes add up: 8 for the header and 16 for a size not divisible by four, so three bytes
    // give 24. 4102 bytes are 1025 dwords and two bytes over. A bad header in a full block stops
    // the run there, in state 5 after 32768 of 65536 bytes. Reports ending in "CRC=0x" leave the
    // digits open.
    const VerboseCase cases[] = {
        {"empty: no header word", "", "Read Bytes: 0\n-- Error: Header mismatch in input file !!\n" + FAILED +
         "Flow-State=6 \nError-Code=8 Totally 0 bytes processed\n", 1},
        {"header only", ok_head,
         "Read Bytes: 4\n -> Processed Bytes: 4 (1 dwords)\nCRC=0xFFFFFFFF\n(no errors) \n"
         "Totally 4 bytes processed\n", 0},
        {"one block", image({0xFF, 0xFF, 0xFF, 0xFF}, 32768),
         "Read Bytes: 32768\n" + block + "CRC=0x", 0},
        {"block and a word", image({0xFF, 0xFF, 0xFF, 0xFF}, 32772),
         "Read Bytes: 32768\n" + block + "Read Bytes: 4\n -> Processed Bytes: 4 (1 dwords)\nCRC=0x", 0},
        {"two blocks", image({0xFF, 0xFF, 0xFF, 0xFF}, 65536),
         "Read Bytes: 32768\n" + block + "Read Bytes: 32768\n" + block + "CRC=0x", 0},
        {"4102 bytes", image({0xFF, 0xFF, 0xFF, 0xFF}, 4102),
         "Read Bytes: 4102\n -> Processed Bytes: 4102 (1025 dwords)\n"
         "-- Error: Byte count modulo-4 mismatch in input file !!\n" + FAILED +
         "Flow-State=6 \nError-Code=16 Totally 4102 bytes processed\n", 1},
        {"bad header", image({0x00, 0xFF, 0xFF, 0xFF}, 8),
         "Read Bytes: 8\n-- Error: Header mismatch in input file !!\n -> Processed Bytes: 8 (2 dwords)\n" +
         FAILED + "Flow-State=6 \nError-Code=8 Totally 8 bytes processed\n", 1},
        {"bad header in a full block", image({0xFF, 0xFF, 0xFF, 0xFE}, 65536),
         "Read Bytes: 32768\n-- Error: Header mismatch in input file !!\n" + block + FAILED +
         "Flow-State=5 \nError-Code=8 Totally 32768 bytes processed\n", 1},
        {"three bytes", "\xFF\xFF\xFF",
         "Read Bytes: 3\n-- Error: Header mismatch in input file !!\n -> Processed Bytes: 3 (0 dwords)\n"
         "-- Error: Byte count modulo-4 mismatch in input file !!\n" + FAILED +
         "Flow-State=6 \nError-Code=24 Totally 3 bytes processed\n", 1},
        {"one byte", "\xFF",
         "Read Bytes: 1\n-- Error: Header mismatch in input file !!\n -> Processed Bytes: 1 (0 dwords)\n"
         "-- Error: Byte count modulo-4 mismatch in input file !!\n" + FAILED +
         "Flow-State=6 \nError-Code=24 Totally 1 bytes processed\n", 1},
    };
    for (const VerboseCase& c : cases) {
        TempDir dir;
        write_file(dir.file("img.bin"), c.bytes);
        const auto run = run_program(SUMSEAL_EXE, {"-input", "img.bin", "-output", "out.ld", "-v"}, dir.path());
        EXPECT_EQ(run.exit_code, c.exit_code) << c.what;
        const std::string start = HEAD + verbose_params("img.bin", "out.ld") + NAMES + BEGIN + c.report;
        // Only the beginning is compared here, since a successful case may leave its CRC digits
        // and closing lines out of the report.
        EXPECT_EQ(run.out.substr(0, start.size()), start) << c.what;
        EXPECT_EQ(run.out.substr(run.out.size() - 16), "End processing.\n") << c.what;
        if (c.exit_code != 0) {
            // A failing case spells out its report completely, so nothing may stand between it and
            // the closing line.
            EXPECT_EQ(run.out, start + "End processing.\n") << c.what;
            // A failed check must leave no MY_CRC line that a later link could pick up.
            EXPECT_EQ(read_file(dir.file("out.ld")), "") << c.what;
        } else {
            // The total counts the header word too: the header-only image reports 4 bytes.
            EXPECT_NE(run.out.find("(no errors) \nTotally " + std::to_string(c.bytes.size()) +
                                   " bytes processed\nEnd processing.\n"),
                      std::string::npos) << c.what;
        }
    }
}

TEST(Sumseal, FilesThatCannotBeUsed) {
    TempDir dir;
    auto run = run_program(SUMSEAL_EXE, {"-input", "missing.bin", "-output", "out.ld"}, dir.path());
    EXPECT_EQ(run.exit_code, 1);
    // A blank line precedes the message when the image cannot be opened, but not when the script
    // cannot. The system's reason goes to the error stream only.
    EXPECT_EQ(run.out, HEAD + "Binary file name is missing.bin\nCRC file name is out.ld\n"
                              "\nCannot open file : missing.bin\n" + FAILED);
    EXPECT_EQ(run.err, "Fehler: 'missing.bin': No such file or directory\n");
    EXPECT_FALSE(file_exists(dir.file("out.ld")));

    write_file(dir.file("img.bin"), image({0xFF, 0xFF, 0xFF, 0xFF}, 8));
    // The directory "no" does not exist, so the script cannot be created although the image is
    // valid. The run ends before "Begin processing".
    run = run_program(SUMSEAL_EXE, {"-input", "img.bin", "-output", "no/out.ld", "-v"}, dir.path());
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.out, HEAD + verbose_params("img.bin", "no/out.ld") +
                           "Binary file name is img.bin\nCRC file name is no/out.ld\n"
                           "Cannot open file : no/out.ld\n" + FAILED +
                           "Flow-State=3 \nError-Code=2 Totally 0 bytes processed\nEnd processing.\n");
    EXPECT_EQ(run.err, "Fehler: 'no/out.ld': No such file or directory\n");
}

TEST(Sumseal, TheImageIsNeverItsOwnLinkerScript) {
    TempDir dir;
    const std::string bytes = image({0xFF, 0xFF, 0xFF, 0xFF}, 8);
    write_file(dir.file("img.bin"), bytes);
    ASSERT_EQ(symlink("img.bin", dir.file("link.bin").c_str()), 0);
    // "sub/.." resolves only if sub exists.
    mkdir(dir.file("sub").c_str(), 0755);
    // Four ways to reach the same file: its name, two other paths and a symbolic link. Comparing
    // the names as text would catch only the first.
    for (const char* output : {"img.bin", "./img.bin", "sub/../img.bin", "link.bin"}) {
        const auto run = run_program(SUMSEAL_EXE, {"-input", "img.bin", "-output", output}, dir.path());
        EXPECT_EQ(run.exit_code, 1) << output;
        EXPECT_EQ(run.out, HEAD + "Binary file name is img.bin\nCRC file name is " + output +
                               "\n-- Error: output file is the input file : " + output + "\n" + FAILED) << output;
        // Opening the image for writing would already have emptied it, so the refusal has to come
        // before that.
        EXPECT_EQ(read_file(dir.file("img.bin")), bytes) << output;
    }
}

TEST(Sumseal, ReadAndWriteErrorsEndAtOnce) {
    TempDir dir;
    write_file(dir.file("img.bin"), image({0xFF, 0xFF, 0xFF, 0xFF}, 8));
    // /dev/full opens normally and fails on writing with "No space left on device". The CRC is
    // therefore computed and printed, but the success line must not follow.
    auto run = run_program(SUMSEAL_EXE, {"-input", "img.bin", "-output", "/dev/full", "-v"}, dir.path());
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err, "Cannot write file : /dev/full: No space left on device\n");
    EXPECT_NE(run.out.find("CRC=0xC704DD7B\n"), std::string::npos);
    EXPECT_EQ(run.out.find("(no errors)"), std::string::npos);
    // Cleaning up after a failed write must not delete the output path, which here is a device.
    EXPECT_TRUE(file_exists("/dev/full"));

    // A directory fails as a file that cannot be opened, before the script is touched.
    mkdir(dir.file("dir.bin").c_str(), 0755);
    // Linux lets a directory be opened for reading and reports the error only on the read, yet the
    // expected message is the one for a failed open.
    run = run_program(SUMSEAL_EXE, {"-input", "dir.bin", "-output", "out.ld"}, dir.path());
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err, "Fehler: 'dir.bin': Is a directory\n");
    EXPECT_EQ(run.out, HEAD + "Binary file name is dir.bin\nCRC file name is out.ld\n\nCannot open file : dir.bin\n" +
                           FAILED);
    EXPECT_FALSE(file_exists(dir.file("out.ld")));

    // A console that cannot be written ends the run with 1.
    run = run_program("/bin/sh", {"-c", std::string(SUMSEAL_EXE) + " -input img.bin -output out.ld > /dev/full"},
                      dir.path());
    EXPECT_EQ(run.exit_code, 1);
}

TEST(Sumseal, LongNamesAreCutTo250Characters) {
    TempDir dir;
    // 246 + 4 and 247 + 3 characters make exactly 250. The 50 added below give 300, beyond the 255
    // bytes common Linux file systems allow for a name, so the run can only succeed with the cut
    // names.
    const std::string in250 = std::string(246, 'i') + ".bin", out250 = std::string(247, 'o') + ".ld";
    write_file(dir.file(in250), image({0xFF, 0xFF, 0xFF, 0xFF}, 8));
    const auto run = run_program(SUMSEAL_EXE, {"-input", in250 + std::string(50, 'x'), "-output",
                                               out250 + std::string(50, 'y')}, dir.path());
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.out, HEAD + "Binary file name is " + in250 + "\nCRC file name is " + out250 + "\n" +
                           BEGIN + "CRC=0xC704DD7B\n(no errors) \n");
    EXPECT_EQ(read_file(dir.file(out250)), script_for("C704DD7B"));
}

TEST(Sumseal, LargeImageEqualsTheAddOnCrc) {
    TempDir dir;
    // 5 MiB are exactly 160 blocks of 32 KiB; the further 777 words leave a short last block.
    std::vector<uint8_t> bytes = test_support::random_bytes(5 * 1024 * 1024 + 4 * 777, 99);
    // Random data would fail the header check, so the first word is overwritten.
    bytes[0] = bytes[1] = bytes[2] = bytes[3] = 0xFF;
    write_file(dir.file("img.bin"), bytes);
    const auto run = run_program(SUMSEAL_EXE, {"-input", "img.bin", "-output", "out.ld"}, dir.path());
    ASSERT_EQ(run.exit_code, 0);
    char digits[9];
    // %08X keeps leading zeros, so the text has the eight digits the script needs; the ninth char
    // holds the terminator.
    std::snprintf(digits, sizeof digits, "%08X", word_crc::crc_after_first_word(bytes.data(), bytes.size()));
    EXPECT_EQ(read_file(dir.file("out.ld")), script_for(digits));
    EXPECT_NE(run.out.find(std::string("CRC=0x") + digits + "\n"), std::string::npos);
}

}  // namespace
