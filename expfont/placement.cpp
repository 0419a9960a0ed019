/*
 * Looks up glyphs by key and draws them into the cells of EXP blocks, where a set bit is a dot and
 * the high bit is the leftmost column. The drawing and measuring functions read the same packed
 * rows from the font's bitmaps and mask the unused bits of each row's last byte. Fitting and
 * column needs both build on the measured dot columns, and the shift that fitting yields suits the
 * drawing function's shift parameter.
 */
#include "placement.h"

#include <algorithm>

namespace expfont {

void glyph_table::finish() {
    if (ordered_) return;
    // The sort must be stable: among entries with equal keys the earliest stays in front, and that
    // is the one unique keeps.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const entry& a, const entry& b) { return a.first < b.first; });
    entries_.erase(std::unique(entries_.begin(), entries_.end(),
                               [](const entry& a, const entry& b) { return a.first == b.first; }),
                   entries_.end());
    ordered_ = true;
}

// The binary search needs entries_ in ascending key order, which finish() establishes. The result
// points into entries_, so sorting or erasing there invalidates it.
const source_glyph* glyph_table::find(uint32_t key) const {
    // Lookups mostly come in ascending order: try the entry after the last hit first.
    if (hint_ < entries_.size() && entries_[hint_].first == key) return &entries_[hint_++].second;
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                                     [](const entry& e, uint32_t k) { return e.first < k; });
    if (it == entries_.end() || it->first != key) return nullptr;
    // With keys 65, 66 and 70, finding 65 leaves hint_ at 1, so 66 is then found without a search.
    // A miss leaves hint_ as it was.
    hint_ = size_t(it - entries_.begin()) + 1;
    return &it->second;
}

int place_glyph(const source_font& font, const source_glyph& g, exp_font_block& block, int code, int baseline,
                int shift) {
    const int B = block.byte_width(), H = block.height(), cell_width = 8 * B;
    uint8_t* cell = block.glyph(code);
    const uint8_t* rows = font.bitmaps.data() + g.bits;
    const int x0 = g.left + shift, y0 = baseline - g.top;
    const bool columns_inside = x0 >= 0 && x0 + g.width <= cell_width;
    // A width of 10 leaves 2 bits in the last byte: 0xFF00 >> 2 cut to a byte is 0xC0. A multiple
    // of 8 needs its own case, since a shift by 0 would give 0.
    const uint8_t last_mask = g.width % 8 ? uint8_t(0xFF00 >> (g.width % 8)) : 0xFF;
    // Is -1 for a glyph of width 0, so the loops below touch no byte.
    const int last = (g.width + 7) / 8 - 1;
    if (columns_inside && x0 % 8 == 0 && y0 >= 0 && y0 + g.rows <= H) {
        // The usual case: whole rows inside the cell, on byte bounds.
        uint8_t* out = cell + size_t(y0) * size_t(B) + size_t(x0 / 8);
        for (int j = 0; j < g.rows; ++j, out += B) {
            const uint8_t* row = rows + size_t(j) * size_t(g.pitch);
            // Dots are ORed in, so what the cell already holds stays.
            for (int k = 0; k < last; ++k) out[k] |= row[k];
            if (last >= 0) out[last] |= uint8_t(row[last] & last_mask);
        }
        return 0;
    }
    int clipped = 0;
    for (int j = 0; j < g.rows; ++j) {
        const uint8_t* row = rows + size_t(j) * size_t(g.pitch);
        const int y = y0 + j;
        const bool row_inside = y >= 0 && y < H;
        uint8_t* out = row_inside ? cell + size_t(y) * size_t(B) : nullptr;
        for (int k = 0; k <= last; ++k) {
            const uint8_t v = k == last ? uint8_t(row[k] & last_mask) : row[k];
            if (v == 0) continue;
            if (row_inside && columns_inside) {
                const int x = x0 + 8 * k, shift = x % 8;
                out[x / 8] |= uint8_t(v >> shift);
                // With shift 3, a byte 0xFF becomes 0x1F here and 0xE0 in the next byte. The bound
                // keeps the last column's byte from spilling into the next row.
                if (shift != 0 && x / 8 + 1 < B) out[x / 8 + 1] |= uint8_t(v << (8 - shift));
                continue;
            }
            // Near an edge each dot is tested singly, so that the count covers exactly the dots
            // lost.
            for (int b = 0; b < 8; ++b) {
                if (!((v >> (7 - b)) & 1)) continue;
                const int x = x0 + 8 * k + b;
                if (!row_inside || x < 0 || x >= cell_width) {
                    ++clipped;
                } else {
                    out[x / 8] |= uint8_t(0x80 >> (x % 8));
                }
            }
        }
    }
    return clipped;
}

bool dot_columns(const source_font& font, const source_glyph& g, int& first, int& end) {
    const uint8_t* rows = font.bitmaps.data() + g.bits;
    const int bytes = (g.width + 7) / 8;
    const uint8_t last_mask = g.width % 8 ? uint8_t(0xFF00 >> (g.width % 8)) : 0xFF;
    int left = g.width, right = 0;  // bitmap columns of the leftmost dot and behind the rightmost
    for (int j = 0; j < g.rows; ++j) {
        const uint8_t* row = rows + size_t(j) * size_t(g.pitch);
        for (int k = 0; k < bytes && 8 * k < left; ++k) {
            const uint8_t v = k == bytes - 1 ? uint8_t(row[k] & last_mask) : row[k];
            if (v == 0) continue;
            // The byte is widened to 32 bits, hence the 24: 0x20 has 26 leading zeros, giving
            // column 2. Zero bytes are skipped first because the builtin is undefined for 0.
            left = std::min(left, 8 * k + __builtin_clz(uint32_t(v)) - 24);
            break;
        }
        for (int k = bytes - 1; k >= 0 && 8 * (k + 1) > right; --k) {
            const uint8_t v = k == bytes - 1 ? uint8_t(row[k] & last_mask) : row[k];
            if (v == 0) continue;
            right = std::max(right, 8 * k + 8 - __builtin_ctz(v));
            break;
        }
    }
    // Any dot makes right at least 1, so 0 means there was none.
    if (right == 0) return false;
    first = g.left + left;
    end = g.left + right;
    return true;
}

bool dot_rows(const source_font& font, const source_glyph& g, int& above, int& below) {
    const uint8_t* rows = font.bitmaps.data() + g.bits;
    const int bytes = (g.width + 7) / 8;
    const uint8_t last_mask = g.width % 8 ? uint8_t(0xFF00 >> (g.width % 8)) : 0xFF;
    const auto inked = [&](int j) {
        const uint8_t* row = rows + size_t(j) * size_t(g.pitch);
        for (int k = 0; k < bytes; ++k)
            if ((k == bytes - 1 ? uint8_t(row[k] & last_mask) : row[k]) != 0) return true;
        return false;
    };
    int first = 0;
    while (first < g.rows && !inked(first)) ++first;
    if (first == g.rows) return false;
    // Needs no lower bound, as row first is known to have a dot.
    int last = g.rows - 1;
    while (!inked(last)) --last;
    // With top 10 and dots in rows 2 to 11, above is 8 and below is 2. Either turns negative when
    // all dots lie on the other side of the baseline.
    above = g.top - first;
    below = last + 1 - g.top;
    return true;
}

glyph_fit fit_within_width(const source_font& font, const source_glyph& g, int width) {
    glyph_fit fit;
    fit.width = width;
    if (g.left >= 0 && g.left + g.width <= width) return fit;  // the bitmap, and so every dot, is within
    int first = 0, end = 0;
    if (!dot_columns(font, g, first, end)) return fit;
    // For width 8, dots from -1 up to 9 get width 10 and shift 1; dots from 3 up to 10 fit and
    // move by -2. Once this case is excluded, curing one side cannot push dots out at the other.
    if (end - first > width) {
        fit.width = end - first;
        fit.shift = -first;
        fit.widened = true;
    } else if (first < 0) {
        fit.shift = -first;
    } else if (end > width) {
        fit.shift = width - end;
    }
    return fit;
}

// Dots left of the pen add nothing: advance 7 with dots from -2 up to 9 needs 9 columns.
int needed_columns(const source_font& font, const source_glyph& g) {
    int first = 0, end = 0;
    return dot_columns(font, g, first, end) ? std::max(g.advance, end) : g.advance;
}

}  // namespace expfont
