// A file read from its start to its end in blocks of one size, with the system's read straight into
// page-aligned buffers of several blocks (no stream buffer between, no mapping, no thread): every block is
// whole but the last, whose rest reads as zeros, and a block says whether it is the last when it is handed
// out, so a file of whole blocks needs no empty block at its end. Any file reads so: a regular file, a pipe,
// a device.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "aligned_buffer.h"

class block_reader {
public:
    // Reads the file open in stream (from where its descriptor stands) in blocks of block_size bytes, read
    // from the system read_size bytes at a time (a multiple of block_size and of 4 KiB).
    block_reader(std::FILE* stream, size_t block_size, size_t read_size);

    struct block {
        const uint8_t* data = nullptr;  // valid until the next call of next()
        size_t size = 0;
        bool last = false;
    };
    // The next block; false on a read error (errno set). After the last block, an empty last one.
    bool next(block& out);

private:
    // Fills buffer i from the file, to its end or the file's: false on a read error.
    bool fill(int i);

    int fd_;
    size_t block_size_;
    aligned_buffer buffers_[2];
    size_t filled_[2] = {0, 0};
    int current_ = 0;          // the buffer blocks are handed out from
    size_t at_ = 0;            // where the next block starts in it
    bool other_filled_ = false;  // the other buffer holds the bytes after the current one's
    bool started_ = false;
};
