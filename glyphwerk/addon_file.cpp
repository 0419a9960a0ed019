#include "addon_file.h"

#include <cstdio>
#include <cstdlib>

#include "tools_glyphwerk.h"
#include "word_crc.h"

namespace glyphwerk {
namespace {

void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

void put_text(std::vector<uint8_t>& out, const std::string& text) {
    out.insert(out.end(), text.begin(), text.end());
}

}  // namespace

std::string addon_date_text(std::time_t t, bool utc) {
    const std::tm* parts = utc ? std::gmtime(&t) : std::localtime(&t);
    char text[64] = {0};
    if (parts == nullptr || std::strftime(text, sizeof text, "%Y%m%d%H%M%S0", parts) == 0) {
        return std::string(ADDON_DATE_SIZE, '0');
    }
    std::string date(text);
    date.resize(ADDON_DATE_SIZE, '0');
    return date;
}

bool addon_write_time(std::time_t& when, bool& utc, std::string& bad_value) {
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    if (epoch == nullptr) {
        when = std::time(nullptr);
        utc = false;
        return true;
    }
    const std::string text(epoch);
    bool digits = !text.empty() && text.size() <= 18;
    for (char c : text) digits = digits && c >= '0' && c <= '9';
    if (!digits) {
        bad_value = text;
        return false;
    }
    when = std::time_t(std::stoll(text));
    utc = true;
    return true;
}

std::vector<uint8_t> build_addon_file(const addon_source& source, const std::vector<uint8_t>& image) {
    const uint32_t L1 = uint32_t(source.fileNameMater.size()), L2 = uint32_t(source.fileNameAddOn.size());
    const uint32_t S = uint32_t(image.size());
    std::vector<uint8_t> file;
    file.reserve(ADDON_FIXED_HEADER_SIZE + L1 + L2 + 8 + S + 4);

    put32(file, 0xFFFFFFFF);
    put_text(file, addon_date_text(source.dateFileMater, true));
    file.push_back(uint8_t(L1));
    put32(file, source.wSizeFileMater);
    put_text(file, addon_date_text(source.dateFileAddOn, source.dateFileAddOnUtc));
    file.push_back(uint8_t(L2));
    put32(file, S);
    const uint8_t id[4] = {0, 0, 0, FLASH_ADDON_CLASS_FONT};  // sub-subclass (2), subclass, class
    file.insert(file.end(), id, id + 4);

    put_text(file, source.fileNameMater);
    file.insert(file.end(), getWordAlignSpare(L1), 0xFF);
    put_text(file, source.fileNameAddOn);
    file.insert(file.end(), getWordAlignSpare(L2), 0xFF);
    std::printf("     addon header.size          = %7d\n", int(file.size()));

    file.insert(file.end(), image.begin(), image.end());
    file.insert(file.end(), getWordAlignSpare(S), 0xFF);
    std::printf("     addon.size                 = %7d byte.\n", int(file.size()));
    return file;
}

uint32_t addon_crc(const std::vector<uint8_t>& file) { return word_crc::crc_after_first_word(file.data(), file.size()); }

uint32_t stamp_addon_crc(std::vector<uint8_t>& file) {
    const uint32_t crc = addon_crc(file);
    for (int i = 0; i < 4 && size_t(i) < file.size(); ++i) file[size_t(i)] = uint8_t(crc >> (8 * i));
    return crc;
}

}  // namespace glyphwerk
