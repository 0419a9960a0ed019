/*
 * Collects the header fields of an add-on file and has addon_file_parts join them with the image.
 * The time and the UTC flag set by addon_write_time belong together: both travel in addon_source,
 * and addon_date_text needs the flag to format the time as intended.
 */
#include "addon_file.h"

#include <cstdio>
#include <cstdlib>

#include "tools_glyphwerk.h"

namespace glyphwerk {

std::string addon_date_text(std::time_t t, bool utc) {
    const std::tm* parts = utc ? std::gmtime(&t) : std::localtime(&t);
    char text[64] = {0};
    // A time that cannot be broken down, or text that does not fit, gives a field of zeros in full
    // width.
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
    // At most 18 digits always fit a long long, so std::stoll below cannot throw. On refusal when
    // and utc stay unchanged.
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

addon_parts build_addon_file(const addon_source& source, const std::vector<uint8_t>& image) {
    addon_header header;
    // The EXP date is always UTC; only the add-on date follows the flag.
    header.date_mater = addon_date_text(source.dateFileMater, true);
    header.size_mater = source.wSizeFileMater;
    header.date_addon = addon_date_text(source.dateFileAddOn, source.dateFileAddOnUtc);
    header.name_mater = source.fileNameMater;
    header.name_addon = source.fileNameAddOn;
    addon_parts parts = addon_file_parts(header, image);
    console_print(console_line::result, "     addon header.size          = %7d\n", int(parts.header.size()));
    console_print(console_line::result, "     addon.size                 = %7d byte.\n",
                  int(parts.header.size() + image.size() + parts.fill.size()));
    return parts;
}

}  // namespace glyphwerk
