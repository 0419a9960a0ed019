#include "glyph_share.h"

#include <array>
#include <bitset>
#include <cstring>
#include <vector>

namespace zeichenwandler {
namespace {

// Knuth-Morris-Pratt search for one needle in many haystacks: linear in the
// haystack whatever the bytes, and the needle's table is built once.
class needle_search {
public:
    needle_search(const uint8_t* needle, size_t size) : needle_(needle), size_(size), border_(size + 1, 0) {
        if (size_ == 0) return;
        size_t k = 0;
        for (size_t i = 1; i < size_; ++i) {
            while (k > 0 && needle_[i] != needle_[k]) k = border_[k];
            if (needle_[i] == needle_[k]) ++k;
            border_[i + 1] = k;
        }
    }

    // Offset of the first occurrence in haystack, or -1.
    long find_in(const uint8_t* haystack, size_t length) const {
        if (size_ == 0) return 0;
        size_t k = 0;
        for (size_t i = 0; i < length; ++i) {
            while (k > 0 && haystack[i] != needle_[k]) k = border_[k];
            if (haystack[i] == needle_[k]) ++k;
            if (k == size_) return long(i + 1 - size_);
        }
        return -1;
    }

private:
    const uint8_t* needle_;
    size_t size_;
    std::vector<size_t> border_;
};

using byte_set = std::bitset<256>;

byte_set bytes_of(const chr_descr_typ& c) {
    byte_set set;
    for (int32_t i = 0; i < c.bufsize; ++i) set.set(c.stored()[i]);
    return set;
}

}  // namespace

void compare_char(const chr_descr_typ* a, chr_descr_typ* b) {
    // A container without stored bytes is never searched; a glyph with a
    // negative byte count is never found; one with none is found at 0.
    if (a->bufsize <= 0 || b->bufsize < 0 || b->bufsize > a->bufsize) return;
    const long at = needle_search(b->stored(), size_t(b->bufsize)).find_in(a->stored(), size_t(a->bufsize));
    if (at >= 0) {
        b->included = a->idx;
        b->ofs = int32_t(at);
    }
}

int compress_font(fnt_typ* fnt_ptr, const options_typ* /*options*/) {
    chr_descr_typ* chr = fnt_ptr->chrtab;
    std::array<byte_set, ZEICHEN_ANZAHL> present;
    for (int i = 0; i < ZEICHEN_ANZAHL; ++i) present[size_t(i)] = bytes_of(chr[size_t(i)]);

    for (int b = 0; b < ZEICHEN_ANZAHL; ++b) {
        chr_descr_typ& glyph = chr[size_t(b)];
        if (glyph.bufsize < 0) continue;  // never found anywhere
        const needle_search search(glyph.stored(), size_t(glyph.bufsize));
        // The last eligible container in code order wins: search from the top.
        for (int a = ZEICHEN_ANZAHL - 1; a >= 0; --a) {
            const chr_descr_typ& container = chr[size_t(a)];
            if (a == b || container.included != -1 || container.bufsize <= 0 || container.bufsize < glyph.bufsize) {
                continue;
            }
            if ((present[size_t(b)] & ~present[size_t(a)]).any()) continue;
            // Of equal length, the glyph occurs only as the whole container.
            const long at = container.bufsize == glyph.bufsize
                                ? (std::memcmp(container.stored(), glyph.stored(), size_t(glyph.bufsize)) == 0 ? 0 : -1)
                                : search.find_in(container.stored(), size_t(container.bufsize));
            if (at >= 0) {
                glyph.included = container.idx;
                glyph.ofs = int32_t(at);
                break;
            }
        }
    }
    return 0;
}

}  // namespace zeichenwandler
