#include "large_pages.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace expfont {

namespace {

#if defined(__linux__)
constexpr size_t LARGE_PAGE = size_t(2) << 20;

// From half a large page on, one large page costs less than the small pages' faults.
constexpr size_t LARGE_ENOUGH = LARGE_PAGE / 2;

size_t whole_large_pages(size_t bytes) { return (bytes + LARGE_PAGE - 1) / LARGE_PAGE * LARGE_PAGE; }

// Whether a buffer of bytes is a mapping of its own.
bool mapped_alone(size_t bytes) { return bytes >= LARGE_ENOUGH && bytes <= SIZE_MAX - 2 * LARGE_PAGE; }
#endif

}  // namespace

void* allocate_large(size_t bytes) {
#if defined(__linux__)
    if (mapped_alone(bytes)) {
        // One large page more than needed, so that an aligned start lies within;
        // what lies before and behind it is given back at once.
        const size_t size = whole_large_pages(bytes);
        void* map = mmap(nullptr, size + LARGE_PAGE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (map == MAP_FAILED) throw std::bad_alloc();
        const uintptr_t base = reinterpret_cast<uintptr_t>(map);
        const uintptr_t start = (base + LARGE_PAGE - 1) & ~uintptr_t(LARGE_PAGE - 1);
        if (start > base) munmap(map, start - base);
        if (const uintptr_t tail = base + size + LARGE_PAGE - (start + size); tail > 0) {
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
