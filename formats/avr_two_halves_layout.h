// The ATmega128's package layout, two halves with 32-bit pointers: at the region's start the header, then the
// font list (a pointer per font, then 0) and the text list (an entry per text, then a closing one); each block
// (a font's descriptor and glyphs, a text, the ZK number) is built in the upper half, from UPPER_HALF_START on,
// and goes into the lower half behind the lists when it still fits there, first fit in build order.
// Zeichenwandler places a package by it, glyphview reads its directory and its budget by it, and the fit rule
// counts by it.
#pragma once

#include <cstdint>
#include <vector>

#include "avr_controllers.h"
#include "avr_package_format.h"

struct two_halves_tables {
    uint32_t font_list;   // the font list
    uint32_t text_list;   // the text list
    uint32_t lower_data;  // where the lower half's blocks begin, behind the lists
};

inline two_halves_tables two_halves_tables_of(const avr_controller& c, uint32_t named_fonts, uint32_t texts) {
    two_halves_tables t;
    t.font_list = c.region_start + AVR_HEADER_SIZE;
    t.text_list = t.font_list + FLASH_FONT_PTR_ARR_bSIZE * (named_fonts + 1);
    t.lower_data = t.text_list + FLASH_TEXT_PTR_ARR_bSIZE * (texts + 1);
    return t;
}

// The header and the lists as parts of the budget, in address order.
inline std::vector<layout_table> two_halves_table_parts(const avr_controller& c, uint32_t named_fonts, uint32_t texts) {
    const two_halves_tables t = two_halves_tables_of(c, named_fonts, texts);
    return {{"Kopf", c.region_start, AVR_HEADER_SIZE},
            {"Font-Liste", t.font_list, t.text_list - t.font_list},
            {"Text-Liste", t.text_list, t.lower_data - t.text_list}};
}

// Whether a block of length bytes goes into the lower half behind lower_end (the end of the blocks there).
inline bool lower_half_takes(uint64_t lower_end, uint64_t length) {
    return lower_end <= UPPER_HALF_START && UPPER_HALF_START - lower_end >= length;
}
