#include "glyph_share.h"

#include <cstring>

namespace zeichenwandler {
namespace {

// A glyph that can hold others: a root with stored bytes, at least as many as the glyph's.
bool is_container(const chr_descr_typ& c, const chr_descr_typ& glyph) {
    return &c != &glyph && c.included == -1 && c.bufsize > 0 && c.bufsize >= glyph.bufsize;
}

// A glyph's bytes searched for: each place in a container is tested by its
// first bytes (up to 8, compared as one word) before the rest is compared.
class glyph_search {
public:
    explicit glyph_search(const chr_descr_typ& glyph)
        : bytes_(glyph.stored()), size_(size_t(glyph.bufsize)), head_size_(size_ < 8 ? size_ : 8) {
        if (head_size_ != 0) std::memcpy(&head_, bytes_, head_size_);
    }
    // The offset of the first occurrence in container, or -1.
    long first_place(const chr_descr_typ& container) const {
        const uint8_t* hay = container.stored();
        const size_t places = size_t(container.bufsize) - size_ + 1;
        for (size_t p = 0; p < places; ++p) {
            uint64_t head = 0;
            std::memcpy(&head, hay + p, head_size_);
            if (head == head_ && (size_ == head_size_ ||
                                  std::memcmp(hay + p + head_size_, bytes_ + head_size_, size_ - head_size_) == 0))
                return long(p);
        }
        return -1;
    }

private:
    const uint8_t* bytes_;
    size_t size_, head_size_;
    uint64_t head_ = 0;
};

}  // namespace

void compare_char(const chr_descr_typ* a, chr_descr_typ* b) {
    // A container without stored bytes is never searched; a glyph with a
    // negative byte count is never found; one with none is found at 0.
    if (a->bufsize <= 0 || b->bufsize < 0 || b->bufsize > a->bufsize) return;
    const long at = glyph_search(*b).first_place(*a);
    if (at >= 0) {
        b->included = a->idx;
        b->ofs = int32_t(at);
    }
}

void compress_font(package_font* font) {
    chr_descr_typ* chr = font->chrtab;
    for (int b = 0; b < GLYPH_COUNT; ++b) {
        chr_descr_typ& glyph = chr[b];
        if (glyph.bufsize < 0) continue;  // never found anywhere
        // The glyph's bytes are searched once per container, from the highest code down: the first hit wins.
        const glyph_search search(glyph);
        for (int a = GLYPH_COUNT - 1; a >= 0; --a) {
            if (!is_container(chr[a], glyph)) continue;
            const long at = search.first_place(chr[a]);
            if (at >= 0) {
                glyph.included = chr[a].idx;
                glyph.ofs = int32_t(at);
                break;
            }
        }
    }
}

}  // namespace zeichenwandler
