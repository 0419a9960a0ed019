#include "addon_crc.h"
#include "named_files.h"

#include <cerrno>
#include <cstdio>

#include "addon_format.h"
#include "little_endian.h"
#include "readable_file.h"
#include "file_word_crc.h"
#include "word_crc.h"

namespace glyphwerk {

crc_field readCRC_CM3(const std::string& addon_fileName, uint32_t* pcrc) {
    std::FILE* f = open_readable(addon_fileName);  // a directory fails here, as one, on every platform
    if (f == nullptr) return crc_field::unreadable;
    // The CRC field is the file's first word (ADDON_CRC_CM3 is 0).
    uint8_t field[4];
    const size_t got = std::fread(field, 1, sizeof field, f);
    const bool read_error = std::ferror(f) != 0;
    const int saved = errno;
    std::fclose(f);
    errno = saved;
    if (read_error) return crc_field::unreadable;  // a directory, for example
    if (got < sizeof field) return crc_field::missing;
    *pcrc = le32(field);
    return crc_field::read;
}

bool generateCRC_CM3(const std::string& addon_fileName, uint32_t* pcrc) {
    // One handle for reading and rewriting, so the CRC written is the CRC of
    // exactly the file that is updated.
    std::FILE* f = open_named_file(addon_fileName, "r+b");
    if (f == nullptr) return false;
    uint32_t crc = word_crc::CRC_START_CM3;
    bool ok = word_crc::crc_of_stream_after_first_word(f, crc);
    uint8_t field[4];
    store_le32(field, crc);
    ok = ok && std::fseek(f, ADDON_CRC_CM3, SEEK_SET) == 0 && std::fwrite(field, 1, sizeof field, f) == sizeof field &&
         std::fflush(f) == 0;
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) return false;
    *pcrc = crc;
    return true;
}

}  // namespace glyphwerk
