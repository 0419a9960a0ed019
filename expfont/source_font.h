// What every source of expfont yields: per character an advance, a bitmap and
// its place against the pen and the baseline, plus the font's metrics. The
// selection, the placement into cells and the EXP writer work on this only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "exp_font.h"
#include "large_pages.h"

namespace expfont {

struct source_glyph {
    int advance = 0;  // pixels the pen moves
    int left = 0;     // column of the bitmap's first column, from the pen
    int top = 0;      // rows of the bitmap above the baseline row's lower edge
    int width = 0;    // bitmap columns
    int rows = 0;     // bitmap rows
    int pitch = 0;    // bytes per bitmap row, leftmost dot in the high bit
    size_t bits = 0;  // offset of the first row in source_font::bitmaps
};

// What a source's character keys are.
enum class key_kind {
    unicode,  // Unicode code points
    native,   // codes of the font itself, in no known character set (EXP codes, PSF positions)
};

// The exact EXP layout a source carries: an EXP font itself, or a BDF/PCF
// font that expfont exported (its _EXP_ properties).
struct exp_layout {
    std::vector<exp_font_block> blocks;  // headers only: B, H, page and every other byte
    std::string codes;                   // how keys relate to EXP codes: "EXP", "UNICODE" or a code page
};

// The characters of a source by key, held sorted for lookups; where a key
// was added twice, the first stays.
class glyph_table {
public:
    using entry = std::pair<uint32_t, source_glyph>;
    void reserve(size_t n) { entries_.reserve(n); }
    void add(uint32_t key, const source_glyph& g) {
        ordered_ = ordered_ && (entries_.empty() || entries_.back().first < key);
        entries_.emplace_back(key, g);
    }
    // Sorts what was added out of order; call before looking up.
    void finish();
    const source_glyph* find(uint32_t key) const;
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    using entries = large_vector<entry>;
    entries::const_iterator begin() const { return entries_.begin(); }
    entries::const_iterator end() const { return entries_.end(); }
    entries::iterator begin() { return entries_.begin(); }
    entries::iterator end() { return entries_.end(); }

private:
    entries entries_;
    bool ordered_ = true;
    mutable size_t hint_ = 0;  // where the next lookup in ascending order is likely to hit
};

struct source_font {
    std::string path;
    std::string format;  // "BDF", "PCF", "Unifont-Hex", "PSF1", "PSF2", "EXP", "FON", "FNT", ...
    std::string family;
    int pixel_size = 0;
    int ascent = 0;   // rows above the baseline (the baseline row included)
    int descent = 0;  // rows below it
    std::optional<int> underline_position;   // rows from the baseline to the underline's top row, positive below
    std::optional<int> underline_thickness;
    key_kind keys = key_kind::unicode;
    // The code page native keys are in, as the source itself says (a Windows
    // font's character set); --source-charset names another.
    std::optional<std::string> native_charset;
    // Whether the native keys stay the font's codes unless --charset or --unicode asks for characters (an X11
    // CJK font's GL codes), rather than being read through native_charset always (a Windows font).
    bool native_charset_when_asked = false;
    // What the reader left out or could not place, one line each for the user ("Hinweis:").
    std::vector<std::string> notes;
    // Characters the source itself gives some native codes (a yaff glyph's character label beside its
    // codepoint label), ascending by code: they win over what a code page makes of those codes.
    std::vector<std::pair<uint32_t, uint32_t>> named_characters;  // (code, Unicode)
    // Glyphs the source names by their character only, beside its coded ones (keyed by Unicode).
    glyph_table character_only;
    std::optional<exp_layout> layout;
    // The font's own codes of glyphs the reader could not load (left out), and why the first failed.
    std::vector<uint32_t> unreadable;
    std::string unreadable_reason;

    glyph_table glyphs;
    large_vector<uint8_t> bitmaps;  // rows of every glyph

    const source_glyph* find(uint32_t key) const { return glyphs.find(key); }
    bool dot(const source_glyph& g, int x, int y) const {
        return (bitmaps[g.bits + size_t(y) * size_t(g.pitch) + size_t(x / 8)] >> (7 - x % 8)) & 1;
    }
    // Appends a glyph's rows (pitch bytes each) and returns their offset.
    size_t add_bitmap(const uint8_t* rows, size_t bytes) {
        const size_t at = bitmaps.size();
        bitmaps.insert(bitmaps.end(), rows, rows + bytes);
        return at;
    }
};

}  // namespace expfont
