// A code page's mapping between its codes and Unicode, built once per run
// from the C library's iconv (on Windows from the table a Linux build wrote
// from its iconv): 256 single bytes, or for a double-byte code page (EUC-JP,
// EUC-KR, GB2312, BIG5, ...) every one- and two-byte code, with the high byte
// of a two-byte code as its EXP block.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

inline constexpr uint32_t NO_CHARACTER = 0xFFFFFFFF;

// The code page of an 8-bit font's codes when none is named: the programs' --charset default.
inline constexpr const char* DEFAULT_CODE_PAGE = "ISO-8859-1";

// Control codes (U+0000 to U+001F, U+007F to U+009F) are no characters: a
// font's pictures of them are never taken, and a text needs none for them.
inline bool is_unicode_control(uint32_t code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

// A code page's name as names are compared: upper case, without '-' and '_'
// ("iso-8859-1" and "ISO8859_1" are one name).
std::string code_page_name_key(const std::string& name);

class code_page {
public:
    // The code page iconv knows as name; false with iconv's message otherwise.
    bool open(const std::string& name, std::string& error);

    const std::string& name() const { return name_; }
    bool two_byte() const { return maps_->two_byte; }
    // Codes that have a character, ascending.
    const std::vector<uint32_t>& codes() const { return maps_->codes; }
    uint32_t to_unicode(uint32_t code) const;
    uint32_t from_unicode(uint32_t unicode) const;

    struct maps {
        bool two_byte = false;
        std::vector<uint32_t> unicode;  // by code; NO_CHARACTER where none
        std::vector<uint32_t> codes;
        std::unordered_map<uint32_t, uint32_t> code_of;
    };

private:
    std::string name_;
    std::shared_ptr<const maps> maps_ = std::make_shared<const maps>();
};

