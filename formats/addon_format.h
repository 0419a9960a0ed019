// The add-on file that carries a renderer font image to the 32-bit printers'
// boot loader: a 48-byte fixed header (the CRC of everything after its first
// word, dates, sizes, classes), the EXP file's and the add-on file's names,
// each filled to a 4-byte boundary, then the image. Glyphwerk writes it;
// Glyphwerk's inspector and glyphview read it. All values little-endian.
#pragma once

#include <cstdint>

// Offsets of the fixed header part.
inline constexpr uint32_t ADDON_CRC_CM3 = 0;
inline constexpr uint32_t ADDON_DATE_FILE_MATER = 4;
inline constexpr uint32_t ADDON_SIZE_FILENAME_MATER = 19;
inline constexpr uint32_t ADDON_SIZE_FILE_MATER = 20;
inline constexpr uint32_t ADDON_DATE_FILE_ADDON = 24;
inline constexpr uint32_t ADDON_SIZE_FILENAME_ADDON = 39;
inline constexpr uint32_t ADDON_SIZE_PAYLOAD = 40;
inline constexpr uint32_t ADDON_SUBSUBCLASS = 44;
inline constexpr uint32_t ADDON_SUBCLASS = 46;
inline constexpr uint32_t ADDON_CLASS = 47;
inline constexpr uint32_t ADDON_FIXED_HEADER_SIZE = 48;
inline constexpr uint32_t ADDON_DATE_SIZE = 15;
inline constexpr uint8_t FLASH_ADDON_CLASS_FONT = 1;
inline constexpr uint32_t ADDON_MAX_FILENAME = 255;  // one length byte
