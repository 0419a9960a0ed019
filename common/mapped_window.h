// Reading a large regular file through a window of it mapped into memory:
// the bytes are read where the page cache holds them, with no copy, and only
// the window counts toward the process's memory, whatever the file's size.
// Where the platform cannot map the file, available() is false and the
// caller reads it as it would any stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

class mapped_window {
public:
    static constexpr size_t WINDOW = size_t(8) << 20;

    // The file open in stream, when it is a regular file the platform maps.
    explicit mapped_window(std::FILE* stream);
    ~mapped_window();
    mapped_window(const mapped_window&) = delete;
    mapped_window& operator=(const mapped_window&) = delete;

    bool available() const { return fd_ >= 0; }
    uint64_t size() const { return size_; }
    // The bytes at offset .. offset + count - 1 (count at most WINDOW, within the file), or null when the
    // system refuses to map them (errno tells why).
    const uint8_t* bytes(uint64_t offset, size_t count);

private:
    int fd_ = -1;
    uint64_t size_ = 0;
    const uint8_t* window_ = nullptr;
    uint64_t window_start_ = 0;
    size_t window_size_ = 0;
};
