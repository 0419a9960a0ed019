// Reading a large regular file through windows of it mapped into memory: the
// bytes are read where the page cache holds them, with no copy, and only the
// windows count toward the process's memory, whatever the file's size.
// Mapping a window of a file whose page cache holds small pages costs more
// than reading it (an entry in the page table per page, mapped and unmapped
// again), so while the caller reads one window the next ones are mapped, and
// the one before unmapped, on threads of their own: a file read from start to
// end costs the caller little more than its reading. Where the platform cannot
// map the file, available() is false and the caller reads it as it would any
// stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <deque>
#if defined(__unix__)
#include <future>
#endif

class mapped_window {
public:
    static constexpr size_t WINDOW = size_t(8) << 20;
    static constexpr size_t AHEAD = 3;  // windows mapped ahead of the caller's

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

    // One mapped window of the file; data is null when the system refused it, error then says why.
    struct mapping {
        const uint8_t* data = nullptr;
        uint64_t start = 0;
        size_t size = 0;
        int error = 0;
    };

private:
    mapping map(uint64_t start) const;
    static void unmap(const mapping& m);

    int fd_ = -1;
    uint64_t size_ = 0;
    mapping window_;
#if defined(__unix__)
    std::deque<std::future<mapping>> ahead_;  // the windows behind window_, in order, on their way
    uint64_t ahead_end_ = 0;                  // where the window behind the last of them starts
    std::future<void> unmapping_;             // the window before window_, going
#endif
};
