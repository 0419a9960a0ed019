/*
 * Computes an unreflected CRC-32 at several speeds: bit by bit, by one table lookup per byte, or
 * eight bytes at a time over little-endian words. feed_words gives long runs to the carry-less
 * folding and the rest to the tables. The CRC so far is the only state passed on, so a run of
 * words may be split at any word boundary.
 */
#include "word_crc.h"
#include "word_crc_clmul.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "little_endian.h"

namespace word_crc {
namespace {

uint32_t shift_byte(uint32_t crc, uint32_t polynom) {
    for (int bit = 0; bit < 8; ++bit) {
        crc = (crc & 0x80000000u) ? (crc << 1) ^ polynom : (crc << 1);
    }
    return crc;
}

// tables[k][b]: the CRC contribution of byte b standing k bytes before the
// end of an 8-byte group (slicing-by-8, not reflected).
using SliceTables = std::array<std::array<uint32_t, 256>, 8>;

SliceTables make_tables() {
    SliceTables t{};
    for (uint32_t b = 0; b < 256; ++b) t[0][b] = shift_byte(b << 24, CRC_POLYNOM_CM3);
    for (int k = 1; k < 8; ++k) {
        for (uint32_t b = 0; b < 256; ++b) {
            const uint32_t prev = t[k - 1][b];
            // Moves byte b one place further from the end by feeding a zero byte after it: t[1][1]
            // = 0xC11DB700 ^ t[0][4] = 0xD219C1DC.
            t[k][b] = (prev << 8) ^ t[0][prev >> 24];
        }
    }
    return t;
}

const SliceTables& tables() {
    static const SliceTables t = make_tables();
    return t;
}

}  // namespace

uint32_t feed_bytes_bitwise(uint32_t crc, const uint8_t* bytes, size_t count, uint32_t polynom) {
    for (size_t i = 0; i < count; ++i) crc = shift_byte(crc ^ (uint32_t(bytes[i]) << 24), polynom);
    return crc;
}

uint32_t feed_bytes(uint32_t crc, const uint8_t* bytes, size_t count) {
    const auto& t0 = tables()[0];
    for (size_t i = 0; i < count; ++i) crc = (crc << 8) ^ t0[(crc >> 24) ^ bytes[i]];
    return crc;
}

uint32_t feed_words(uint32_t crc, const uint8_t* data, size_t word_count, crc_path path) {
    // Long runs fold with carry-less multiplication where the processor has it.
    if (word_count >= 64 && path != crc_path::table && clmul_available()) {
        // Folding takes whole 16-byte blocks: 67 words give 16 blocks, and the 3 words left go to
        // the table.
        const size_t blocks = word_count / 4;
        crc = feed_blocks_clmul(crc, data, blocks, path != crc_path::clmul);
        data += 16 * blocks;
        word_count -= 4 * blocks;
    }
    return feed_words_table(crc, data, word_count);
}

uint32_t feed_words_table(uint32_t crc, const uint8_t* data, size_t word_count) {
    const SliceTables& t = tables();
    size_t i = 0;
    for (; i + 2 <= word_count; i += 2, data += 8) {
        const uint32_t a = crc ^ le32(data);
        const uint32_t b = le32(data + 4);
        // The CRC enters through the first word only. Its top byte is fed first and has seven
        // bytes after it, hence t[7]; b's lowest byte is fed last and uses t[0].
        crc = t[7][a >> 24] ^ t[6][(a >> 16) & 0xFF] ^ t[5][(a >> 8) & 0xFF] ^ t[4][a & 0xFF] ^
              t[3][b >> 24] ^ t[2][(b >> 16) & 0xFF] ^ t[1][(b >> 8) & 0xFF] ^ t[0][b & 0xFF];
    }
    if (i < word_count) {
        const uint32_t a = crc ^ le32(data);
        crc = t[3][a >> 24] ^ t[2][(a >> 16) & 0xFF] ^ t[1][(a >> 8) & 0xFF] ^ t[0][a & 0xFF];
    }
    return crc;
}

uint32_t crc_after_first_word(const uint8_t* data, size_t size) {
    // The size check keeps size - 4 from wrapping. 11 bytes give one word, bytes 4 to 7.
    return size < 4 ? CRC_START_CM3 : feed_words(CRC_START_CM3, data + 4, (size - 4) / 4);
}

}  // namespace word_crc
