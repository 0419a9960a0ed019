/*
 * Computes the word CRC of a named file; one that cannot be opened or read gives the start value
 * 0xFFFFFFFF.
 */
#include "tools_glyphwerk.h"

#include <cstdio>

#include "word_crc.h"

namespace glyphwerk {

uint32_t crc32_CM3(const std::string& crc_fileName) {
    uint32_t crc = word_crc::CRC_START_CM3;
    if (std::FILE* f = std::fopen(crc_fileName.c_str(), "rb")) {
        word_crc::crc_of_stream_after_first_word(f, crc);
        std::fclose(f);
    }
    return crc;
}

}  // namespace glyphwerk
