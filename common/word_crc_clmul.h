// The word CRC with carry-less multiplication, where the processor has it.
// word_crc::feed_words chooses it at run time; the table version stays the
// portable path and the reference the tests compare it with.
#pragma once

#include <cstddef>
#include <cstdint>

#include "word_crc.h"

namespace word_crc {

// Whether this processor has PCLMULQDQ.
bool clmul_available();

// The ways the word CRC is computed: the tables on every processor, 128-bit
// carry-less folding, and 512-bit folding (VPCLMULQDQ with AVX-512) for long
// runs. feed_words takes the fastest this processor and build have; the tests
// make it take each one in turn.
enum class crc_path { fastest, table, clmul, clmul_wide };

// Whether this processor and build can take path.
bool crc_path_available(crc_path path);

// Makes feed_words take path from now on; false (and nothing changed) when it
// is not available.
bool use_crc_path(crc_path path);
crc_path current_crc_path();

// Feeds blocks x 16 bytes (four words each) like feed_words; only when
// clmul_available().
uint32_t feed_blocks_clmul(uint32_t crc, const uint8_t* data, size_t blocks);

// The table-driven feed_words (slicing by 8), on every processor.
uint32_t feed_words_table(uint32_t crc, const uint8_t* data, size_t word_count);

}  // namespace word_crc
