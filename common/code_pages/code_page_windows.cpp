// The code pages on Windows: every name of the Linux build's iconv from the
// table that build wrote (code_page_table.h), so that a name gives the same
// codes on both systems; a CPnnnn page of the system that the table lacks
// through the system's code-page functions.
#include <windows.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>

#include "code_page_maps.h"
#include "code_page_table.h"

namespace {

// A code page the table lacks, by its Windows number: CPnnnn or WINDOWSnnnn; 0 for any other name.
UINT system_page_number(const std::string& name) {
    const std::string key = code_page_name_key(name);
    for (const char* prefix : {"CP", "WINDOWS"}) {
        const size_t n = std::strlen(prefix);
        if (key.size() <= n || key.size() > n + 5 || key.compare(0, n, prefix) != 0) continue;
        if (key.find_first_not_of("0123456789", n) != std::string::npos) continue;
        return UINT(std::stoul(key.substr(n)));
    }
    return 0;
}

// The one character bytes make, or NO_CHARACTER.
uint32_t to_unicode(UINT page, const char* bytes, int size) {
    wchar_t out[4];
    const int n = MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, bytes, size, out, 4);
    if (n == 1 && (out[0] < 0xD800 || out[0] > 0xDFFF)) return uint32_t(out[0]);
    if (n == 2 && out[0] >= 0xD800 && out[0] < 0xDC00 && out[1] >= 0xDC00 && out[1] <= 0xDFFF)
        return 0x10000 + ((uint32_t(out[0]) - 0xD800) << 10) + (uint32_t(out[1]) - 0xDC00);
    return NO_CHARACTER;
}

}  // namespace

bool build_code_page_maps(const std::string& name, code_page::maps& m, std::string& error) {
    // Every name of the Linux build's iconv: its table, so that both builds give the same codes.
    if (const code_page_table_page* page = code_page_table_find(name)) {
        code_page_table_maps(*page, m);
        return true;
    }
    const UINT page = system_page_number(name);
    if (page == 0 || !IsValidCodePage(page)) {
        error = "Zeichensatz '" + name + "' ist unbekannt (die Namen nennt die Handbuchseite von expfont bei --charset)";
        return false;
    }
    // A page of the system that iconv does not have: the system's own conversion, each byte and each pair of a
    // lead byte alone; private use and the C1 controls are no characters, as in the table's pages.
    CPINFO info{};
    m.two_byte = GetCPInfo(page, &info) && info.MaxCharSize == 2;
    m.unicode.assign(m.two_byte ? 65536 : 256, NO_CHARACTER);
    const auto character = [](uint32_t u) {
        return (u >= 0x80 && u <= 0x9F) || (u >= 0xE000 && u <= 0xF8FF) ? NO_CHARACTER : u;
    };
    for (uint32_t b = 0; b < 0x100; ++b) {
        if (m.two_byte && IsDBCSLeadByteEx(page, BYTE(b))) continue;
        const char byte = char(b);
        m.unicode[b] = b < 0x80 ? to_unicode(page, &byte, 1) : character(to_unicode(page, &byte, 1));
    }
    if (m.two_byte) {
        for (uint32_t hi = 0x80; hi < 0x100; ++hi) {
            if (!IsDBCSLeadByteEx(page, BYTE(hi))) continue;
            for (uint32_t lo = 0x20; lo < 0x100; ++lo) {
                const char pair[2] = {char(hi), char(lo)};
                m.unicode[hi << 8 | lo] = character(to_unicode(page, pair, 2));
            }
        }
    }
    return true;
}
