// The 32-bit printers' word alignment: the add-on file's fields and the
// renderer font's sections start on multiples of 4 bytes.
#pragma once

#include <cstdint>

// Bytes from n up to the next multiple of 4 (0 to 3).
inline uint32_t word_fill(uint64_t n) { return uint32_t((4 - n % 4) % 4); }

// n rounded up to a multiple of 4.
inline uint32_t round_up_to_word(uint32_t n) { return n + word_fill(n); }
