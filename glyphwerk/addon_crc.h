// Reading and rewriting the CRC field (the first 4 bytes) of an add-on file.
#pragma once

#include <cstdint>
#include <string>

namespace glyphwerk {

// Result of readCRC_CM3 for a file too short to hold the 4-byte CRC field.
inline constexpr int CRC_FIELD_MISSING = 3;

// The stored CRC (little-endian, offset 0) into *pcrc: 0, 2 when the file
// cannot be opened or read (errno tells why; the caller reports), CRC_FIELD_MISSING
// when the file has fewer than 4 bytes.
int readCRC_CM3(const std::string& addon_fileName, uint32_t* pcrc);

// Recomputes the CRC over the file and writes it into its first 4 bytes;
// no other byte changes. 0 and *pcrc set, or 2 (file not opened for update,
// or not written) with *pcrc unchanged.
int generateCRC_CM3(const std::string& addon_fileName, uint32_t* pcrc);

}  // namespace glyphwerk
