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

// Whether this processor and build can take path.
bool crc_path_available(crc_path path);

// Feeds blocks x 16 bytes (four words each) like feed_words, with the 512-bit
// folding where wide is allowed and the processor has it; only when
// clmul_available().
uint32_t feed_blocks_clmul(uint32_t crc, const uint8_t* data, size_t blocks, bool wide);

// The table-driven feed_words (slicing by 8), on every processor.
uint32_t feed_words_table(uint32_t crc, const uint8_t* data, size_t word_count);

}  // namespace word_crc
