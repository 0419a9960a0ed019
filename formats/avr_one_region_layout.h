// The ATmega32's and ATmega64's package layout, one region with 16-bit pointers: at the region's start the
// font pointer table (a pointer per font, then 0), the ZK pointer and the text table (an entry per text, then
// a closing one); behind them a descriptor slot for every named font; then the data, built where they stand:
// the ZK number, each font's glyphs and the texts. Zeichenwandler places a package by it, glyphview reads its
// directory and its budget by it, and the fit rule counts by it.
#pragma once

#include <cstdint>
#include <vector>

#include "avr_controllers.h"
#include "avr_package_format.h"

struct one_region_tables {
    uint32_t zk_pointer;   // the ZK number's pointer
    uint32_t text_table;   // the text table
    uint32_t descriptors;  // the descriptor slots, or a single-font package's descriptor
    uint32_t data;         // the data behind the slots
};

inline one_region_tables one_region_tables_of(const avr_controller& c, uint32_t named_fonts, uint32_t texts) {
    one_region_tables t;
    t.zk_pointer = c.region_start + ZK_POINTER_SLOT;
    t.text_table = c.region_start + ONE_REGION_TEXT_TABLE;
    t.descriptors = t.text_table + AVR_TEXT_ENTRY_SIZE * (texts + 1);
    t.data = t.descriptors + FNT_DESCR_AVR_SIZE * named_fonts;
    return t;
}

// The tables as parts of the budget, in address order: the font pointer table, the ZK pointer, the text table.
inline std::vector<layout_table> one_region_table_parts(const avr_controller& c, uint32_t texts) {
    const one_region_tables t = one_region_tables_of(c, 0, texts);
    return {{"Font-Zeigertabelle", c.region_start, t.zk_pointer - c.region_start},
            {"ZK-Zeiger", t.zk_pointer, t.text_table - t.zk_pointer},
            {"Texttabelle", t.text_table, t.descriptors - t.text_table}};
}
