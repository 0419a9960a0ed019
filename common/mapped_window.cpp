/*
 * Serves byte ranges of a regular file from read-only mapped windows. bytes() answers from the
 * current window while the range lies inside it; otherwise it takes a window from the queue of
 * background mappings or maps one itself, has the old one unmapped on a thread and refills the
 * queue. Window starts are multiples of WINDOW, and a range must fit inside one window. Moving to
 * another window invalidates pointers returned earlier.
 */
#include "mapped_window.h"

#include <cerrno>

#if defined(__unix__)
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// The descriptor is borrowed, so stream must stay open while windows are still being mapped.
mapped_window::mapped_window(std::FILE* stream) {
#if defined(__unix__)
    struct stat st;
    const int fd = fileno(stream);
    if (fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        fd_ = fd;
        size_ = uint64_t(st.st_size);
    }
#else
    (void)stream;
#endif
}

mapped_window::~mapped_window() {
#if defined(__unix__)
    // Pending tasks call map() on this object; get() waits for them before its members go.
    for (std::future<mapping>& f : ahead_) unmap(f.get());
    if (unmapping_.valid()) unmapping_.get();
#endif
    unmap(window_);
}

mapped_window::mapping mapped_window::map(uint64_t start) const {
    mapping m;
    m.start = start;
    // The last window ends with the file: of 20 MiB, start 16 MiB maps 4 MiB.
    m.size = size_t(size_ - start < WINDOW ? size_ - start : WINDOW);
#if defined(__unix__)
    // The whole window at once: its pages come in with one call, not a fault each.
    void* at = mmap(nullptr, m.size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd_, off_t(start));
    if (at == MAP_FAILED) {
        m.error = errno;
    } else {
        m.data = static_cast<const uint8_t*>(at);
    }
#else
    m.error = ENOSYS;
#endif
    return m;
}

void mapped_window::unmap(const mapping& m) {
#if defined(__unix__)
    if (m.data != nullptr) munmap(const_cast<uint8_t*>(m.data), m.size);
#else
    (void)m;
#endif
}

#if defined(__unix__)
const uint8_t* mapped_window::bytes(uint64_t offset, size_t count) {
    if (offset > size_ || count > size_ - offset) return nullptr;
    if (window_.data == nullptr || offset < window_.start || offset + count > window_.start + window_.size) {
        const uint64_t start = offset - offset % WINDOW;
        if (offset + count > start + WINDOW) return nullptr;
        const mapping old = window_;
        window_ = mapping();
        // The windows on their way are taken in order; a read elsewhere drops them.
        while (!ahead_.empty()) {
            mapping m = ahead_.front().get();
            ahead_.pop_front();
            if (m.start == start) {
                window_ = m;
                break;
            }
            unmap(m);
        }
        // A queued window that failed to map keeps its error and is not tried again here.
        if (window_.data == nullptr && window_.error == 0) {
            for (std::future<mapping>& f : ahead_) unmap(f.get());
            ahead_.clear();
            window_ = map(start);
            ahead_end_ = start + WINDOW;
        }
        if (unmapping_.valid()) unmapping_.get();
        if (old.data != nullptr) unmapping_ = std::async(std::launch::async, [old] { unmap(old); });
        // In a large file, a first read at 0 queues the windows at 8, 16 and 24 MiB, leaving
        // ahead_end_ at 32 MiB.
        while (ahead_.size() < AHEAD && ahead_end_ < size_) {
            const uint64_t next = ahead_end_;
            ahead_.push_back(std::async(std::launch::async, [this, next] { return map(next); }));
            ahead_end_ += WINDOW;
        }
        if (window_.data == nullptr) {
            errno = window_.error;
            window_ = mapping();
            return nullptr;
        }
    }
    return window_.data + (offset - window_.start);
}
#else
const uint8_t* mapped_window::bytes(uint64_t, size_t) {
    errno = ENOSYS;
    return nullptr;
}
#endif
