// Glyph sharing exactly as it is defined: every glyph against every root,
// byte by byte at every start offset, the last hit winning. Slow; tests and
// benchmarks compare the real implementation with it.
#pragma once

#include "avr_font.h"

namespace test_support {

inline void reference_compare_char(const zeichenwandler::chr_descr_typ* a, zeichenwandler::chr_descr_typ* b) {
    for (int32_t ai = 0; ai < a->bufsize; ++ai) {
        int32_t bi = 0;
        bool differs = false;
        for (; bi < b->bufsize && ai + bi < a->bufsize; ++bi) {
            if (b->buf[b->bufstart + bi] != a->buf[a->bufstart + ai + bi]) {
                differs = true;
                break;
            }
        }
        if (differs) continue;
        if (bi == b->bufsize) {
            b->included = a->idx;
            b->ofs = ai;
        }
        return;
    }
}

inline void reference_compress_font(zeichenwandler::package_font* f) {
    for (int b = 0; b < zeichenwandler::GLYPH_COUNT; ++b) {
        for (int a = 0; a < zeichenwandler::GLYPH_COUNT; ++a) {
            if (a != b && f->chrtab[a].included == -1) reference_compare_char(&f->chrtab[a], &f->chrtab[b]);
        }
    }
}

}  // namespace test_support
