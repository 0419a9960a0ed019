// The add-on file that carries a renderer font image to the 32-bit printers'
// boot loader: a 48-byte fixed header (the CRC of everything after its first
// word, dates, sizes, classes), the EXP file's and the add-on file's names,
// each filled to a 4-byte boundary, then the image. Glyphwerk writes it;
// Glyphwerk's inspector and glyphview read it. All values little-endian.
#pragma once

#include "byte_reader.h"
#include "word_align.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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

// The header fields. The name lengths are the length bytes as stored; a
// header read from a short file keeps them even where the names are cut off.
struct addon_header {
    uint32_t crc = 0xFFFFFFFF;          // CRC_CM3: the word CRC of everything behind it
    std::string date_mater;             // bDateFileMater: the EXP file's date, "%Y%m%d%H%M%S0"
    uint8_t name_size_mater = 0;        // bSizeFilenameMater
    uint32_t size_mater = 0;            // wSizeFileMater: the EXP file's size
    std::string date_addon;             // bDateFileAddOn: the time of writing
    uint8_t name_size_addon = 0;        // bSizeFilenameAddOn
    uint32_t payload_size = 0;          // wSizePayloadAddOn: the image's size
    uint16_t subsubclass = 0;
    uint8_t subclass = 0;
    uint8_t addon_class = FLASH_ADDON_CLASS_FONT;
    std::string name_mater, name_addon; // fileNameMater, fileNameAddOn

    // Where the add-on's name and the image start: each name is filled to a 4-byte boundary.
    uint32_t name_addon_at() const { return ADDON_FIXED_HEADER_SIZE + name_size_mater + word_fill(name_size_mater); }
    uint32_t payload_at() const { return name_addon_at() + name_size_addon + word_fill(name_size_addon); }
    // The whole file's size with the image and its fill.
    uint64_t file_size() const { return uint64_t(payload_at()) + payload_size + word_fill(payload_size); }

};

// The file for image is its header bytes (the fixed header, its sizes and
// lengths taken from the names and the image, then the names, each filled
// with FF to a 4-byte boundary), the image and the image's fill. The parts
// without the image, with the CRC of the whole file in the header's CRC field:
struct addon_parts {
    std::vector<uint8_t> header;
    std::vector<uint8_t> fill;
    uint32_t crc = 0;
};
addon_parts addon_file_parts(const addon_header& header, const std::vector<uint8_t>& image);
// The whole file in one piece.
std::vector<uint8_t> addon_file_bytes(const addon_parts& parts, const std::vector<uint8_t>& image);

// The header of an add-on file, through the reader's rule for bytes past the end.
addon_header read_addon_header(const byte_reader& in);

// What keeps data from being one whole add-on file by its own header (its
// length against the names, image and fill the header gives, the fill
// bytes, the class byte), as one German phrase per finding joined by "; ";
// empty for a whole add-on file of the font class.
std::string addon_file_differences(const uint8_t* data, size_t size);

// The word CRC over everything after the CRC field: the value the field should hold.
uint32_t addon_crc(const uint8_t* data, size_t size);
