// The code pages of the C library's iconv, carried as data: written at build
// time by code_page_table_maker from the build machine's iconv, for every
// name `iconv --list` gives that opens, so that a build without iconv (the
// Windows build) maps every code the same way as the Linux build that made it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "code_page.h"

// count consecutive codes from code that map to consecutive code points from unicode.
struct code_page_run {
    uint16_t code;
    uint16_t count;
    uint32_t unicode;
};

struct code_page_table_page {
    const char* names;  // the names that give it, as code_page_name_key makes them, separated by spaces
    bool two_byte;
    const code_page_run* runs;
    size_t run_count;
};

// The table (in the generated source).
extern const code_page_table_page CODE_PAGE_TABLE[];
extern const size_t CODE_PAGE_TABLE_SIZE;

// The table's page of a name, or null.
const code_page_table_page* code_page_table_find(const std::string& name);

// Fills m.two_byte and m.unicode from a page of the table.
void code_page_table_maps(const code_page_table_page& page, code_page::maps& m);
