/*
 * Finds out what kind of file the bytes are and hands them to the matching decoder, so that every
 * format ends as the same decoded_file. A known extension decides first, then the content, and a
 * font of a foreign kind is imported in memory and decoded as an EXP font. Add-on files pass
 * through further checks of size and CRC, which refuse the file only in strict mode. Failures
 * leave as decode_error.
 */
#include "decode.h"

#include "addon_format.h"
#include "avr_controllers.h"
#include "file_bytes.h"
#include "import_font.h"
#include "tools.h"

#include <cstdio>

#include <cstring>

namespace glyphview {

// Adding up works as a count because the decoders store each dot as 0 or 1.
int decoded_glyph::black_dots() const {
    int n = 0;
    for (uint8_t d : dots) n += d;
    return n;
}

// A linear search that returns the first glyph with the code, or null without one. The pointer
// leads into glyphs and is valid only until that vector changes.
const decoded_glyph* decoded_font::find(uint32_t code) const {
    for (const decoded_glyph& g : glyphs)
        if (g.code == code) return &g;
    return nullptr;
}

std::vector<uint8_t> read_whole_file(const std::string& path) {
    std::vector<uint8_t> data;
    std::string error;
    switch (read_file_bytes(path, data, error)) {
        case file_read::ok: break;
        default: throw decode_error(error);  // the system's text; the caller names the file
    }
    return data;
}

namespace {

// An add-on file of the font class whose sizes add up to the file's length.
bool looks_like_addon(const std::vector<uint8_t>& d) {
    // The fixed header must be there in full before its fields can say anything about the file.
    if (d.size() < ADDON_FIXED_HEADER_SIZE) return false;
    const addon_header h = read_addon_header(byte_reader(d, "Addon-Datei", past_end::reads_as_zero));
    return h.addon_class == FLASH_ADDON_CLASS_FONT && h.file_size() == d.size();
}

bool looks_like_bpk(const std::vector<uint8_t>& d) {
    // Either sign of framing is enough; a bare image has no mark of its own and is known only by a
    // length equal to some controller's region.
    const boot_package_view framed = read_boot_package(d.data(), d.size());
    if (framed.framing.start_code || framed.framing.header_and_check) return true;
    return controller_by_region_size(d.size()) != nullptr;  // an unframed image: exactly a region
}

}  // namespace

// Data under four bytes leave both values at 0, which matches() reports as equal.
addon_crc_check check_addon_crc(const std::vector<uint8_t>& data) {
    addon_crc_check check;
    if (data.size() < 4) return check;
    check.stored = byte_reader(data, "Addon-Datei").u32(ADDON_CRC_CM3, "die CRC");
    check.computed = addon_crc(data.data(), data.size());
    return check;
}

namespace {

// The EXP font `expfont import <path>` makes of data, the file's bytes, with the options of import;
// decode_error after its messages.
std::vector<uint8_t> imported_exp(const std::string& path, const std::vector<uint8_t>& data, const source_import& import) {
    expfont::import_options options;
    options.sources = {path};
    options.read.size = import.size;
    options.charset = import.charset;
    exp_font font;
    expfont::import_report report;
    std::vector<expfont::source_font> sources;
    // The bytes already read are passed along with the path, and the result stays in memory.
    if (!expfont::import_font(options, font, report, sources, &data)) {
        throw decode_error("'expfont import' macht daraus keinen EXP-Font (siehe oben)");
    }
    return exp_font_bytes(font);
}

decoded_file decode_checked_addon(const std::vector<uint8_t>& data, bool strict) {
    // Decoding comes first and in both modes: broken offsets throw even when strict is false,
    // since nothing could be shown then.
    decoded_file file = decode_addon(data);
    // A CRC stamped over a cut or lengthened file matches it: the header's sizes tell.
    const std::string differences = addon_file_differences(data.data(), data.size());
    if (strict && !differences.empty()) {
        throw decode_error("Addon-Datei: keine ganze Addon-Datei: " + differences + " (--force zeigt sie trotzdem)");
    }
    const addon_crc_check crc = check_addon_crc(data);
    if (strict && !crc.matches()) {
        char text[160];
        std::snprintf(text, sizeof text,
                      "Addon-Datei: die gespeicherte CRC 0x%08X passt nicht zum Inhalt (berechnet 0x%08X); die Datei ist "
                      "beschaedigt (--force zeigt sie trotzdem)",
                      crc.stored, crc.computed);
        throw decode_error(text);
    }
    return file;
}

}  // namespace

// For .addon, .bpk and .exp the name alone decides, so a wrong extension ends in that decoder's
// error and not in a second guess.
decoded_file decode_file(const std::string& path, const std::vector<uint8_t>& data, bool strict,
                         const source_import& import) {
    const exp_bytes_behind behind = strict ? exp_bytes_behind::refuse : exp_bytes_behind::ignore;
    if (has_extension(path, ".addon")) return decode_checked_addon(data, strict);
    if (has_extension(path, ".bpk")) return decode_bpk(data);
    if (has_extension(path, ".exp")) return decode_exp(data, behind);
    switch (flash_image_kind_of(path, data)) {
        case flash_file::addon: return decode_checked_addon(data, strict);
        case flash_file::boot_package: return decode_bpk(data);
        case flash_file::none: break;
    }
    // An unrecognised kind comes back empty and goes to decode_exp like a real EXP font, so that
    // its error is the one reported.
    const std::string kind = expfont::font_kind(expfont::byte_view(data));
    if (!kind.empty() && kind != "EXP") return decode_exp(imported_exp(path, data, import), behind);
    return decode_exp(data, behind);
}

flash_file flash_image_kind_of(const std::string& path, const std::vector<uint8_t>& data) {
    // The generated C sources hold the same image as the binary outputs made beside them: those are read.
    const std::string without_extension = path.substr(0, path.rfind('.'));
    if (has_extension(path, ".font")) {
        throw decode_error("eine C-Quelle von Glyphwerk; glyphview zeigt denselben Font aus der Addon-Datei '" +
                           without_extension + ".addon'");
    }
    if (has_extension(path, ".addon")) return flash_file::addon;
    if (has_extension(path, ".bpk")) return flash_file::boot_package;
    // Returning before the content tests keeps an EXP font whose length happens to equal a region
    // size from being taken for a boot package.
    if (has_extension(path, ".exp")) return flash_file::none;
    if (looks_like_addon(data)) return flash_file::addon;
    if (looks_like_bpk(data)) return flash_file::boot_package;
    // Tested after the content, unlike .font: a file named .c that holds a flash image is still
    // read as one.
    if (has_extension(path, ".c")) {
        throw decode_error("eine C-Quelle; glyphview zeigt ein Paket von Zeichenwandler aus seinem Boot-Paket '" +
                           without_extension + ".bpk'");
    }
    return flash_file::none;
}

}  // namespace glyphview
