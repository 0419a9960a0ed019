/*
 * Converts the package's tables between structs and little-endian bytes, and puts a boot package
 * file together or takes it apart. Each table writer has a reader that uses the same offsets, so a
 * layout change has to be made in both. These functions take bare pointers and check no length:
 * the caller provides the whole entry. Where an address can have two sizes, `wide` picks one, and
 * writer and reader must be given the same value. read_boot_package, by contrast, is told the size
 * and tests it before it compares a code.
 */
#include "avr_package_format.h"

#include "little_endian.h"

#include <cstring>

void write_avr_descr_head(const avr_descr_head& h, uint8_t out[FNT_DESCR_AVR_HEADER_SIZE]) {
    // The order here is the byte order the reader indexes; the seven values fill the array, so the
    // name follows at offset 7.
    const uint8_t head[AVR_DESCR_NAME] = {h.height,     h.underline_start, h.underline_end,     h.width_code,
                                          h.first_code, h.last_code,       h.replacement_code};
    std::memcpy(out, head, sizeof head);
    std::memcpy(out + AVR_DESCR_NAME, h.name, AVR_DESCR_NAME_SIZE);
}

avr_descr_head read_avr_descr_head(const uint8_t bytes[FNT_DESCR_AVR_HEADER_SIZE]) {
    avr_descr_head h;
    h.height = bytes[0];
    h.underline_start = bytes[1];
    h.underline_end = bytes[2];
    h.width_code = bytes[3];
    h.first_code = bytes[4];
    h.last_code = bytes[5];
    h.replacement_code = bytes[6];
    // All 16 bytes are taken, so a name that fills the field has no terminating zero.
    std::memcpy(h.name, bytes + AVR_DESCR_NAME, AVR_DESCR_NAME_SIZE);
    return h;
}

void write_avr_glyph_entry(const avr_glyph_entry& e, uint8_t out[FNT_DESCR_ARR_AVR_bSIZE]) {
    // Each count must stay within 0 to 15 to fit its nibble: top 3 and bottom 5 give 0x53, which
    // the reader splits into 3 and 5 again.
    out[0] = e.trim_byte();
    store_le16(out + 1, e.address);
}

avr_glyph_entry read_avr_glyph_entry(const uint8_t bytes[FNT_DESCR_ARR_AVR_bSIZE]) {
    avr_glyph_entry e;
    e.trimmed_top = bytes[0] & 15;
    e.trimmed_bottom = bytes[0] >> 4;
    e.address = uint16_t(le16(bytes + 1));
    return e;
}

std::vector<uint8_t> write_boot_package(const boot_framing& framing, const std::vector<uint8_t>& image) {
    std::vector<uint8_t> out;
    auto append = [&out](const uint8_t* bytes, size_t n) { out.insert(out.end(), bytes, bytes + n); };
    if (framing.start_code) append(BOOT_START_CODE, sizeof BOOT_START_CODE);
    // One flag governs both the header and the check bytes. With all three flags set the file is
    // 10 + 6 + 2 + 3 = 21 bytes longer than its image.
    if (framing.header_and_check) append(BOOT_HEADER, sizeof BOOT_HEADER);
    append(image.data(), image.size());
    if (framing.header_and_check) append(BOOT_CHECK, sizeof BOOT_CHECK);
    if (framing.end_code) append(BOOT_END_CODE, sizeof BOOT_END_CODE);
    return out;
}

namespace {

bool has_at(const uint8_t* data, size_t size, size_t at, const uint8_t* bytes, size_t n) {
    // Testing `at` first keeps size - at from wrapping, and memcmp within the data.
    return at <= size && n <= size - at && std::memcmp(data + at, bytes, n) == 0;
}

}  // namespace

boot_package_view read_boot_package(const uint8_t* data, size_t size) {
    boot_package_view v;
    size_t at = 0;
    v.framing.start_code = has_at(data, size, at, BOOT_START_CODE, sizeof BOOT_START_CODE);
    if (v.framing.start_code) at += sizeof BOOT_START_CODE;
    v.framing.header_and_check = has_at(data, size, at, BOOT_HEADER, sizeof BOOT_HEADER);
    if (v.framing.header_and_check) at += sizeof BOOT_HEADER;
    size_t tail = 0;
    // The end code has to lie behind the codes already found; the same test keeps the subtraction
    // from wrapping in a short file.
    v.framing.end_code = size >= at + sizeof BOOT_END_CODE &&
                         has_at(data, size, size - sizeof BOOT_END_CODE, BOOT_END_CODE, sizeof BOOT_END_CODE);
    if (v.framing.end_code) tail += sizeof BOOT_END_CODE;
    // The check bytes' room is taken off the image whenever the header was found, whatever stands
    // there; check_present tells the difference. A 108-byte file with header and check only gives
    // at 6, tail 2 and a 100-byte image.
    if (v.framing.header_and_check) tail += sizeof BOOT_CHECK;
    v.image_at = at;
    v.image_size = size >= at + tail ? size - at - tail : 0;
    v.check_present = v.framing.header_and_check && has_at(data, size, at + v.image_size, BOOT_CHECK, sizeof BOOT_CHECK);
    return v;
}

void write_avr_pointer(uint32_t address, bool wide, uint8_t* out) {
    if (wide) {
        store_le32(out, address);
    } else {
        store_le16(out, address);
    }
}

uint32_t read_avr_pointer(const uint8_t* bytes, bool wide) { return wide ? le32(bytes) : le16(bytes); }

void write_avr_text_entry(const avr_text_entry& entry, bool wide, uint8_t* out) {
    write_avr_pointer(entry.address, wide, out);
    // The length follows the address directly, at offset 2 or, when wide, 4.
    store_le16(out + avr_pointer_size(wide), entry.length);
}

avr_text_entry read_avr_text_entry(const uint8_t* bytes, bool wide) {
    avr_text_entry entry;
    entry.address = read_avr_pointer(bytes, wide);
    entry.length = uint16_t(le16(bytes + avr_pointer_size(wide)));
    return entry;
}

void write_avr_package_header(const avr_package_header& header, uint8_t out[AVR_HEADER_SIZE]) {
    store_le32(out + FLASH_FONT_LIST_INDEX, header.font_list);
    store_le32(out + FLASH_TEXT_LIST_INDEX, header.text_list);
    store_le32(out + FLASH_ZKNR_INDEX, header.zk);
    store_le32(out + FLASH_FREE_INDEX, header.free_word);
}

avr_package_header read_avr_package_header(const uint8_t bytes[AVR_HEADER_SIZE]) {
    avr_package_header header;
    header.font_list = le32(bytes + FLASH_FONT_LIST_INDEX);
    header.text_list = le32(bytes + FLASH_TEXT_LIST_INDEX);
    header.zk = le32(bytes + FLASH_ZKNR_INDEX);
    header.free_word = le32(bytes + FLASH_FREE_INDEX);
    return header;
}
