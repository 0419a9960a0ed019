// CRC-32 the Cortex-M3 CRC unit computes over 32-bit words: polynomial
// 0x04C11DB7, start value 0xFFFFFFFF, no reflection, no final XOR. Each
// little-endian word of a file is fed from its bit 31 down to its bit 0.
// Add-on files (Glyphwerk) and firmware images (sumseal) both use it; the
// first word of a file is the CRC field or header and is never covered.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace word_crc {

inline constexpr uint32_t CRC_POLYNOM_CM3 = 0x04C11DB7u;
inline constexpr uint32_t CRC_START_CM3 = 0xFFFFFFFFu;

// One shift-and-XOR step per bit, most significant bit first, for any
// polynomial: each byte is XORed into bits 31..24, then shifted 8 times.
uint32_t feed_bytes_bitwise(uint32_t crc, const uint8_t* bytes, size_t count,
                            uint32_t polynom);

// The same as feed_bytes_bitwise with CRC_POLYNOM_CM3, table driven.
uint32_t feed_bytes(uint32_t crc, const uint8_t* bytes, size_t count);

// The ways the word CRC is computed: the tables on every processor, 128-bit
// carry-less folding, and 512-bit folding (VPCLMULQDQ with AVX-512) for long
// runs. fastest takes the fastest this processor and build have; the tests
// ask for each one in turn.
enum class crc_path { fastest, table, clmul, clmul_wide };

// Feeds word_count little-endian 32-bit words from data, each from bit 31
// down; identical to feed_bytes over every word's bytes in reverse order.
// A path this processor lacks falls back to the next slower one.
uint32_t feed_words(uint32_t crc, const uint8_t* data, size_t word_count, crc_path path = crc_path::fastest);

// The CRC of a file's bytes in memory: every whole word after the first 4
// bytes (the CRC field or header); 1 to 3 trailing bytes are not covered.
uint32_t crc_after_first_word(const uint8_t* data, size_t size);


}  // namespace word_crc
