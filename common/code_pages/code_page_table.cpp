/*
 * Looks up a generated code page by its normalised name and expands its runs into the flat map
 * that is indexed by code.
 */
#include "code_page_table.h"

#include <cstring>

const code_page_table_page* code_page_table_find(const std::string& name) {
    const std::string key = code_page_name_key(name);
    for (size_t i = 0; i < CODE_PAGE_TABLE_SIZE; ++i) {
        const char* at = CODE_PAGE_TABLE[i].names;
        while (*at != '\0') {
            const char* end = std::strchr(at, ' ');
            const size_t n = end != nullptr ? size_t(end - at) : std::strlen(at);
            // Whole words must match: the key CP125 does not find CP1250, since the lengths 5 and
            // 6 differ.
            if (key.size() == n && key.compare(0, n, at, n) == 0) return &CODE_PAGE_TABLE[i];
            at += n + (end != nullptr ? 1 : 0);
        }
    }
    return nullptr;
}

void code_page_table_maps(const code_page_table_page& page, code_page::maps& m) {
    m.two_byte = page.two_byte;
    m.unicode.assign(page.two_byte ? 65536 : 256, NO_CHARACTER);
    for (size_t r = 0; r < page.run_count; ++r) {
        const code_page_run& run = page.runs[r];
        // The second bound drops codes past the map's end: in a 256-entry map, a run from code 250
        // with count 10 fills only 250 to 255.
        for (uint32_t i = 0; i < run.count && run.code + i < m.unicode.size(); ++i)
            m.unicode[run.code + i] = run.unicode + i;
    }
}
