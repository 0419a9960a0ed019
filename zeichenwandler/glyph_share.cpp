#include "glyph_share.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace zeichenwandler {
namespace {

// A glyph that can hold others: a root with stored bytes, at least as many as the glyph's.
bool is_container(const chr_descr_typ& c, const chr_descr_typ& glyph) {
    return &c != &glyph && c.included == -1 && c.bufsize > 0 && c.bufsize >= glyph.bufsize;
}

// The first n bytes (up to 8) as one word.
uint64_t head_of(const uint8_t* bytes, size_t n) {
    uint64_t head = 0;
    std::memcpy(&head, bytes, n);
    return head;
}

// The places in a font's stored bytes where a glyph's first bytes (its head,
// up to 8) occur, found in one pass over every container instead of one pass
// per glyph: the glyphs' heads go into a small table, and each place of each
// container is looked up there. A head's places are listed from the highest
// code down and within a glyph from its first byte on, the order in which the
// sharing rule takes them; the places of one glyph stand together, so that a
// glyph that is no container is passed over at once.
class head_places {
public:
    struct place {
        uint16_t glyph, offset;
        uint32_t next_glyph;  // the index of the first place of a lower code
    };

    explicit head_places(const chr_descr_typ* chr) {
        // The heads of the glyphs with stored bytes, one entry per distinct head and length.
        std::array<bool, 9> lengths{};
        for (int b = 0; b < GLYPH_COUNT; ++b) {
            if (chr[b].bufsize <= 0) continue;
            const size_t n = std::min<size_t>(size_t(chr[b].bufsize), 8);
            lengths[n] = true;
            group_of_[b] = add_head(n, head_of(chr[b].stored(), n));
        }
        for (int a = GLYPH_COUNT - 1; a >= 0; --a) {
            const chr_descr_typ& c = chr[a];
            for (size_t n = 1; n <= 8; ++n) {
                if (!lengths[n] || c.bufsize < int32_t(n)) continue;
                for (size_t p = 0; p + n <= size_t(c.bufsize); ++p) {
                    const int g = find_head(n, head_of(c.stored() + p, n));
                    if (g >= 0) groups_[size_t(g)].places.push_back({uint16_t(a), uint16_t(p), 0});
                }
            }
        }
        for (group& g : groups_) {
            // Each place learns where the next lower code's places begin.
            uint32_t next = uint32_t(g.places.size());
            for (size_t i = g.places.size(); i-- > 0;) {
                if (i + 1 < g.places.size() && g.places[i + 1].glyph != g.places[i].glyph) next = uint32_t(i + 1);
                g.places[i].next_glyph = next;
            }
        }
    }

    // The places that begin like glyph b (which has stored bytes).
    const std::vector<place>& of(int b) const { return groups_[size_t(group_of_[b])].places; }

private:
    struct group {
        size_t length;
        uint64_t head;
        std::vector<place> places;
    };
    static constexpr size_t SLOTS = 1024;  // more than twice the glyphs: open addressing stays short

    static size_t slot_of(size_t n, uint64_t head) {
        return size_t(((head ^ n) * 0x9E3779B97F4A7C15ull) >> 54) & (SLOTS - 1);
    }
    int find_head(size_t n, uint64_t head) const {
        for (size_t s = slot_of(n, head);; s = (s + 1) & (SLOTS - 1)) {
            const int g = slots_[s] - 1;
            if (g < 0) return -1;
            if (groups_[size_t(g)].head == head && groups_[size_t(g)].length == n) return g;
        }
    }
    int add_head(size_t n, uint64_t head) {
        const int found = find_head(n, head);
        if (found >= 0) return found;
        size_t s = slot_of(n, head);
        while (slots_[s] != 0) s = (s + 1) & (SLOTS - 1);
        groups_.push_back({n, head, {}});
        slots_[s] = int(groups_.size());
        return int(groups_.size()) - 1;
    }

    std::array<int, SLOTS> slots_{};  // 1 + the group's index, 0 for none
    std::vector<group> groups_;
    std::array<int, GLYPH_COUNT> group_of_{};
};

}  // namespace

void compress_font(package_font* font) {
    chr_descr_typ* chr = font->chrtab;
    const head_places heads(chr);
    for (int b = 0; b < GLYPH_COUNT; ++b) {
        chr_descr_typ& glyph = chr[b];
        if (glyph.bufsize < 0) continue;  // never found anywhere
        if (glyph.bufsize == 0) {
            // No bytes: found at the start of the highest container.
            for (int a = GLYPH_COUNT - 1; a >= 0; --a) {
                if (!is_container(chr[a], glyph)) continue;
                glyph.included = chr[a].idx;
                glyph.ofs = 0;
                break;
            }
            continue;
        }
        // The first whole match, from the highest code down, in a container that is still a root wins.
        const size_t size = size_t(glyph.bufsize), n = std::min<size_t>(size, 8);
        const std::vector<head_places::place>& places = heads.of(b);
        for (size_t i = 0; i < places.size();) {
            const head_places::place& p = places[i];
            const chr_descr_typ& container = chr[p.glyph];
            if (!is_container(container, glyph) || p.offset + size > size_t(container.bufsize)) {
                i = p.next_glyph;  // its later places are further on still
                continue;
            }
            if (size == n || std::memcmp(container.stored() + p.offset + n, glyph.stored() + n, size - n) == 0) {
                glyph.included = container.idx;
                glyph.ofs = int32_t(p.offset);
                break;
            }
            ++i;
        }
    }
}

}  // namespace zeichenwandler
