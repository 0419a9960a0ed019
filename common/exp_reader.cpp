/*
 * Reads blocks piecewise from an open stream, each call continuing where the last one stopped.
 */
#include "exp_reader.h"

exp_read_result read_exp_block_head(std::FILE* f, exp_block_head& head, uint32_t max_glyph_size) {
    if (std::fread(head.descr, 1, sizeof head.descr, f) != sizeof head.descr ||
        std::fread(head.widths, 1, sizeof head.widths, f) != sizeof head.widths) {
        return exp_read_result::truncated;
    }
    // A glyph of exactly max_glyph_size bytes still fits; head is already filled when this fails.
    if (head.glyph_size() > max_glyph_size) return exp_read_result::glyph_too_large;
    return exp_read_result::ok;
}

bool read_exp_glyph(std::FILE* f, uint8_t* buf, uint32_t size) {
    return size == 0 || std::fread(buf, 1, size, f) == size;
}
