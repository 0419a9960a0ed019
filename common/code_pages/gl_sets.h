// The 94 x 94 character sets of X11's CJK fonts (JIS X 0208, 0212 and 0213, KS C 5601, GB 2312, CNS 11643),
// whose codes are the sets' GL codes, 0x2121 to 0x7E7E. Each is read as a two-byte code page of its own:
// GL code c is the character that the EUC code page holding the set gives for the set's prefix (its single
// shift, for the sets behind one) and the EUC code c + 0x8080. The names are code page names like any
// other (--source-charset JIS_X0212-GL), on Linux through iconv and on Windows through the table the build
// writes from it.
#pragma once

#include <string>

struct gl_set {
    const char* name;
    const char* euc_page;  // iconv's name of the EUC code page that holds the set
    const char* prefix;    // the bytes before the EUC code: none, or the set's single shift
};

inline constexpr gl_set GL_SETS[] = {
    {"JIS_X0208-GL", "EUC-JP", ""},
    {"JIS_X0212-GL", "EUC-JP", "\x8F"},
    {"JIS_X0213-1-GL", "EUC-JISX0213", ""},
    {"JIS_X0213-2-GL", "EUC-JISX0213", "\x8F"},
    {"KS_C_5601-GL", "EUC-KR", ""},
    {"GB_2312-GL", "EUC-CN", ""},
    {"CNS_11643-1-GL", "EUC-TW", ""},
    {"CNS_11643-2-GL", "EUC-TW", "\x8E\xA2"},
    {"CNS_11643-3-GL", "EUC-TW", "\x8E\xA3"},
    {"CNS_11643-4-GL", "EUC-TW", "\x8E\xA4"},
    {"CNS_11643-5-GL", "EUC-TW", "\x8E\xA5"},
    {"CNS_11643-6-GL", "EUC-TW", "\x8E\xA6"},
    {"CNS_11643-7-GL", "EUC-TW", "\x8E\xA7"},
};

// The set a code page name names (compared as code page names are: without case, '-' and '_'), or nullptr.
const gl_set* gl_set_named(const std::string& name);
