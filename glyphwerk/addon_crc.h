// Reading and rewriting the CRC field (the first 4 bytes) of an add-on file.
#pragma once

#include <cstdint>
#include <string>

namespace glyphwerk {

enum class crc_field { read, missing, unreadable };

// The stored CRC (little-endian, offset 0) into *pcrc: read; missing when the
// file has fewer than 4 bytes; unreadable when the file cannot be opened or
// read (errno tells why; the caller reports).
crc_field readCRC_CM3(const std::string& addon_fileName, uint32_t* pcrc);

// Recomputes the CRC over the file and writes it into its first 4 bytes;
// no other byte changes. True with *pcrc set, or false (file not opened for
// update, or not written) with *pcrc unchanged.
bool generateCRC_CM3(const std::string& addon_fileName, uint32_t* pcrc);

}  // namespace glyphwerk
