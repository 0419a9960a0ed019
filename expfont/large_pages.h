// Large pages for the import's large buffers. Reading a font of tens of
// thousands of characters fills megabytes of fresh memory: the source's
// bitmaps and glyph table, the list of chosen characters. Taken in small pages
// that is a page fault per 4 KiB, which costs more than the import's work;
// each of these buffers is allocated on its own, aligned to the large page,
// and the kernel is asked to back it with large pages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace expfont {

// A buffer of at least bytes: from half the large page the system reports on
// (Linux, transparent large pages not off) a mapping of its own in whole large
// pages, else from operator new. Throws
// std::bad_alloc like operator new.
void* allocate_large(size_t bytes);
// Gives back what allocate_large(bytes) returned.
void free_large(void* p, size_t bytes) noexcept;

// The allocator of a container that may grow large.
template <class T>
struct large_page_allocator {
    using value_type = T;
    large_page_allocator() = default;
    template <class U>
    large_page_allocator(const large_page_allocator<U>&) noexcept {}  // NOLINT: converting, as allocators are
    T* allocate(size_t n) {
        if (n > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
        return static_cast<T*>(allocate_large(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) noexcept { free_large(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const large_page_allocator<U>&) const noexcept { return true; }
    template <class U>
    bool operator!=(const large_page_allocator<U>&) const noexcept { return false; }
};

template <class T>
using large_vector = std::vector<T, large_page_allocator<T>>;

}  // namespace expfont
