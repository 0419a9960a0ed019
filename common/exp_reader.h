// Sequential reading of EXP blocks, shared by both converters. Every read is
// checked: a file shorter than its headers say is reported, never padded.
#pragma once

#include <cstdint>
#include <cstdio>

#include "exp_format.h"

struct exp_block_head {
    uint8_t descr[EXP_FNT_DESCR_HEADER_SIZE];
    uint8_t widths[EXP_FNT_WIDTH_TABLE_SIZE];

    uint32_t glyph_size() const {
        return uint32_t(descr[EXP_FNT_BYTE_WIDTH]) * descr[EXP_FNT_HEIGHT];
    }
};

enum class exp_read_result {
    ok,
    truncated,        // the file ends before the block does
    glyph_too_large,  // B x H exceeds the reader's glyph buffer
};

// Reads the 300 header bytes of the next block and checks that its glyphs fit
// into a buffer of max_glyph_size bytes.
exp_read_result read_exp_block_head(std::FILE* f, exp_block_head& head, uint32_t max_glyph_size);

// Reads the next glyph (size bytes); false when the file ends first.
bool read_exp_glyph(std::FILE* f, uint8_t* buf, uint32_t size);
