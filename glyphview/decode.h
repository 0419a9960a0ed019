// Decoders of every format of the tool chain. Each checks every offset it
// follows and throws decode_error for a foreign or damaged file.
#pragma once

#include <cstdint>
#include <optional>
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

// How a font of another kind than the tool chain's own is made an EXP font to be drawn: the options of
// `expfont import` that glyphview takes too.
struct source_import {
    std::optional<int> size;             // --size: a bitmap font's strike, an outline font's pixel size
    std::optional<std::string> charset;  // --charset: the EXP font's code page
};

// Picks the decoder: an add-on file, a boot package or an EXP font by its name's extension, else by its
// content: an add-on file or boot package, then any kind of font expfont imports (BDF, PCF, PSF, Unifont
// hex, yaff, FON/FNT, TrueType, OpenType, WOFF), drawn as `expfont import` with the same options makes it
// (its messages on standard error), else an EXP font.
// Strict, an add-on file whose stored CRC does not match its contents is
// damaged, and an EXP font with bytes behind its last block is none; not
// strict (--force), both are shown.
decoded_file decode_file(const std::string& path, const std::vector<uint8_t>& data, bool strict = true,
                         const source_import& import = {});

// Which flash image a file holds, by its name and then its content; throws
// decode_error for a generated C source, naming the binary file made beside it.
enum class flash_file { none, addon, boot_package };
flash_file flash_image_kind_of(const std::string& path, const std::vector<uint8_t>& data);

// Reads a whole file; throws decode_error when it cannot be read.
std::vector<uint8_t> read_whole_file(const std::string& path);

}  // namespace glyphview
