// Decoders of every format of the tool chain. Each checks every offset it
// follows and throws decode_error for a foreign or damaged file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "avr_controllers.h"
#include "avr_flash_image.h"
#include "decoded.h"
#include "exp_font.h"

namespace glyphview {

// An EXP font: every block the first one announces; data that go on behind
// the last block are no EXP font unless behind is exp_bytes_behind::ignore.
decoded_file decode_exp(const std::vector<uint8_t>& data, exp_bytes_behind behind = exp_bytes_behind::refuse);

// The renderer font image inside an add-on file.
decoded_file decode_addon(const std::vector<uint8_t>& data);

// A boot package file of an ATmega32, ATmega64 or ATmega128 printer, with or
// without its optional framing.
decoded_file decode_bpk(const std::vector<uint8_t>& data);

// Where a boot package's parts lie, read from its tables: the controller
// whose region its image fills, the image, each font's descriptor address
// (in list order), each text's entry and the ZK number's address (0 without).
// Nothing here follows the addresses, so that the package of a run that
// overflowed, whose bytes behind the region's end are cut off, reads too.
struct package_directory {
    const avr_controller* controller;
    flash_image flash;
    std::vector<uint32_t> fonts;
    std::vector<avr_text_entry> texts;
    uint32_t zk = 0;
    uint32_t font_list = 0, text_list = 0;  // the ATmega128's lists
};
package_directory read_package_directory(const std::vector<uint8_t>& data);

// An add-on file's stored CRC and the one its contents give.
struct addon_crc_check {
    uint32_t stored = 0, computed = 0;
    bool matches() const { return stored == computed; }
};
addon_crc_check check_addon_crc(const std::vector<uint8_t>& data);

// Picks the decoder by the file's content (and, for EXP fonts, its name).
// Strict, an add-on file whose stored CRC does not match its contents is
// damaged, and an EXP font with bytes behind its last block is none; not
// strict (--force), both are shown.
decoded_file decode_file(const std::string& path, const std::vector<uint8_t>& data, bool strict = true);

// Which flash image a file holds, by its name and then its content; throws
// decode_error for a generated C source, naming the binary file made beside it.
enum class flash_file { none, addon, boot_package };
flash_file flash_image_kind_of(const std::string& path, const std::vector<uint8_t>& data);

// Reads a whole file; throws decode_error when it cannot be read.
std::vector<uint8_t> read_whole_file(const std::string& path);

}  // namespace glyphview
