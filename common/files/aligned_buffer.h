// A buffer for large reads that starts on a page boundary. The kernel copies
// a read into such a buffer at full speed; into one that starts a few bytes
// into a page, as a large new[] does (the allocator's header comes first), an
// AMD EPYC copies at a third of that speed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

class aligned_buffer {
public:
    static constexpr size_t ALIGNMENT = 4096;

    enum class contents { zeros, unset };
    // size bytes, zeroed; or, for a buffer that reads fill, unset (no page of it is touched before a read).
    explicit aligned_buffer(size_t size, contents start = contents::zeros)
        : bytes_(static_cast<uint8_t*>(::operator new(size, std::align_val_t(ALIGNMENT)))), size_(size) {
        if (start == contents::zeros)
            for (size_t i = 0; i < size; ++i) bytes_[i] = 0;
    }
    ~aligned_buffer() { ::operator delete(bytes_, std::align_val_t(ALIGNMENT)); }
    aligned_buffer(const aligned_buffer&) = delete;
    aligned_buffer& operator=(const aligned_buffer&) = delete;

    uint8_t* data() { return bytes_; }
    char* chars() { return reinterpret_cast<char*>(bytes_); }
    size_t size() const { return size_; }

private:
    uint8_t* bytes_;
    size_t size_;
};
