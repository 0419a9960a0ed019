#include "mapped_window.h"

#if defined(__unix__)
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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
    if (window_ != nullptr) munmap(const_cast<uint8_t*>(window_), window_size_);
#endif
}

const uint8_t* mapped_window::bytes(uint64_t offset, size_t count) {
#if defined(__unix__)
    if (window_ == nullptr || offset < window_start_ || offset + count > window_start_ + window_size_) {
        if (window_ != nullptr) munmap(const_cast<uint8_t*>(window_), window_size_);
        window_ = nullptr;
        window_start_ = offset - offset % WINDOW;
        window_size_ = size_t(size_ - window_start_ < WINDOW ? size_ - window_start_ : WINDOW);
        if (offset + count > window_start_ + window_size_) return nullptr;
        // The whole window at once: its pages come in with one call, not a fault each.
        void* map = mmap(nullptr, window_size_, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd_, off_t(window_start_));
        if (map == MAP_FAILED) return nullptr;
        window_ = static_cast<const uint8_t*>(map);
    }
    return window_ + (offset - window_start_);
#else
    (void)offset;
    (void)count;
    return nullptr;
#endif
}
