/*
 * Checks the CRC over 32-bit words by computing it in several ways and demanding equal results.
 * The slow bitwise form is the yardstick: fixed values pin it first, then the table, carry-less
 * multiplication, stream and file functions are compared with it or with the tables. Random data
 * comes from fixed seeds, so a failure repeats on the next run. The last tests go through real
 * files, where the first four bytes hold the CRC and are left out of the sum.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "addon_crc.h"
#include "file_word_crc.h"
#include "test_support.h"
#include "word_crc.h"
#include "word_crc_clmul.h"

namespace {

using test_support::random_bytes;
using test_support::TempDir;
using test_support::write_file;

// The controller's definition, word by word: each little-endian word's
// bytes from the most significant down, eight shift steps each.
uint32_t reference_file_crc(const std::vector<uint8_t>& file) {
    uint32_t crc = 0xFFFFFFFF;
    // Starts behind the CRC field and takes whole words only. A file of 9 bytes feeds just bytes 4
    // to 7, and one below 8 bytes returns the start value unchanged.
    for (size_t at = 4; at + 4 <= file.size(); at += 4) {
        // The word 0x12345678 lies in the file as 78 56 34 12 and is fed as 12 34 56 78.
        const uint8_t msb_first[4] = {file[at + 3], file[at + 2], file[at + 1], file[at]};
        crc = word_crc::feed_bytes_bitwise(crc, msb_first, 4, 0x04C11DB7);
    }
    return crc;
}

TEST(WordCrc, KnownFileValues) {
    struct Case { std::vector<uint8_t> bytes; uint32_t crc; };
    const Case cases[] = {
        {{}, 0xFFFFFFFF},
        {{1, 2, 3}, 0xFFFFFFFF},
        {{1, 2, 3, 4}, 0xFFFFFFFF},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}, 0xC704DD7B},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12}, 0xDF8A8A2B},
        {{0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0}, 0xC3C5C0CC},
        // a changed CRC field and 1 to 3 appended bytes change nothing
        {{0, 0, 0, 0, 0x78, 0x56, 0x34, 0x12}, 0xDF8A8A2B},
        {{9, 9, 9, 9, 0x78, 0x56, 0x34, 0x12, 0xAA}, 0xDF8A8A2B},
        {{9, 9, 9, 9, 0x78, 0x56, 0x34, 0x12, 0xAA, 0xBB, 0xCC}, 0xDF8A8A2B},
    };
    // Checking the reference against the same constants matters because later tests trust it as
    // their yardstick. The empty case passes length 0 with a pointer that may be null.
    for (const Case& c : cases) {
        EXPECT_EQ(word_crc::crc_after_first_word(c.bytes.data(), c.bytes.size()), c.crc) << c.bytes.size();
        EXPECT_EQ(reference_file_crc(c.bytes), c.crc);
    }
}

TEST(WordCrc, FastPathsEqualTheBitwiseDefinition) {
    for (size_t words : {0, 1, 2, 3, 7, 64, 1001}) {
        const std::vector<uint8_t> data = random_bytes(words * 4, uint32_t(words));
        std::vector<uint8_t> msb_first(data.size());
        // Mirrors each group of four: i & ~3 is the word's start and 3 - (i & 3) the mirrored
        // place, so index 4 reads byte 7 and index 5 reads byte 6.
        for (size_t i = 0; i < data.size(); ++i) msb_first[i] = data[(i & ~size_t(3)) + 3 - (i & 3)];
        const uint32_t expected =
            word_crc::feed_bytes_bitwise(0xFFFFFFFF, msb_first.data(), msb_first.size(), 0x04C11DB7);
        EXPECT_EQ(word_crc::feed_words(0xFFFFFFFF, data.data(), words), expected) << words;
        // feed_bytes takes bytes in the order given and needs the mirrored copy, while feed_words
        // gets the file order and must reverse each word itself.
        EXPECT_EQ(word_crc::feed_bytes(0xFFFFFFFF, msb_first.data(), msb_first.size()), expected);
    }
}

// Each way of computing, where this processor has it, gives the tables' CRC for
// every length and alignment through feed_words itself.
TEST(WordCrc, EveryPathTheProcessorHasEqualsTheTables) {
    // The 16 spare bytes cover the shifted starts: 16383 words are 65532 bytes, and offset 6 makes
    // the end 65538, beyond 65536.
    const std::vector<uint8_t> data = random_bytes((1 << 16) + 16, 11);
    int paths = 0;
    for (const word_crc::crc_path path : {word_crc::crc_path::table, word_crc::crc_path::clmul,
                                          word_crc::crc_path::clmul_wide}) {
        if (!word_crc::crc_path_available(path)) continue;  // this processor or build lacks it
        ++paths;
        // Counts such as 63, 127 and 129 are no multiple of four words, so they leave a rest after
        // the last whole 16-byte block.
        for (size_t words : {size_t(0), size_t(5), size_t(63), size_t(64), size_t(127), size_t(128), size_t(129),
                             size_t(1000), size_t(4097), size_t(16383)}) {
            for (size_t align : {size_t(0), size_t(1), size_t(6)}) {
                EXPECT_EQ(word_crc::feed_words(0xFFFFFFFF, data.data() + align, words, path),
                          word_crc::feed_words_table(0xFFFFFFFF, data.data() + align, words))
                    << int(path) << " " << words << " " << align;
            }
        }
    }
    // Guards against a loop that skipped every path and so compared nothing.
    EXPECT_GE(paths, 1);
    EXPECT_TRUE(word_crc::crc_path_available(word_crc::crc_path::table));
}

TEST(WordCrc, CarrylessFoldingEqualsTheTables) {
    if (!word_crc::clmul_available()) GTEST_SKIP() << "no PCLMULQDQ on this processor";
    const std::vector<uint8_t> data = random_bytes(1 << 16, 5);
    std::vector<uint32_t> starts = {0, 0xFFFFFFFF, 0x80000000, 1};
    // Repeats one random byte in all four places and then mixes in the seed: byte 0xAB with seed 3
    // gives 0xABABABA8.
    for (uint32_t seed = 0; seed < 20; ++seed) starts.push_back(random_bytes(4, 100 + seed)[0] * 0x01010101u ^ seed);
    uint32_t n = 0;
    // A block is 16 bytes, or four words. The largest run, 4090 blocks from offset 15, ends at
    // byte 65455 and stays inside the 65536 bytes of data.
    for (size_t blocks : {size_t(1), size_t(2), size_t(3), size_t(7), size_t(8), size_t(11), size_t(12), size_t(31),
                          size_t(32), size_t(33), size_t(47), size_t(64), size_t(100), size_t(1001), size_t(4090)}) {
        for (size_t align = 0; align < 16; align += 3) {
            for (const uint32_t start : starts) {
                ++n;
                const uint8_t* p = data.data() + align;
                ASSERT_EQ(word_crc::feed_blocks_clmul(start, p, blocks, true), word_crc::feed_words_table(start, p, 4 * blocks))
                    << blocks << " blocks at offset " << align << " from " << start;
            }
        }
        // feed_words chooses the folding for long runs; any word count agrees with the tables.
        for (size_t extra = 0; extra < 4; ++extra) {
            // The folding takes whole blocks, so feed_words has to finish 0 to 3 words by other
            // means: 7 blocks and 3 extra make 31 words.
            const size_t words = 4 * blocks + extra;
            EXPECT_EQ(word_crc::feed_words(0xFFFFFFFF, data.data() + 1, words),
                      word_crc::feed_words_table(0xFFFFFFFF, data.data() + 1, words)) << words;
        }
    }
    // 15 block counts, 6 offsets (0, 3 up to 15) and 24 start values make 2160 comparisons.
    // Changing one of the lists means changing this product.
    EXPECT_EQ(n, 15u * 6u * starts.size());
}

TEST(WordCrc, LargeRandomFileAcrossReadBlocks) {
    TempDir dir;
    // Odd length, so words straddle the reader's block boundaries and 3 bytes trail.
    const std::vector<uint8_t> file = random_bytes(3 * 65536 + 4 * 1234 + 7, 42);
    write_file(dir.file("big.addon"), file);
    std::FILE* f = std::fopen(dir.file("big.addon").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    uint32_t crc = 0;
    EXPECT_TRUE(word_crc::crc_of_stream_after_first_word(f, crc));
    std::fclose(f);
    EXPECT_EQ(crc, reference_file_crc(file));
    EXPECT_EQ(word_crc::crc_after_first_word(file.data(), file.size()), crc);
}

TEST(WordCrc, GenerateStoresWhatReadReturns) {
    TempDir dir;
    // 4099 bytes are the CRC field, 1023 words that count and 3 trailing bytes that do not enter
    // the CRC but must survive the rewrite.
    std::vector<uint8_t> file = random_bytes(4099, 7);
    const std::string name = dir.file("f.addon");
    write_file(name, file);
    uint32_t generated = 0, read_back = 0;
    ASSERT_TRUE(glyphwerk::generateCRC_CM3(name, &generated));
    EXPECT_EQ(generated, reference_file_crc(file));
    ASSERT_EQ(glyphwerk::readCRC_CM3(name, &read_back), glyphwerk::crc_field::read);
    EXPECT_EQ(read_back, generated);
    // Only the CRC field changed.
    const std::string now = test_support::read_file(name);
    // The size has to match before the cut below, since substr throws when the text is shorter
    // than 4 bytes.
    ASSERT_EQ(now.size(), file.size());
    EXPECT_EQ(now.substr(4), std::string(file.begin() + 4, file.end()));
}

TEST(WordCrc, ReadAndGenerateFailures) {
    TempDir dir;
    // A marker value: the failing calls below must leave the caller's variable untouched.
    uint32_t crc = 0x12345678;
    EXPECT_EQ(glyphwerk::readCRC_CM3(dir.file("missing.addon"), &crc), glyphwerk::crc_field::unreadable);
    EXPECT_FALSE(glyphwerk::generateCRC_CM3(dir.file("missing.addon"), &crc));
    EXPECT_EQ(crc, 0x12345678u);
    // Three bytes can be opened and read but cannot hold the four-byte field, hence missing and
    // not unreadable.
    write_file(dir.file("short.addon"), std::string("abc"));
    EXPECT_EQ(glyphwerk::readCRC_CM3(dir.file("short.addon"), &crc), glyphwerk::crc_field::missing);
    EXPECT_EQ(crc, 0x12345678u);
}

}  // namespace
