#include "block_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// One read of the system: the bytes it gave, 0 at the end, -1 on an error.
long long read_some(int fd, uint8_t* into, size_t count) {
#ifdef _WIN32
    return _read(fd, into, unsigned(count));
#else
    ssize_t got;
    do {
        got = ::read(fd, into, count);
    } while (got < 0 && errno == EINTR);
    return got;
#endif
}

}  // namespace

block_reader::block_reader(std::FILE* stream, size_t block_size, size_t read_size)
    : fd_(fileno(stream)),
      block_size_(block_size),
      buffers_{aligned_buffer(read_size, aligned_buffer::contents::unset),
               aligned_buffer(read_size, aligned_buffer::contents::unset)} {}

bool block_reader::fill(int i) {
    aligned_buffer& buffer = buffers_[i];
    size_t& filled = filled_[i];
    filled = 0;
    while (filled < buffer.size()) {
        const long long got = read_some(fd_, buffer.data() + filled, buffer.size() - filled);
        if (got < 0) return false;
        if (got == 0) break;
        filled += size_t(got);
    }
    return true;
}

bool block_reader::next(block& out) {
    if (!started_) {
        started_ = true;
        if (!fill(current_)) return false;
    }
    const size_t read_size = buffers_[current_].size();
    if (at_ >= filled_[current_] && filled_[current_] == read_size) {
        // A full buffer handed out: on to the bytes after it.
        const int other = 1 - current_;
        if (!other_filled_ && !fill(other)) return false;
        current_ = other;
        at_ = 0;
        other_filled_ = false;
    }
    uint8_t* data = buffers_[current_].data() + at_;
    const size_t size = std::min(block_size_, filled_[current_] - std::min(at_, filled_[current_]));
    at_ += block_size_;
    // A whole block is the last when nothing follows it: in this buffer, or, at the end of a full one, in
    // the next read, which is made now.
    bool last = size < block_size_;
    if (!last && at_ >= filled_[current_]) {
        if (filled_[current_] < read_size) {
            last = true;
        } else {
            if (!fill(1 - current_)) return false;
            other_filled_ = true;
            last = filled_[1 - current_] == 0;
        }
    }
    if (size < block_size_) std::memset(data + size, 0, block_size_ - size);
    out.data = data;
    out.size = size;
    out.last = last;
    return true;
}
