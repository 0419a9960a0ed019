// How many bytes a package's contents take in a controller's region, laid out
// as that controller's layout lays a package out, and how many lie beyond the
// region's end. One region: the tables, a descriptor slot for every named
// font, then the ZK number, the glyphs and the texts back to back. The
// ATmega128's two halves: the header and lists, then each block (a font's
// descriptor and glyphs, a text, the ZK number) in build order into the lower
// half where it still fits, else behind the previous one in the upper half.
#pragma once

#include <cstdint>
#include <vector>

#include "avr_controllers.h"

struct package_contents {
    uint32_t named_fonts = 0;                // descriptor slots and list entries
    std::vector<uint64_t> font_glyph_bytes;  // each converted font's glyphs
    std::vector<uint64_t> text_bytes;
    uint64_t zk_bytes = 0;                   // the string and its zero; 0 without
};

struct package_fit {
    uint64_t bytes = 0;  // taken: from the region's start, in both halves for the ATmega128
    uint64_t over = 0;   // beyond the region's end; 0 when it fits
};

package_fit fit_in(const avr_controller& controller, const package_contents& contents);

// The bytes of a package of bytes bytes beyond a region that it fills from its start, one region or the
// ATmega128's region counted as one: 0 when the region holds it.
inline uint64_t bytes_over_region(const avr_controller& controller, uint64_t bytes) {
    return bytes > controller.region_size() ? bytes - controller.region_size() : 0;
}
