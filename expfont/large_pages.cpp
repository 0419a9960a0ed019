#include "large_pages.h"

#if defined(__linux__)
#include <sys/mman.h>

#include <cstdio>
#include <cstring>
#endif

namespace expfont {

namespace {

#if defined(__linux__)
// The large page the system reports for transparent large pages, or 0 where it has none or they are off:
// then every buffer comes from operator new.
size_t read_large_page_size() {
    std::FILE* enabled = std::fopen("/sys/kernel/mm/transparent_hugepage/enabled", "r");
    if (enabled == nullptr) return 0;
    char modes[128] = {};
    const bool read = std::fgets(modes, sizeof modes, enabled) != nullptr;
    std::fclose(enabled);
    if (!read || std::strstr(modes, "[never]") != nullptr) return 0;
    std::FILE* size_file = std::fopen("/sys/kernel/mm/transparent_hugepage/hpage_pmd_size", "r");
    if (size_file == nullptr) return 0;
    unsigned long long size = 0;
    const bool parsed = std::fscanf(size_file, "%llu", &size) == 1;
    std::fclose(size_file);
    // A power of two of at least a small page, or none.
    return parsed && size >= 4096 && (size & (size - 1)) == 0 && size <= (size_t(1) << 30) ? size_t(size) : 0;
}

size_t large_page() {
    static const size_t size = read_large_page_size();
    return size;
}

size_t whole_large_pages(size_t bytes) { return (bytes + large_page() - 1) / large_page() * large_page(); }

// Whether a buffer of bytes is a mapping of its own: from half a large page on, one large page costs less
// than the small pages' faults.
bool mapped_alone(size_t bytes) {
    return large_page() != 0 && bytes >= large_page() / 2 && bytes <= SIZE_MAX - 2 * large_page();
}
#endif

}  // namespace

void* allocate_large(size_t bytes) {
#if defined(__linux__)
    if (mapped_alone(bytes)) {
        // One large page more than needed, so that an aligned start lies within;
        // what lies before and behind it is given back at once.
        const size_t size = whole_large_pages(bytes);
        void* map = mmap(nullptr, size + large_page(), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (map == MAP_FAILED) throw std::bad_alloc();
        const uintptr_t base = reinterpret_cast<uintptr_t>(map);
        const uintptr_t start = (base + large_page() - 1) & ~uintptr_t(large_page() - 1);
        if (start > base) munmap(map, start - base);
        if (const uintptr_t tail = base + size + large_page() - (start + size); tail > 0) {
            munmap(reinterpret_cast<void*>(start + size), tail);
        }
        void* buffer = reinterpret_cast<void*>(start);
        madvise(buffer, size, MADV_HUGEPAGE);  // a request: without large pages it is an ordinary mapping
        return buffer;
    }
#endif
    return ::operator new(bytes);
}

void free_large(void* p, size_t bytes) noexcept {
    if (p == nullptr) return;
#if defined(__linux__)
    if (mapped_alone(bytes)) {
        munmap(p, whole_large_pages(bytes));
        return;
    }
#else
    (void)bytes;
#endif
    ::operator delete(p);
}

}  // namespace expfont
