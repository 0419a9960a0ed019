#include "addon_format.h"

#include "little_endian.h"
#include "word_crc.h"

namespace {

void put_text(std::vector<uint8_t>& out, const std::string& text, size_t size) {
    for (size_t i = 0; i < size; ++i) out.push_back(i < text.size() ? uint8_t(text[i]) : uint8_t('0'));
}

std::string text_at(const le_bytes& in, uint64_t at, uint32_t size) {
    std::string text;
    for (uint64_t i = at; i < at + size && i < in.size; ++i) text += char(in.data[i]);
    return text;
}

}  // namespace

std::vector<uint8_t> write_addon_file(const addon_header& given, const std::vector<uint8_t>& image) {
    addon_header h = given;
    h.name_size_mater = uint8_t(h.name_mater.size());
    h.name_size_addon = uint8_t(h.name_addon.size());
    h.payload_size = uint32_t(image.size());
    std::vector<uint8_t> file;
    file.reserve(size_t(h.file_size()));
    put_le32(file, h.crc);
    put_text(file, h.date_mater, ADDON_DATE_SIZE);
    file.push_back(h.name_size_mater);
    put_le32(file, h.size_mater);
    put_text(file, h.date_addon, ADDON_DATE_SIZE);
    file.push_back(h.name_size_addon);
    put_le32(file, h.payload_size);
    put_le16(file, h.subsubclass);
    file.push_back(h.subclass);
    file.push_back(h.addon_class);
    file.insert(file.end(), h.name_mater.begin(), h.name_mater.begin() + h.name_size_mater);
    file.insert(file.end(), addon_header::fill_to_word(h.name_size_mater), 0xFF);
    file.insert(file.end(), h.name_addon.begin(), h.name_addon.begin() + h.name_size_addon);
    file.insert(file.end(), addon_header::fill_to_word(h.name_size_addon), 0xFF);
    file.insert(file.end(), image.begin(), image.end());
    file.insert(file.end(), addon_header::fill_to_word(h.payload_size), 0xFF);
    return file;
}

addon_header read_addon_header(const uint8_t* data, size_t size) {
    const le_bytes in{data, size};
    addon_header h;
    h.crc = in.u32(ADDON_CRC_CM3);
    h.date_mater = text_at(in, ADDON_DATE_FILE_MATER, ADDON_DATE_SIZE);
    h.name_size_mater = in.u8(ADDON_SIZE_FILENAME_MATER);
    h.size_mater = in.u32(ADDON_SIZE_FILE_MATER);
    h.date_addon = text_at(in, ADDON_DATE_FILE_ADDON, ADDON_DATE_SIZE);
    h.name_size_addon = in.u8(ADDON_SIZE_FILENAME_ADDON);
    h.payload_size = in.u32(ADDON_SIZE_PAYLOAD);
    h.subsubclass = uint16_t(in.u16(ADDON_SUBSUBCLASS));
    h.subclass = in.u8(ADDON_SUBCLASS);
    h.addon_class = in.u8(ADDON_CLASS);
    h.name_mater = text_at(in, ADDON_FIXED_HEADER_SIZE, h.name_size_mater);
    h.name_addon = text_at(in, h.name_addon_at(), h.name_size_addon);
    return h;
}

uint32_t addon_crc(const uint8_t* data, size_t size) { return word_crc::crc_after_first_word(data, size); }

uint32_t stamp_addon_crc(std::vector<uint8_t>& file) {
    const uint32_t crc = addon_crc(file.data(), file.size());
    for (size_t i = 0; i < 4 && i < file.size(); ++i) file[i] = uint8_t(crc >> (8 * i));
    return crc;
}
