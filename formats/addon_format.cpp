/*
 * Builds addon files from a header and an image, and reads and checks finished ones.
 * addon_file_parts lays out the header, the fill and the CRC without copying the image, and
 * addon_file_bytes then joins them around that same image. In the other direction
 * read_addon_header takes the fields apart, and addon_file_differences compares them with the
 * file's size, class and fill bytes. The stored CRC is not compared there; addon_crc computes the
 * value to hold against it.
 */
#include "addon_format.h"

#include "little_endian.h"
#include "word_crc.h"

#include <cstdio>
#include <cstring>

namespace {

// Appends exactly size bytes, so the fields behind it keep their fixed offsets. Longer text is
// cut, shorter text is filled with the digit '0', not with zero bytes: "12" in four bytes becomes
// "1200".
void put_text(std::vector<uint8_t>& out, const std::string& text, size_t size) {
    for (size_t i = 0; i < size; ++i) out.push_back(i < text.size() ? uint8_t(text[i]) : uint8_t('0'));
}

}  // namespace

namespace {

std::vector<uint8_t> header_bytes(addon_header h, uint32_t image_size) {
    // The sizes come from the names and the image, whatever the caller's header says; h is a copy,
    // so the caller's stays unchanged. They are set first because they are written ahead of the
    // names and bound the copies below.
    h.name_size_mater = uint8_t(h.name_mater.size());
    h.name_size_addon = uint8_t(h.name_addon.size());
    h.payload_size = image_size;
    std::vector<uint8_t> bytes;
    bytes.reserve(h.payload_at());
    // Only holds the place: addon_file_parts overwrites it once the rest of the file is known.
    put_le32(bytes, h.crc);
    put_text(bytes, h.date_mater, ADDON_DATE_SIZE);
    bytes.push_back(h.name_size_mater);
    put_le32(bytes, h.size_mater);
    put_text(bytes, h.date_addon, ADDON_DATE_SIZE);
    bytes.push_back(h.name_size_addon);
    put_le32(bytes, h.payload_size);
    put_le16(bytes, h.subsubclass);
    bytes.push_back(h.subclass);
    bytes.push_back(h.addon_class);
    bytes.insert(bytes.end(), h.name_mater.begin(), h.name_mater.begin() + h.name_size_mater);
    // The fill is not counted in the name's size field, so a reader has to work it out from that
    // size to find the next name.
    bytes.insert(bytes.end(), word_fill(h.name_size_mater), 0xFF);
    bytes.insert(bytes.end(), h.name_addon.begin(), h.name_addon.begin() + h.name_size_addon);
    bytes.insert(bytes.end(), word_fill(h.name_size_addon), 0xFF);
    return bytes;
}

}  // namespace

addon_parts addon_file_parts(const addon_header& header, const std::vector<uint8_t>& image) {
    addon_parts parts;
    parts.header = header_bytes(header, uint32_t(image.size()));
    parts.fill.assign(word_fill(uint32_t(image.size())), 0xFF);
    // The word CRC of everything behind the CRC field, piece by piece: the
    // header and the image with its fill are each whole words.
    uint32_t crc = word_crc::CRC_START_CM3;
    // Starts 4 bytes in, as the CRC field cannot cover itself. Each call carries on from the crc
    // of the one before, so the order must be that of the file.
    crc = word_crc::feed_words(crc, parts.header.data() + 4, (parts.header.size() - 4) / 4);
    const size_t whole = image.size() / 4 * 4;
    crc = word_crc::feed_words(crc, image.data(), whole / 4);
    if (!parts.fill.empty()) {
        // The last word straddles the image and the fill, two separate buffers, so it is put
        // together here. An image of 10 bytes has whole = 8: two words are fed above, then one of
        // 2 image bytes and 2 fill bytes.
        uint8_t last[4];
        std::memcpy(last, image.data() + whole, image.size() - whole);
        std::memcpy(last + (image.size() - whole), parts.fill.data(), parts.fill.size());
        crc = word_crc::feed_words(crc, last, 1);
    }
    parts.crc = crc;
    store_le32(parts.header.data() + ADDON_CRC_CM3, crc);
    return parts;
}

// The parts must have been made from this very image, since their CRC and fill length depend on
// it.
std::vector<uint8_t> addon_file_bytes(const addon_parts& parts, const std::vector<uint8_t>& image) {
    std::vector<uint8_t> file;
    file.reserve(parts.header.size() + image.size() + parts.fill.size());
    file.insert(file.end(), parts.header.begin(), parts.header.end());
    file.insert(file.end(), image.begin(), image.end());
    file.insert(file.end(), parts.fill.begin(), parts.fill.end());
    return file;
}

addon_header read_addon_header(const byte_reader& in) {
    addon_header h;
    h.crc = in.u32(ADDON_CRC_CM3, "die CRC");
    h.date_mater = in.chars(ADDON_DATE_FILE_MATER, ADDON_DATE_SIZE, "das Datum der Mater");
    h.name_size_mater = uint8_t(in.u8(ADDON_SIZE_FILENAME_MATER, "die Namenslaenge der Mater"));
    h.size_mater = in.u32(ADDON_SIZE_FILE_MATER, "die Groesse der Mater");
    h.date_addon = in.chars(ADDON_DATE_FILE_ADDON, ADDON_DATE_SIZE, "das Datum der Addon-Datei");
    h.name_size_addon = uint8_t(in.u8(ADDON_SIZE_FILENAME_ADDON, "die Namenslaenge der Addon-Datei"));
    h.payload_size = in.u32(ADDON_SIZE_PAYLOAD, "die Groesse der Nutzlast");
    h.subsubclass = uint16_t(in.u16(ADDON_SUBSUBCLASS, "die Sub-Sub-Klasse"));
    h.subclass = uint8_t(in.u8(ADDON_SUBCLASS, "die Sub-Klasse"));
    h.addon_class = uint8_t(in.u8(ADDON_CLASS, "die Klasse"));
    // The names come last because their place and length depend on size fields read above: the
    // second name starts behind the first and its fill.
    h.name_mater = in.chars(ADDON_FIXED_HEADER_SIZE, h.name_size_mater, "der Name der Mater");
    h.name_addon = in.chars(h.name_addon_at(), h.name_size_addon, "der Name der Addon-Datei");
    return h;
}

std::string addon_file_differences(const uint8_t* data, size_t size) {
    const std::string file_has = "die Datei hat " + std::to_string(size) + " Bytes";
    // Nothing else is reported for such a file, as its header fields would be partly missing.
    if (size < ADDON_FIXED_HEADER_SIZE) {
        return file_has + ", weniger als die " + std::to_string(ADDON_FIXED_HEADER_SIZE) + " Bytes des Addon-Kopfes";
    }
    // A damaged file is described as far as it goes: names past its end read as far as they are there.
    const addon_header h = read_addon_header(byte_reader(data, size, "Addon-Datei", past_end::reads_as_zero));
    std::vector<std::string> found;
    if (h.addon_class != FLASH_ADDON_CLASS_FONT) {
        char text[64];
        std::snprintf(text, sizeof text, "die Addon-Klasse ist 0x%02X, nicht 0x%02X (Font)", h.addon_class,
                      FLASH_ADDON_CLASS_FONT);
        found.push_back(text);
    }
    if (h.name_size_mater == 0 || h.name_size_addon == 0) found.push_back("ein Dateiname im Kopf ist leer");
    const uint64_t whole = h.file_size();
    if (size != whole) {
        found.push_back(file_has + ", ihr Kopf ergibt " + std::to_string(whole) + " (Kopf mit Namen " +
                        std::to_string(h.payload_at()) + ", Image " + std::to_string(h.payload_size) + ", Fuellung " +
                        std::to_string(word_fill(h.payload_size)) + ")" +
                        (size > whole ? "; " + std::to_string(size - whole) + " Bytes stehen hinter dem Ende" : ""));
    }
    // The fill behind each name and behind the image is 0xFF.
    const uint64_t image_end = uint64_t(h.payload_at()) + h.payload_size;
    // The offsets are added in 64 bits: a damaged header may give a payload size near 0xFFFFFFFF,
    // and a 32-bit sum would wrap round to the front of the file.
    const struct { uint64_t at; uint32_t count; } fills[] = {
        {ADDON_FIXED_HEADER_SIZE + uint64_t(h.name_size_mater), word_fill(h.name_size_mater)},
        {uint64_t(h.name_addon_at()) + h.name_size_addon, word_fill(h.name_size_addon)},
        {image_end, word_fill(h.payload_size)},
    };
    for (const auto& fill : fills) {
        // The offsets come from the header and may lie past the end, so size bounds the loop as
        // well. The first wrong byte ends the search in its fill, which keeps it to one message
        // per fill.
        for (uint64_t at = fill.at; at < fill.at + fill.count && at < size; ++at) {
            if (data[at] != 0xFF) {
                found.push_back("das Fuellbyte bei Offset " + std::to_string(at) + " ist nicht 0xFF");
                break;
            }
        }
    }
    // Stays empty when nothing differs, which is how a caller sees that the file fits its header.
    std::string text;
    for (const std::string& f : found) text += (text.empty() ? "" : "; ") + f;
    return text;
}

// Expects the whole file with the CRC field in front, which is left out as in addon_file_parts.
uint32_t addon_crc(const uint8_t* data, size_t size) { return word_crc::crc_after_first_word(data, size); }
