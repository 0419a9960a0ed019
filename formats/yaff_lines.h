// yaff text as lines: what the yaff reader parses and what tells yaff from the other kinds of font.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct yaff_line {
    int number = 0;
    std::string text;  // without its line end
    bool blank() const { return text.find_first_not_of(" \t") == std::string::npos; }
    bool indented() const { return !text.empty() && (text[0] == ' ' || text[0] == '\t'); }
    size_t indent() const { return text.find_first_not_of(" \t"); }
};

// Where the text begins: behind a UTF-8 byte order mark, if there is one.
inline size_t yaff_text_start(const uint8_t* data, size_t size) {
    return size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF ? 3 : 0;
}

// The line from at to its end ("\n", "\r\n" or "\r"); at moves behind the end.
inline std::string yaff_next_line(const uint8_t* data, size_t size, size_t& at) {
    size_t end = at;
    while (end < size && data[end] != '\n' && data[end] != '\r') ++end;
    std::string line(reinterpret_cast<const char*>(data) + at, end - at);
    if (end < size && data[end] == '\r' && end + 1 < size && data[end + 1] == '\n') ++end;
    at = end + 1;
    return line;
}
