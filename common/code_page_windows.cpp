// The code page maps through the system's code-page functions, for the
// names iconv gives on Linux and for every code page of the system by its
// number (CPnnnn). Windows' own tables define a few codes that
// the C library's tables leave out (and a double-byte code page of Windows
// is a superset of the EUC one of the same name): those are left out here
// too, so that a name gives the same codes on both systems.
#include <windows.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>

#include "code_page_maps.h"

namespace {

enum class extra_codes {
    none,
    c1_controls,  // codes Windows maps to U+0080..U+009F where the C library has none (the 125x pages)
    euc_jp,       // EUC-JP: pairs of two bytes from 0xA1 to 0xFE, and 0x8E with one (half-width katakana)
    euc,          // EUC-KR: pairs of two bytes from 0xA1 to 0xFE only (Windows' page is a superset)
};
// Neither EUC page has the user-defined pairs Windows maps to private use.

struct known_page {
    const char* names;  // the names iconv accepts for it, upper case without '-' and '_', separated by spaces
    UINT windows;
    extra_codes extra;
};

const known_page PAGES[] = {
    {"ISO88591 LATIN1 L1 ISO885911987 CP819 IBM819", 28591, extra_codes::none},
    {"ISO88592 LATIN2 L2 ISO885921987", 28592, extra_codes::none},
    {"ISO88593 LATIN3 L3", 28593, extra_codes::none},
    {"ISO88594 LATIN4 L4", 28594, extra_codes::none},
    {"ISO88595 CYRILLIC", 28595, extra_codes::none},
    {"ISO88596 ARABIC", 28596, extra_codes::none},
    {"ISO88597 GREEK", 28597, extra_codes::none},
    {"ISO88598 HEBREW", 28598, extra_codes::none},
    {"ISO88599 LATIN5 L5", 28599, extra_codes::none},
    {"ISO885913 LATIN7 L7", 28603, extra_codes::none},
    {"ISO885915 LATIN9 LATIN0", 28605, extra_codes::none},
    {"CP437 IBM437 437", 437, extra_codes::none},
    {"CP850 IBM850 850", 850, extra_codes::none},
    {"CP852 IBM852 852", 852, extra_codes::none},
    {"CP855 IBM855 855", 855, extra_codes::none},
    {"CP857 IBM857 857", 857, extra_codes::none},
    {"CP860 IBM860 860", 860, extra_codes::none},
    {"CP861 IBM861 861", 861, extra_codes::none},
    {"CP862 IBM862 862", 862, extra_codes::none},
    {"CP863 IBM863 863", 863, extra_codes::none},
    {"CP865 IBM865 865", 865, extra_codes::none},
    {"CP866 IBM866 866", 866, extra_codes::none},
    {"CP874 WINDOWS874", 874, extra_codes::c1_controls},
    {"CP1250 WINDOWS1250", 1250, extra_codes::c1_controls},
    {"CP1251 WINDOWS1251", 1251, extra_codes::c1_controls},
    {"CP1252 WINDOWS1252", 1252, extra_codes::c1_controls},
    {"CP1253 WINDOWS1253", 1253, extra_codes::c1_controls},
    {"CP1254 WINDOWS1254", 1254, extra_codes::c1_controls},
    {"CP1255 WINDOWS1255", 1255, extra_codes::c1_controls},
    {"CP1256 WINDOWS1256", 1256, extra_codes::c1_controls},
    {"CP1257 WINDOWS1257", 1257, extra_codes::c1_controls},
    {"CP1258 WINDOWS1258", 1258, extra_codes::c1_controls},
    {"KOI8R", 20866, extra_codes::none},
    {"KOI8U", 21866, extra_codes::none},
    {"MACINTOSH MAC MACROMAN", 10000, extra_codes::none},
    {"EUCJP", 20932, extra_codes::euc_jp},
    {"EUCKR", 949, extra_codes::euc},
    {"CP932 SHIFTJIS SJIS MSKANJI WINDOWS31J", 932, extra_codes::none},
    {"CP936 GBK", 936, extra_codes::none},
    {"CP949 UHC", 949, extra_codes::none},
    {"CP950 BIG5", 950, extra_codes::none},
};

// The page a name gives: one of the table's names, else CPnnnn or
// WINDOWSnnnn for any code page the system has.
bool find_page(const std::string& name, known_page& found) {
    const std::string key = code_page_name_key(name);
    for (const known_page& p : PAGES) {
        const char* at = p.names;
        while (*at != '\0') {
            const char* end = std::strchr(at, ' ');
            const size_t n = end != nullptr ? size_t(end - at) : std::strlen(at);
            if (key.size() == n && key.compare(0, n, at, n) == 0) {
                found = p;
                return true;
            }
            at += n + (end != nullptr ? 1 : 0);
        }
    }
    for (const char* prefix : {"CP", "WINDOWS"}) {
        const size_t n = std::strlen(prefix);
        if (key.size() <= n || key.size() > n + 5 || key.compare(0, n, prefix) != 0) continue;
        if (key.find_first_not_of("0123456789", n) != std::string::npos) continue;
        found = {"", UINT(std::stoul(key.substr(n))), extra_codes::c1_controls};
        return true;
    }
    return false;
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

bool euc_byte(uint32_t b) { return b >= 0xA1 && b <= 0xFE; }

// Characters the C library's table has and Windows' lacks: the circled
// hangul ieung u (KS X 1001:2002).
struct added_code {
    UINT page;
    uint32_t code, unicode;
};
const added_code ADDED[] = {{949, 0xA2E8, 0x327E}};

}  // namespace

bool build_code_page_maps(const std::string& name, code_page::maps& m, std::string& error) {
    known_page page{};
    if (!find_page(name, page) || !IsValidCodePage(page.windows)) {
        error = "Zeichensatz '" + name + "' ist unbekannt (die Namen nennt die Handbuchseite von expfont bei --charset)";
        return false;
    }
    const bool euc = page.extra == extra_codes::euc || page.extra == extra_codes::euc_jp;
    CPINFO info{};
    m.two_byte = euc || (GetCPInfo(page.windows, &info) && info.MaxCharSize == 2);
    m.unicode.assign(m.two_byte ? 65536 : 256, NO_CHARACTER);
    // A byte that makes a character alone keeps it, also in a two-byte page
    // (CP932's half-width katakana A1-DF); the EUC pages have none from 0x80.
    for (uint32_t b = 0; b < (euc ? 0x80u : 0x100u); ++b) {
        if (m.two_byte && IsDBCSLeadByteEx(page.windows, BYTE(b))) continue;
        const char byte = char(b);
        uint32_t u = to_unicode(page.windows, &byte, 1);
        if (page.extra == extra_codes::c1_controls && b >= 0x80 && u >= 0x80 && u <= 0x9F) u = NO_CHARACTER;
        if (m.two_byte && u >= 0xE000 && u <= 0xF8FF) u = NO_CHARACTER;
        m.unicode[b] = u;
    }
    if (m.two_byte) {
        for (uint32_t hi = 0x80; hi < 0x100; ++hi) {
            const bool katakana = page.extra == extra_codes::euc_jp && hi == 0x8E;
            if (euc ? !(euc_byte(hi) || katakana) : !IsDBCSLeadByteEx(page.windows, BYTE(hi))) continue;
            for (uint32_t lo = 0x20; lo < 0x100; ++lo) {
                if (euc && !euc_byte(lo)) continue;
                const char pair[2] = {char(hi), char(lo)};
                const uint32_t u = to_unicode(page.windows, pair, 2);
                const bool private_use = u >= 0xE000 && u <= 0xF8FF;
                m.unicode[hi << 8 | lo] = private_use ? NO_CHARACTER : u;
            }
        }
    }
    for (const added_code& a : ADDED)
        if (a.page == page.windows) m.unicode[a.code] = a.unicode;
    return true;
}
