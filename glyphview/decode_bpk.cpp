/*
 * Reads a boot package in two stages. The first strips the framing, identifies the controller by
 * the image's length and collects the addresses of fonts, texts and ZK number, along one of two
 * paths depending on the controller's layout. The second follows those addresses and decodes what
 * lies there. The image is held under its flash addresses, so the addresses in the tables are used
 * as they stand. The lists end with a zero entry, and a missing end is either an error or bounded
 * by a fixed number of slots.
 */
#include <cstring>

#include "avr_one_region_layout.h"
#include "avr_controllers.h"
#include "avr_flash_image.h"
#include "avr_package_format.h"
#include "byte_reader.h"
#include "decode.h"

namespace glyphview {
namespace {

constexpr uint32_t DESCRIPTOR_SIZE = FNT_DESCR_AVR_SIZE;
constexpr uint32_t DESCRIPTOR_HEADER = FNT_DESCR_AVR_HEADER_SIZE;


// One font descriptor and its glyphs. high is the upper address bits of the
// glyph addresses (the ATmega128 keeps only their low 16 bits).
decoded_font decode_font(const flash_image& flash, uint32_t descriptor, uint32_t high) {
    const avr_descr_head head = read_avr_descr_head(flash.reader(descriptor, DESCRIPTOR_HEADER, "der Kopf eines Fonts"));
    decoded_font font;
    font.height = head.height;
    font.underline_start = head.underline_start;
    font.underline_end = head.underline_end;
    // The underline starts one row below the baseline's count of rows: the
    // baseline row itself (counted from 0 at the top) is two rows above it.
    font.baseline = font.underline_start - 2;
    const int width = head.width();
    // Each row starts on a new byte: a width of 12 takes 2 bytes, and column 9 is in the second
    // one, shifted down by 6.
    const int bytes_per_row = (width + 7) / 8;
    font.name = flash.text(descriptor + AVR_DESCR_NAME, AVR_DESCR_NAME_SIZE, "der Fontname");
    for (uint32_t code = 0; code < 256; ++code) {
        const avr_glyph_entry entry = read_avr_glyph_entry(
            flash.reader(descriptor + DESCRIPTOR_HEADER + FNT_DESCR_ARR_AVR_bSIZE * code, FNT_DESCR_ARR_AVR_bSIZE,
                        "ein Zeicheneintrag"));
        // With high 0x10000 and a stored 0x1234 the glyph lies at 0x11234; with high 0 the entry
        // is the whole address.
        const uint32_t address = high | entry.address;
        const int top = entry.trimmed_top, bottom = entry.trimmed_bottom;
        decoded_glyph g;
        g.code = code;
        g.width = width;
        g.height = font.height;
        g.dots.assign(size_t(width) * size_t(font.height), 0);
        const int rows = font.height - top - bottom;  // trimmed rows come back blank
        // A glyph trimmed to nothing stays blank and its address is not followed, so it need not
        // point anywhere.
        if (rows > 0 && bytes_per_row > 0) {
            const uint8_t* stored = flash.read(address, uint32_t(rows * bytes_per_row), "die Bytes eines Zeichens");
            for (int y = 0; y < rows; ++y)
                for (int x = 0; x < width; ++x)
                    g.dots[size_t((top + y) * width + x)] = (stored[y * bytes_per_row + x / 8] >> (7 - x % 8)) & 1;
        }
        font.glyphs.push_back(std::move(g));
    }
    return font;
}

// A text table from table on, up to its all-zero entry, which must come before end.
std::vector<avr_text_entry> read_text_table(const flash_image& flash, uint32_t table, uint32_t end, bool wide) {
    std::vector<avr_text_entry> texts;
    const uint32_t entry_size = avr_text_entry_size(wide);
    for (uint32_t at = table;; at += entry_size) {
        // Tested before the read, so that a table without an end gets this message and does not
        // run on into other data.
        if (at + entry_size > end) flash.fail("die Texttabelle hat kein Ende");
        const avr_text_entry entry = read_avr_text_entry(flash.reader(at, entry_size, "ein Texteintrag"), wide);
        // The address alone decides: a zero there ends the table whatever the length says.
        if (entry.address == 0) break;
        texts.push_back(entry);
    }
    return texts;
}

// Fills the directory for a controller whose tables lie at places fixed by its layout. The texts
// are read first because their number determines where the font of a single-font package would
// lie.
void read_one_region(package_directory& p) {
    const avr_controller& c = *p.controller;
    const flash_image& flash = p.flash;
    // Counts of 0 will do here, as only the places of the text table and the ZK pointer are taken
    // from the result.
    const one_region_tables tables = one_region_tables_of(c, 0, 0);
    const uint32_t text_table = tables.text_table;
    p.texts = read_text_table(flash, text_table, c.region_end, false);
    const uint32_t pointer = avr_pointer_size(false);
    // The pointer table has a fixed number of slots, so a full one needs no zero at its end.
    for (uint32_t at = c.region_start; at < c.region_start + pointer * AVR_FONT_POINTER_SLOTS; at += pointer) {
        const uint32_t d = read_avr_pointer(flash.reader(at, pointer, "die Font-Zeigertabelle"), false);
        if (d == 0) break;
        p.fonts.push_back(d);
    }
    p.zk = read_avr_pointer(flash.reader(tables.zk_pointer, pointer, "der ZK-Zeiger"), false);
    if (p.fonts.empty() && p.zk == 0) {
        // A single-font package has no pointer table and no ZK number: its
        // font follows the text table, with the character range 0 to 255.
        const uint32_t single = one_region_tables_of(c, 0, uint32_t(p.texts.size())).descriptors;
        // A text that starts at this very address shows that the place holds text bytes, which
        // must not be read as a descriptor.
        bool text_there = false;
        for (const avr_text_entry& t : p.texts) text_there = text_there || t.address == single;
        if (!text_there && single + DESCRIPTOR_SIZE <= c.region_end) {
            const avr_descr_head head =
                read_avr_descr_head(flash.reader(single, DESCRIPTOR_HEADER, "der Kopf eines Fonts"));
            // Nothing in the package announces this font, so the head has to look like one: a
            // height, the full range 0 to 255 and replacement code 0. Otherwise the package counts
            // as one without fonts.
            if (head.height != 0 && head.first_code == 0 && head.last_code == 255 && head.replacement_code == 0) {
                p.fonts.push_back(single);
            }
        }
    }
}

// Here a header at the region's start gives the addresses of both lists and of the ZK number, so
// nothing has to be inferred from counts.
void read_two_halves(package_directory& p) {
    const avr_controller& c = *p.controller;
    const flash_image& flash = p.flash;
    const avr_package_header header =
        read_avr_package_header(flash.reader(c.region_start, AVR_HEADER_SIZE, "der Kopf des Pakets"));
    p.font_list = header.font_list;
    p.text_list = header.text_list;
    p.zk = header.zk;
    const uint32_t pointer = avr_pointer_size(true);
    // The list states no length, so it runs to its zero pointer, and reaching the region's end
    // first is an error.
    for (uint32_t at = header.font_list;; at += pointer) {
        if (at + pointer > c.region_end) flash.fail("die Font-Liste hat kein Ende");
        const uint32_t d = read_avr_pointer(flash.reader(at, pointer, "die Font-Liste"), true);
        if (d == 0) break;
        p.fonts.push_back(d);
    }
    p.texts = read_text_table(flash, header.text_list, c.region_end, true);
}

}  // namespace

package_directory read_package_directory(const std::vector<uint8_t>& data) {
    const boot_package_view package = read_boot_package(data.data(), data.size());
    const size_t at = package.image_at, image_size = package.image_size;
    // The image does not name its controller; its exact length is the only sign, so the framing
    // has to be taken off before this lookup.
    const avr_controller* found = controller_by_region_size(image_size);
    if (found == nullptr) {
        std::string sizes;
        for (const avr_controller& c : AVR_CONTROLLERS)
            sizes += (sizes.empty() ? "" : ", ") + std::string(c.name) + ": " + std::to_string(c.region_size());
        throw decode_error("Boot-Paket: " + std::to_string(image_size) + " Bytes Image passen zu keinem Paketbereich (" +
                           sizes + ")");
    }
    // The header promised check bytes, so a file that ends with the image has been cut short.
    if (package.framing.header_and_check && !package.check_present) {
        throw decode_error("Boot-Paket: die Pruefbytes hinter dem Image fehlen");
    }
    // Only the image goes in, based at region_start, so that an address from the tables finds its
    // byte without conversion.
    package_directory p{found, flash_image(found->region_start, std::vector<uint8_t>(data.begin() + long(at),
                                                                                    data.begin() + long(at + image_size))),
                        {}, {}, 0, 0, 0};
    if (found->layout == package_layout::two_halves) {
        read_two_halves(p);
    } else {
        read_one_region(p);
    }
    return p;
}

decoded_file decode_bpk(const std::vector<uint8_t>& data) {
    const package_directory p = read_package_directory(data);
    const avr_controller& c = *p.controller;
    const bool two_halves = c.layout == package_layout::two_halves;
    decoded_file file;
    file.format = std::string("Boot-Paket ") + c.name;
    for (const avr_text_entry& entry : p.texts) {
        decoded_text text;
        // The size before the push is the index, so the first text is Text 0.
        text.name = "Text " + std::to_string(file.texts.size());
        const uint8_t* bytes = p.flash.read(entry.address, entry.length, "die Bytes eines Textes");
        text.bytes.assign(bytes, bytes + entry.length);
        file.texts.push_back(std::move(text));
    }
    for (const uint32_t d : p.fonts) {
        // The sum is formed in 64 bits, so that an address near the top of the 32-bit range cannot
        // wrap and pass.
        if (uint64_t(d) + DESCRIPTOR_SIZE > c.region_end) {
            p.flash.fail("ein Font-Descriptor liegt ausserhalb des Paketbereichs");
        }
        // The ATmega128's glyph entries keep only the low 16 bits of addresses within the descriptor's half.
        file.fonts.push_back(decode_font(p.flash, d, two_halves ? d & 0xFFFF0000u : 0));
    }
    // An address of 0 means there is no number; otherwise the text may run at most to the region's
    // end.
    if (p.zk != 0) file.zk_number = p.flash.text(p.zk, c.region_end - p.zk, "die ZK-Nummer");
    // Done once all fonts are in place, so that the number is the font's position in the list,
    // counted from 0 and including the named ones.
    for (size_t i = 0; i < file.fonts.size(); ++i) {
        if (file.fonts[i].name.empty()) file.fonts[i].name = "Font " + std::to_string(i);
    }
    return file;
}

}  // namespace glyphview
