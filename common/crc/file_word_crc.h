// The word CRC of a file, read through block_reader.
#pragma once

#include <cstdint>
#include <cstdio>

namespace word_crc {

// Reads f from its current position to its end, skips the first 4 bytes (the CRC field or header word) and
// feeds every following whole word; 1 to 3 trailing bytes are not covered. False on a read error (errno set;
// crc is then unchanged).
bool crc_of_stream_after_first_word(std::FILE* f, uint32_t& crc);

}  // namespace word_crc
