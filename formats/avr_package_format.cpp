/*
 * Turns the package's records into bytes and back, field by field at fixed offsets, so struct
 * padding never reaches the flash. Each writer has a reader that mirrors it, and a changed offset
 * or order must change in both. Writers rely on out having room for the whole record; readers go
 * through byte_reader with a field name. The boot package pair frames a region's image, and its
 * reader recognises the optional codes by comparing bytes.
 */
#include "avr_package_format.h"

#include "little_endian.h"

#include <cstring>

void write_avr_descr_head(const avr_descr_head& h, uint8_t out[FNT_DESCR_AVR_HEADER_SIZE]) {
    const uint8_t head[AVR_DESCR_NAME] = {h.height,     h.underline_start, h.underline_end,     h.width_code,
                                          h.first_code, h.last_code,       h.replacement_code};
    std::memcpy(out, head, sizeof head);
    std::memcpy(out + AVR_DESCR_NAME, h.name, AVR_DESCR_NAME_SIZE);
}

avr_descr_head read_avr_descr_head(const byte_reader& in) {
    const char* const field = "der Kopf eines Fonts";
    avr_descr_head h;
    // Pointers in the order write_avr_descr_head stores the fields, so byte i lands in its own
    // field.
    uint8_t* const head[AVR_DESCR_NAME] = {&h.height,     &h.underline_start, &h.underline_end,     &h.width_code,
                                           &h.first_code, &h.last_code,       &h.replacement_code};
    for (uint32_t i = 0; i < AVR_DESCR_NAME; ++i) *head[i] = uint8_t(in.u8(i, field));
    // All 16 bytes may be characters, so h.name need not end in a zero.
    std::memcpy(h.name, in.bytes(AVR_DESCR_NAME, AVR_DESCR_NAME_SIZE, field), AVR_DESCR_NAME_SIZE);
    return h;
}

void write_avr_glyph_entry(const avr_glyph_entry& e, uint8_t out[FNT_DESCR_ARR_AVR_bSIZE]) {
    // Each count must be at most 15: a top of 16 with a bottom of 0 gives 0x10, which reads back
    // as 0 and 1.
    out[0] = e.trim_byte();
    store_le16(out + 1, e.address);
}

avr_glyph_entry read_avr_glyph_entry(const byte_reader& in) {
    const char* const field = "ein Zeicheneintrag";
    avr_glyph_entry e;
    const uint32_t trim = in.u8(0, field);
    // A trim byte of 0x52 means 2 blank rows at the top and 5 at the bottom.
    e.trimmed_top = uint8_t(trim & 15);
    e.trimmed_bottom = uint8_t(trim >> 4);
    e.address = uint16_t(in.u16(1, field));
    return e;
}

std::vector<uint8_t> write_boot_package(const boot_framing& framing, const std::vector<uint8_t>& image) {
    std::vector<uint8_t> out;
    auto append = [&out](const uint8_t* bytes, size_t n) { out.insert(out.end(), bytes, bytes + n); };
    if (framing.start_code) append(BOOT_START_CODE, sizeof BOOT_START_CODE);
    if (framing.header_and_check) append(BOOT_HEADER, sizeof BOOT_HEADER);
    append(image.data(), image.size());
    // The check bytes go before the end code; read_boot_package counts back from the file's end by
    // this order.
    if (framing.header_and_check) append(BOOT_CHECK, sizeof BOOT_CHECK);
    if (framing.end_code) append(BOOT_END_CODE, sizeof BOOT_END_CODE);
    return out;
}

namespace {

bool has_at(const uint8_t* data, size_t size, size_t at, const uint8_t* bytes, size_t n) {
    // Testing at first keeps size - at from wrapping; a code cut off by the end counts as absent.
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
    // The end code must lie wholly behind the opening codes, which also keeps the subtraction from
    // wrapping.
    v.framing.end_code = size >= at + sizeof BOOT_END_CODE &&
                         has_at(data, size, size - sizeof BOOT_END_CODE, BOOT_END_CODE, sizeof BOOT_END_CODE);
    if (v.framing.end_code) tail += sizeof BOOT_END_CODE;
    if (v.framing.header_and_check) tail += sizeof BOOT_CHECK;
    v.image_at = at;
    // With every code there, a 121-byte file has at = 16 and tail = 5, leaving an image of 100
    // bytes. A file too short for its framing gives 0.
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

uint32_t read_avr_pointer(const byte_reader& in, bool wide) {
    return wide ? in.u32(0, "ein Zeiger") : in.u16(0, "ein Zeiger");
}

void write_avr_text_entry(const avr_text_entry& entry, bool wide, uint8_t* out) {
    write_avr_pointer(entry.address, wide, out);
    // The length sits right behind the pointer, at offset 4 when wide and 2 otherwise.
    store_le16(out + avr_pointer_size(wide), entry.length);
}

avr_text_entry read_avr_text_entry(const byte_reader& in, bool wide) {
    avr_text_entry entry;
    entry.address = read_avr_pointer(in, wide);
    entry.length = uint16_t(in.u16(avr_pointer_size(wide), "ein Texteintrag"));
    return entry;
}

void write_avr_package_header(const avr_package_header& header, uint8_t out[AVR_HEADER_SIZE]) {
    // The four words at 0, 4, 8 and 12 fill all 16 bytes of out.
    store_le32(out + FLASH_FONT_LIST_INDEX, header.font_list);
    store_le32(out + FLASH_TEXT_LIST_INDEX, header.text_list);
    store_le32(out + FLASH_ZKNR_INDEX, header.zk);
    store_le32(out + FLASH_FREE_INDEX, header.free_word);
}

avr_package_header read_avr_package_header(const byte_reader& in) {
    const char* const field = "der Kopf des Pakets";
    avr_package_header header;
    header.font_list = in.u32(FLASH_FONT_LIST_INDEX, field);
    header.text_list = in.u32(FLASH_TEXT_LIST_INDEX, field);
    header.zk = in.u32(FLASH_ZKNR_INDEX, field);
    header.free_word = in.u32(FLASH_FREE_INDEX, field);
    return header;
}
