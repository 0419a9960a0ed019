#include "encoding_names.h"

#include <cctype>
#include <cstring>

namespace {

// Names compared without case and without anything but letters and digits ("IBM-CP437" is "ibmcp437").
std::string name_key(const std::string& name) {
    std::string key;
    for (char c : name)
        if (std::isalnum(static_cast<unsigned char>(c))) key += char(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

struct known_name {
    const char* key;
    const char* page;
};

const known_name NAMES[] = {
    // yaff's (the bitmap-font tools') names.
    {"latin1", "ISO-8859-1"},   {"latin2", "ISO-8859-2"},   {"latin3", "ISO-8859-3"},
    {"latin4", "ISO-8859-4"},   {"latin5", "ISO-8859-9"},   {"latin6", "ISO-8859-10"},
    {"latin7", "ISO-8859-13"},  {"latin8", "ISO-8859-14"},  {"latin9", "ISO-8859-15"},
    {"latin10", "ISO-8859-16"}, {"macroman", "MACINTOSH"},  {"mac", "MACINTOSH"},
    {"macintosh", "MACINTOSH"}, {"maccyrillic", "MAC-CYRILLIC"}, {"macukrainian", "MAC-UK"},
    {"maccentraleurope", "MAC-CENTRALEUROPE"}, {"macgreek", "MAC-GREEK"}, {"macturkish", "MAC-TURKISH"},
    {"maciceland", "MAC-IS"},   {"ascii", "ASCII"},         {"usascii", "ASCII"},
    {"koi8r", "KOI8-R"},        {"koi8u", "KOI8-U"},        {"koi8ru", "KOI8-RU"},
    {"shiftjis", "SHIFT_JIS"},
    // X11's registries and encodings, as XLFD names and fontconfig reads them.
    {"iso6461991irv", "ASCII"}, {"ascii0", "ASCII"},        {"ansix341968", "ASCII"},
    {"paratypept154", "PT154"}, {"pt154", "PT154"},         {"ukrainianruscii", "RUSCII"},
    {"bulgarianmik", "MIK"},    {"viscii111", "VISCII"},    {"viscii11", "VISCII"},     {"viscii", "VISCII"},
    {"gost1976874", "GOST_19768-74"}, {"gost19768741", "GOST_19768-74"},
    {"tis62025290", "TIS-620"}, {"tis6200", "TIS-620"},     {"tis620", "TIS-620"},
    {"mulelao1", "MULELAO-1"},  {"armscii8", "ARMSCII-8"},
    {"georgianps", "GEORGIAN-PS"}, {"georgianacademy", "GEORGIAN-ACADEMY"},
    // Big5 fonts of X11 hold the Big5 codes themselves (the GB2312, JIS X 0208, KS C 5601 and CNS 11643 ones
    // hold the sets' GL codes: gl_set_of_registry).
    {"big5et0", "BIG5"},        {"big50", "BIG5"},
};

}  // namespace

std::string code_page_of_encoding(const std::string& encoding) {
    const std::string key = name_key(encoding);
    for (const known_name& n : NAMES)
        if (key == n.key) return n.page;
    // Windows' ANSI page of any version is CP1252.
    if (key.rfind("windowsansi", 0) == 0) return "CP1252";
    const auto number_after = [&key](const char* prefix, std::string& digits) {
        const size_t n = std::strlen(prefix);
        if (key.size() <= n || key.compare(0, n, prefix) != 0) return false;
        digits = key.substr(n);
        return digits.find_first_not_of("0123456789") == std::string::npos;
    };
    std::string digits;
    if (number_after("iso8859", digits)) return "ISO-8859-" + digits;
    // A vendor's numbered page: "ibm-437", "oem-437", "cp437", "IBM-CP437" and "Microsoft-CP1251" of X11.
    for (const char* prefix : {"ibmcp", "microsoftcp", "mscp", "ibm", "oem", "cp", "dos", "msdos", "windows", "win", "ms"})
        if (number_after(prefix, digits)) return "CP" + digits;
    return encoding;
}

bool encoding_is_unicode(const std::string& encoding) {
    const std::string key = name_key(encoding);
    for (const char* unicode : {"unicode", "ucs", "ucs2", "ucs4", "utf8", "utf16", "utf32", "iso10646", "iso106461"})
        if (key == unicode) return true;
    return false;
}

std::string code_page_of_registry(const std::string& registry, const std::string& encoding) {
    return code_page_of_encoding(registry + "-" + encoding);
}

std::string gl_set_of_registry(const std::string& registry, const std::string& encoding) {
    // The registry names the set and its year ("jisx02081983"), the encoding the plane ("0" for a set of one).
    struct registry_set {
        const char* registry;
        const char* encoding;
        const char* set;
    };
    static const registry_set SETS[] = {
        {"jisx0208", "0", "JIS_X0208-GL"},     {"jisx0212", "0", "JIS_X0212-GL"},
        {"jisx0213", "1", "JIS_X0213-1-GL"},   {"jisx0213", "2", "JIS_X0213-2-GL"},
        {"ksc5601", "0", "KS_C_5601-GL"},      {"gb2312", "0", "GB_2312-GL"},
        {"cns11643", "1", "CNS_11643-1-GL"},   {"cns11643", "2", "CNS_11643-2-GL"},
        {"cns11643", "3", "CNS_11643-3-GL"},   {"cns11643", "4", "CNS_11643-4-GL"},
        {"cns11643", "5", "CNS_11643-5-GL"},   {"cns11643", "6", "CNS_11643-6-GL"},
        {"cns11643", "7", "CNS_11643-7-GL"},
    };
    const std::string reg = name_key(registry), enc = name_key(encoding);
    for (const registry_set& s : SETS)
        if (reg.rfind(s.registry, 0) == 0 && enc == s.encoding) return s.set;
    return "";
}
