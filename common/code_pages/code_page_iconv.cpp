// The code page maps through the C library's iconv.
#include <iconv.h>

#include <cerrno>
#include <cstring>

#include "code_page_maps.h"
#include "gl_sets.h"
#include "little_endian.h"

namespace {

enum class conversion { one, incomplete, invalid };

// Converts bytes (up to four) to one Unicode character; more than one counts as invalid.
// A lead byte of a two-byte code page is incomplete alone.
conversion convert(iconv_t cd, const char* bytes, size_t size, uint32_t& unicode) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char in[4];
    std::memcpy(in, bytes, size);
    char* in_at = in;
    size_t in_left = size;
    unsigned char out[16];
    char* out_at = reinterpret_cast<char*>(out);
    size_t out_left = sizeof out;
    const size_t r = iconv(cd, &in_at, &in_left, &out_at, &out_left);
    if (r == size_t(-1)) return errno == EINVAL ? conversion::incomplete : conversion::invalid;
    // A converter that waits for a combining mark after a letter (CP1255,
    // CP1258, TCVN5712-1) holds the letter back until it is flushed.
    if (iconv(cd, nullptr, nullptr, &out_at, &out_left) == size_t(-1)) return conversion::invalid;
    if (sizeof out - out_left != 4) return conversion::invalid;
    unicode = le32(out);
    return conversion::one;
}

// A 94 x 94 set: each GL code's character, read behind the set's prefix as its EUC code.
bool build_gl_set_maps(const gl_set& set, code_page::maps& m, std::string& error) {
    iconv_t cd = iconv_open("UCS-4LE", set.euc_page);
    if (cd == iconv_t(-1)) {
        error = "Zeichensatz '" + std::string(set.name) + "': " + set.euc_page + " fehlt: " + std::strerror(errno);
        return false;
    }
    m.two_byte = true;
    m.unicode.assign(65536, NO_CHARACTER);
    const size_t prefix = std::strlen(set.prefix);
    char bytes[4];
    std::memcpy(bytes, set.prefix, prefix);
    for (uint32_t hi = 0x21; hi <= 0x7E; ++hi) {
        for (uint32_t lo = 0x21; lo <= 0x7E; ++lo) {
            bytes[prefix] = char(hi | 0x80);
            bytes[prefix + 1] = char(lo | 0x80);
            uint32_t u = NO_CHARACTER;
            if (convert(cd, bytes, prefix + 2, u) == conversion::one) m.unicode[hi << 8 | lo] = u;
        }
    }
    iconv_close(cd);
    return true;
}

}  // namespace

bool build_code_page_maps(const std::string& name, code_page::maps& m, std::string& error) {
    if (const gl_set* set = gl_set_named(name)) return build_gl_set_maps(*set, m, error);
    // UCS-4LE is built into the C library: no conversion module to load for it.
    iconv_t cd = iconv_open("UCS-4LE", name.c_str());
    if (cd == iconv_t(-1)) {
        error = errno == EINVAL ? "Zeichensatz '" + name + "' ist unbekannt (die Namen nennt die Handbuchseite von expfont bei --charset)"
                                : "Zeichensatz '" + name + "': " + std::strerror(errno);
        return false;
    }
    uint32_t single[256];
    for (uint32_t b = 0; b < 256; ++b) {
        const char byte = char(b);
        single[b] = NO_CHARACTER;
        const conversion c = convert(cd, &byte, 1, single[b]);
        if (c == conversion::incomplete) m.two_byte = true;
    }
    if (!m.two_byte) {
        m.unicode.assign(single, single + 256);
    } else {
        // A byte that makes a character alone keeps it (CP932's half-width
        // katakana A1-DF among them); lead bytes from 0x80 give every pair
        // that makes one character.
        m.unicode.assign(65536, NO_CHARACTER);
        for (uint32_t b = 0; b < 0x100; ++b) m.unicode[b] = single[b];
        for (uint32_t hi = 0x80; hi < 0x100; ++hi) {
            for (uint32_t lo = 0x20; lo < 0x100; ++lo) {
                const char pair[2] = {char(hi), char(lo)};
                uint32_t u = NO_CHARACTER;
                if (convert(cd, pair, 2, u) == conversion::one) m.unicode[hi << 8 | lo] = u;
            }
        }
    }
    iconv_close(cd);
    return true;
}
