// Codes of an exported BDF font that an editor saved again without them.
#include <algorithm>
#include <string>
#include <string_view>

#include "readers.h"

namespace expfont {

namespace {

// The code a character name of the export carries: "exp" or "uni" and four to
// six hex digits ("exp0041", "uni00C4"); -1 for any other name.
long code_of_name(std::string_view name) {
    if (name.size() < 7 || name.size() > 9 || (name.substr(0, 3) != "exp" && name.substr(0, 3) != "uni")) return -1;
    long code = 0;
    for (const char c : name.substr(3)) {
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (digit < 0) return -1;
        code = code * 16 + digit;
    }
    return code;
}

// The line's value behind its keyword and a blank, without trailing blanks
// and CR; false when the line has another keyword.
bool value_of(std::string_view line, std::string_view keyword, std::string_view& value) {
    if (line.substr(0, keyword.size()) != keyword || line.size() <= keyword.size() || line[keyword.size()] != ' ')
        return false;
    value = line.substr(keyword.size() + 1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\r')) value.remove_suffix(1);
    return true;
}

}  // namespace

bool restore_bdf_encodings(byte_view bdf, std::vector<uint8_t>& restored) {
    const std::string_view text(reinterpret_cast<const char*>(bdf.data()), bdf.size());
    const size_t chars = text.find("\nCHARS ");
    if (chars == std::string_view::npos || text.substr(0, chars).find("\n_EXP_BLOCKS ") == std::string_view::npos ||
        text.find("\nENCODING -1", chars) == std::string_view::npos) {
        return false;
    }
    restored.assign(text.begin(), text.begin() + long(chars) + 1);
    long named = -1;
    for (size_t at = chars + 1; at < text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        std::string_view value;
        std::string replaced;
        if (value_of(line, "STARTCHAR", value)) {
            named = code_of_name(value);
        } else if (value_of(line, "ENCODING", value) && value == "-1" && named >= 0) {
            replaced = "ENCODING " + std::to_string(named) + (line.back() == '\r' ? "\r" : "");
        }
        const std::string_view out = replaced.empty() ? line : std::string_view(replaced);
        restored.insert(restored.end(), out.begin(), out.end());
        if (end < text.size()) restored.push_back('\n');
        at = end + 1;
    }
    return true;
}

}  // namespace expfont
