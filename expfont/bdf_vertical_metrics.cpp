// A BDF font's vertical metrics, which an EXP font has no place for and
// FreeType's BDF driver does not read, taken out before FreeType reads it.
#include <string>
#include <string_view>

#include "readers.h"

namespace expfont {

namespace {

// Whether the line starts with the keyword as a whole word.
bool keyword_line(std::string_view line, std::string_view keyword) {
    // The comparison fails for a line shorter than the keyword, so the index behind it is read
    // only where it exists. The check of that character keeps "DWIDTH1" from passing as "DWIDTH".
    return line.substr(0, keyword.size()) == keyword &&
           (line.size() == keyword.size() || line[keyword.size()] == ' ' || line[keyword.size()] == '\r' ||
            line[keyword.size()] == '\t');
}

}  // namespace

// Copies the font line by line without its vertical metrics. True means that lines were taken out
// and horizontal is to be used. False means either nothing to take out or, with problem set, a
// character that has no horizontal width; horizontal may then be untouched or partly filled.
bool bdf_without_vertical_metrics(byte_view bdf, std::vector<uint8_t>& horizontal, std::string& problem) {
    const std::string_view text(reinterpret_cast<const char*>(bdf.data()), bdf.size());
    // A quick search spares most fonts the copy. It may hit a word inside another line; the loop
    // then takes nothing out and taken stays false.
    if (text.find("METRICSSET") == std::string_view::npos && text.find("\nDWIDTH1") == std::string_view::npos &&
        text.find("\nSWIDTH1") == std::string_view::npos && text.find("\nVVECTOR") == std::string_view::npos) {
        return false;
    }
    horizontal.clear();
    horizontal.reserve(text.size());
    bool vertical_only = false, in_char = false, has_dwidth = false, taken = false;
    std::string_view char_name;
    int line_number = 0, char_line = 0;
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        ++line_number;
        // Moved on before the tests, since the lines taken out leave through continue.
        at = end + 1;
        if (keyword_line(line, "METRICSSET")) {
            // METRICSSET 0: horizontal metrics only, 1: vertical only, 2: both.
            std::string_view value = line.substr(10);
            while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
            while (!value.empty() && (value.back() == ' ' || value.back() == '\r')) value.remove_suffix(1);
            // Blanks and a CR are trimmed by now, so "METRICSSET 1" with a CR line end counts too.
            vertical_only = value == "1";
            taken = true;
            continue;
        }
        if (keyword_line(line, "SWIDTH1") || keyword_line(line, "DWIDTH1") || keyword_line(line, "VVECTOR")) {
            taken = true;
            continue;
        }
        if (keyword_line(line, "STARTCHAR")) {
            in_char = true;
            has_dwidth = false;
            // STARTCHAR and a blank are 10 characters. The min covers a bare STARTCHAR of 9, where
            // substr(10) would throw.
            char_name = line.substr(std::min(line.size(), size_t(10)));
            char_line = line_number;
        } else if (in_char && keyword_line(line, "DWIDTH")) {
            has_dwidth = true;
        } else if (in_char && keyword_line(line, "BITMAP")) {
            in_char = false;
            // Decided at BITMAP, when the character's metric lines have been read; char_name and
            // char_line were kept from STARTCHAR for this message.
            if (vertical_only && !has_dwidth) {
                problem = "Zeile " + std::to_string(char_line) + ": das Zeichen '" + std::string(char_name) +
                          "' hat nur senkrechte Metriken (METRICSSET 1, kein DWIDTH); ein EXP-Font braucht die waagrechten";
                return false;
            }
        }
        horizontal.insert(horizontal.end(), line.begin(), line.end());
        // A last line without a line feed stays without one.
        if (end < text.size()) horizontal.push_back('\n');
    }
    return taken;
}

}  // namespace expfont
