/*
 * Builds tables between the codes of a character set and Unicode by running each candidate byte or
 * byte pair through iconv once, when the page is opened. The outcome of the single bytes decides
 * whether the page has one-byte or two-byte codes. Later lookups in both directions read only
 * these tables.
 */
#include "code_page.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <map>

namespace expfont {

namespace {

enum class conversion { one, incomplete, invalid };

// Converts bytes to one Unicode character; more than one counts as invalid.
conversion convert(iconv_t cd, const char* bytes, size_t size, uint32_t& unicode) {
    // Resets the shift state, because one descriptor serves all probes and an earlier one must not
    // affect the next.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char in[2];
    std::memcpy(in, bytes, size);
    char* in_at = in;
    size_t in_left = size;
    unsigned char out[16];
    char* out_at = reinterpret_cast<char*>(out);
    size_t out_left = sizeof out;
    const size_t r = iconv(cd, &in_at, &in_left, &out_at, &out_left);
    // EINVAL means the input stops inside a character, which is how a lead byte shows itself.
    if (r == size_t(-1)) return errno == EINVAL ? conversion::incomplete : conversion::invalid;
    // One character is exactly 4 bytes in UCS-4LE; a pair that is really two single characters
    // gives 8 and is refused.
    if (sizeof out - out_left != 4) return conversion::invalid;
    unicode = uint32_t(out[0]) | uint32_t(out[1]) << 8 | uint32_t(out[2]) << 16 | uint32_t(out[3]) << 24;
    return conversion::one;
}

}  // namespace

bool code_page::open(const std::string& name, std::string& error) {
    // UCS-4LE is built into the C library: no conversion module to load for it.
    iconv_t cd = iconv_open("UCS-4LE", name.c_str());
    if (cd == iconv_t(-1)) {
        error = "Zeichensatz '" + name + "': " + std::strerror(errno);
        return false;
    }
    // Members change only from here on, so a failed open keeps the previous page.
    name_ = name;
    two_byte_ = false;
    uint32_t single[256];
    for (uint32_t b = 0; b < 256; ++b) {
        const char byte = char(b);
        single[b] = NO_CHARACTER;
        const conversion c = convert(cd, &byte, 1, single[b]);
        if (c == conversion::incomplete) two_byte_ = true;
    }
    if (!two_byte_) {
        unicode_.assign(single, single + 256);
    } else {
        // Lead bytes from 0x80: every pair that makes one character.
        unicode_.assign(65536, NO_CHARACTER);
        for (uint32_t b = 0; b < 0x80; ++b) unicode_[b] = single[b];
        for (uint32_t hi = 0x80; hi < 0x100; ++hi) {
            for (uint32_t lo = 0x20; lo < 0x100; ++lo) {
                const char pair[2] = {char(hi), char(lo)};
                uint32_t u = NO_CHARACTER;
                // The lead byte is the high half of the index: 0xC4 and 0xE3 fill entry 0xC4E3.
                if (convert(cd, pair, 2, u) == conversion::one) unicode_[hi << 8 | lo] = u;
            }
        }
    }
    iconv_close(cd);
    codes_.clear();
    code_of_.clear();
    for (uint32_t code = 0; code < unicode_.size(); ++code) {
        if (unicode_[code] == NO_CHARACTER) continue;
        codes_.push_back(code);
        // Codes run upwards, so a character with several codes maps back to its lowest one.
        code_of_.emplace(unicode_[code], code);  // the first code of a character wins
    }
    return true;
}

uint32_t code_page::to_unicode(uint32_t code) const {
    // A one-byte page has 256 entries, so code 0x100 gives NO_CHARACTER there.
    return code < unicode_.size() ? unicode_[code] : NO_CHARACTER;
}

uint32_t code_page::from_unicode(uint32_t unicode) const {
    const auto it = code_of_.find(unicode);
    return it == code_of_.end() ? NO_CHARACTER : it->second;
}

}  // namespace expfont
