// The add-on file that carries a renderer font image to the printer's boot
// loader: FlashAddOnHeaderType, the two file names, the image, fill bytes.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "addon_format.h"

namespace glyphwerk {

// What goes into the header besides the image.
struct addon_source {
    std::string fileNameMater;    // EXP file name without directory
    uint32_t wSizeFileMater;      // EXP file size
    std::time_t dateFileMater;    // EXP file's modification time (written in UTC)
    std::string fileNameAddOn;    // add-on file name without directory
    std::time_t dateFileAddOn;    // time of writing (written in local time)
    bool dateFileAddOnUtc;        // a reproducible build's fixed time, written in UTC
};

// The time stamp of a new add-on file: the current time (local), or, when
// SOURCE_DATE_EPOCH is set, that time (UTC) so that builds are reproducible.
// False when the variable holds anything but a non-negative decimal integer;
// bad_value then holds it.
bool addon_write_time(std::time_t& when, bool& utc, std::string& bad_value);

// A date field: "%Y%m%d%H%M%S0" of t in UTC or in local time, 15 characters.
std::string addon_date_text(std::time_t t, bool utc);

// The add-on file for image as its header (the CRC field filled in) and
// fill, the file names cut to 255 bytes. Prints the header size and file
// size lines.
addon_parts build_addon_file(const addon_source& source, const std::vector<uint8_t>& image);

}  // namespace glyphwerk
