#include "glyph_share.h"

#include <array>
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

// The 8-byte runs of every glyph's stored bytes that start at a multiple of
// 4, in hash chains as a dictionary compressor keeps them. Any place where a
// glyph of at least 11 bytes occurs covers such a run at one of its first 4
// offsets: the glyph is looked up by its rarest run of each of the 4 offset
// classes, and only the places where those runs occur are compared. The
// chains list places from the last glyph and its last byte down, which is
// the order in which the exhaustive comparison lets a container win.
constexpr int32_t RUN = 8;
constexpr int32_t STEP = 4;
constexpr int32_t LONG = RUN + STEP - 1;  // the shortest glyph found through the index

uint64_t run_at(const uint8_t* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

class run_index {
public:
    void build(const chr_descr_typ* chr) {
        size_t places = 0;
        for (int a = 0; a < ZEICHEN_ANZAHL; ++a)
            if (chr[a].bufsize >= RUN) places += size_t((chr[a].bufsize - RUN) / STEP + 1);
        // Two buckets a place; the vectors keep their memory from font to font.
        bits_ = 10;
        while ((size_t(1) << bits_) < 2 * places) ++bits_;
        buckets_.assign(size_t(1) << bits_, bucket_entry{-1, 0});
        places_.resize(places);
        bucket_entry* buckets = buckets_.data();
        place* out = places_.data();
        int32_t g = 0;
        for (int a = 0; a < ZEICHEN_ANZAHL; ++a) {
            const uint8_t* bytes = chr[a].stored();
            for (int32_t q = 0; q + RUN <= chr[a].bufsize; q += STEP, ++g) {
                bucket_entry& b = buckets[bucket(run_at(bytes + q))];
                out[g] = {b.head, uint16_t(q), uint8_t(a)};
                b.head = g;
                ++b.count;
            }
        }
    }

    uint32_t bucket(uint64_t run) const { return uint32_t((run * 0x9E3779B97F4A7C15ull) >> (64 - bits_)); }
    int32_t count(uint32_t h) const { return buckets_[h].count; }
    int32_t head(uint32_t h) const { return buckets_[h].head; }
    int32_t prev(int32_t g) const { return places_[size_t(g)].prev; }
    int owner(int32_t g) const { return places_[size_t(g)].owner; }
    int32_t offset(int32_t g) const { return places_[size_t(g)].offset; }

private:
    // The chain's first place and its length, side by side: one cache line a lookup.
    struct bucket_entry {
        int32_t head, count;
    };
    // A run's place: the glyph holding it, the offset in its stored bytes, the next place of the chain.
    struct place {
        int32_t prev;
        uint16_t offset;
        uint8_t owner;
    };
    static_assert(maxcharbufsize <= 0x10000 && ZEICHEN_ANZAHL <= 0x100, "a place fits its fields");
    unsigned bits_ = 10;
    std::vector<bucket_entry> buckets_;
    std::vector<place> places_;
};

bool is_container(const chr_descr_typ& c, const chr_descr_typ& glyph) {
    return &c != &glyph && c.included == -1 && c.bufsize > 0 && c.bufsize >= glyph.bufsize;
}

// A glyph of fewer than 11 stored bytes: searched in every container, from the top.
void share_short(chr_descr_typ* chr, chr_descr_typ& glyph) {
    const needle_search search(glyph.stored(), size_t(glyph.bufsize));
    for (int a = ZEICHEN_ANZAHL - 1; a >= 0; --a) {
        const chr_descr_typ& container = chr[a];
        if (!is_container(container, glyph)) continue;
        const long at = search.find_in(container.stored(), size_t(container.bufsize));
        if (at >= 0) {
            glyph.included = container.idx;
            glyph.ofs = int32_t(at);
            return;
        }
    }
}

// For each of the 4 offset classes of a needle of at least 11 bytes, the
// place and bucket of its rarest run.
struct lookup {
    int32_t place;
    uint32_t h;
};
std::array<lookup, STEP> rarest_runs(const uint8_t* needle, int32_t m, const run_index& index) {
    std::array<lookup, STEP> best;
    for (int32_t r = 0; r < STEP; ++r) {
        best[size_t(r)] = {r, index.bucket(run_at(needle + r))};
        // A run found at most once (the glyph's own place, or one other) is as rare as it gets.
        for (int32_t k = r + STEP; k + RUN <= m && index.count(best[size_t(r)].h) > 1; k += STEP) {
            const uint32_t hk = index.bucket(run_at(needle + k));
            if (index.count(hk) < index.count(best[size_t(r)].h)) best[size_t(r)] = {k, hk};
        }
    }
    return best;
}

// Walks the places of the needle's rarest runs from the highest container
// down; calls hit(container, start) for every place where the needle
// occurs, while keep_on(container) says to go on.
template <class Hit, class KeepOn>
void walk_places(const chr_descr_typ* chr, const uint8_t* needle, int32_t m, const run_index& index, Hit hit,
                 KeepOn keep_on) {
    for (const lookup& l : rarest_runs(needle, m, index)) {
        for (int32_t g = index.head(l.h); g >= 0; g = index.prev(g)) {
            const int a = index.owner(g);
            if (!keep_on(a)) break;
            const chr_descr_typ& container = chr[a];
            const int32_t start = index.offset(g) - l.place;
            if (start < 0 || start + m > container.bufsize) continue;
            if (std::memcmp(container.stored() + start, needle, size_t(m)) == 0) hit(a, start);
        }
    }
}

// Every glyph whose stored bytes hold those of glyph, whatever its state,
// highest first, with the first place.
std::vector<std::pair<int, int32_t>> holders_of(const chr_descr_typ* chr, const chr_descr_typ& glyph,
                                                const run_index& index) {
    std::array<int32_t, ZEICHEN_ANZAHL> first;
    first.fill(-1);
    walk_places(
        chr, glyph.stored(), glyph.bufsize, index,
        [&](int a, int32_t start) {
            if (first[size_t(a)] < 0 || start < first[size_t(a)]) first[size_t(a)] = start;
        },
        [](int) { return true; });
    std::vector<std::pair<int, int32_t>> holders;
    for (int a = ZEICHEN_ANZAHL - 1; a >= 0; --a)
        if (first[size_t(a)] >= 0) holders.emplace_back(a, first[size_t(a)]);
    return holders;
}

// A longer glyph: the highest container that holds it, and there its first place.
void share_long(chr_descr_typ* chr, chr_descr_typ& glyph, const run_index& index) {
    int found = -1;
    int32_t found_at = 0;
    walk_places(
        chr, glyph.stored(), glyph.bufsize, index,
        [&](int a, int32_t start) {
            if (!is_container(chr[a], glyph)) return;
            if (a > found || (a == found && start < found_at)) {
                found = a;
                found_at = start;
            }
        },
        [&](int a) { return a >= found; });  // lower containers lose to the one found
    if (found >= 0) {
        glyph.included = chr[found].idx;
        glyph.ofs = found_at;
    }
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
    // One index for every font of a run: its memory is used again.
    static run_index index;
    index.build(chr);
    // Glyphs of the same bytes (blank ones above all) share one search: the
    // containers holding those bytes, highest first, with their first places.
    std::array<int, ZEICHEN_ANZAHL> same{};  // the first glyph of equal bytes, or itself
    for (int b = 0; b < ZEICHEN_ANZAHL; ++b) {
        same[size_t(b)] = b;
        for (int e = 0; e < b; ++e) {
            if (same[size_t(e)] == e && chr[e].bufsize == chr[b].bufsize && chr[b].bufsize >= LONG &&
                std::memcmp(chr[e].stored(), chr[b].stored(), size_t(chr[b].bufsize)) == 0) {
                same[size_t(b)] = e;
                break;
            }
        }
    }
    std::array<std::vector<std::pair<int, int32_t>>, ZEICHEN_ANZAHL> holders;
    std::array<bool, ZEICHEN_ANZAHL> known{};
    for (int b = 0; b < ZEICHEN_ANZAHL; ++b) {
        chr_descr_typ& glyph = chr[b];
        if (glyph.bufsize < 0) continue;  // never found anywhere
        if (glyph.bufsize < LONG) {
            share_short(chr, glyph);
            continue;
        }
        const int group = same[size_t(b)];
        const bool repeated = group != b || (b + 1 < ZEICHEN_ANZAHL && [&] {
                                  for (int e = b + 1; e < ZEICHEN_ANZAHL; ++e)
                                      if (same[size_t(e)] == b) return true;
                                  return false;
                              }());
        if (!repeated) {
            share_long(chr, glyph, index);
            continue;
        }
        if (!known[size_t(group)]) {
            holders[size_t(group)] = holders_of(chr, chr[group], index);
            known[size_t(group)] = true;
        }
        for (const auto& [a, at] : holders[size_t(group)]) {
            if (!is_container(chr[a], glyph)) continue;
            glyph.included = chr[a].idx;
            glyph.ofs = at;
            break;
        }
    }
    return 0;
}

}  // namespace zeichenwandler
