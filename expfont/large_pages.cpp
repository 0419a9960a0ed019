#include "large_pages.h"

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#endif

namespace expfont {

void prepare_heap_for_import(uint64_t source_bytes) {
#if defined(__linux__) && defined(__GLIBC__)
    if (source_bytes < (uint64_t(1) << 20)) return;  // a small import is better off without
    constexpr uintptr_t LARGE_PAGE = uintptr_t(2) << 20;
    constexpr size_t RESERVE = size_t(64) << 20;
    // Blocks of up to 32 MiB come from the heap, which grows by RESERVE at a
    // time and keeps what is freed for reuse.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, int(2 * RESERVE));
    mallopt(M_TOP_PAD, int(RESERVE));
    void* probe = std::malloc(LARGE_PAGE);  // more than the heap has free: it grows now
    if (probe == nullptr) return;
    const uintptr_t top = reinterpret_cast<uintptr_t>(sbrk(0)) & ~(LARGE_PAGE - 1);
    // From the first large page the probe's block has not touched.
    const uintptr_t start = (reinterpret_cast<uintptr_t>(probe) + 2 * LARGE_PAGE) & ~(LARGE_PAGE - 1);
    std::free(probe);
    if (top <= start || top - start > RESERVE) return;  // not the heap's own memory (as under the sanitizers)
    // The large pages of the fresh part of the heap, the first 8 MiB filled in one call.
    madvise(reinterpret_cast<void*>(start), top - start, MADV_HUGEPAGE);
#ifdef MADV_POPULATE_WRITE
    const size_t fill = top - start < (size_t(8) << 20) ? top - start : size_t(8) << 20;
    madvise(reinterpret_cast<void*>(start), fill, MADV_POPULATE_WRITE);
#endif
#else
    (void)source_bytes;
#endif
}

}  // namespace expfont
