#include "platform.h"

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#ifndef _WIN32
#include <termios.h>
#include <unistd.h>
#endif

std::string join_path(const std::string& directory, const std::string& name) {
    return directory + PATH_SEPARATOR + name;
}

#ifdef _WIN32
void wait_for_key_press() {
    std::fflush(stdout);
    (void)std::system("PAUSE");
}
#else
void wait_for_key_press() {
    std::fputs("Press any key to continue . . . ", stdout);
    std::fflush(stdout);

    // On a terminal one key is enough: no line editing, no echo, for this key only.
    termios saved{};
    // Piped or redirected input has no terminal settings, so they are changed and later restored
    // only when they could be fetched here.
    const bool terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        termios single_key = saved;
        single_key.c_lflag &= ~(ICANON | ECHO);
        single_key.c_cc[VMIN] = 1;
        single_key.c_cc[VTIME] = 0;
        tcsetattr(STDIN_FILENO, TCSANOW, &single_key);
    }
    const int saved_errno = errno;
    char key = 0;
    ssize_t got;
    // A signal during the wait makes read fail with EINTR, which is no key press, so only that
    // case repeats.
    do {
        got = read(STDIN_FILENO, &key, 1);
    } while (got < 0 && errno == EINTR);
    errno = saved_errno;
    if (terminal) tcsetattr(STDIN_FILENO, TCSANOW, &saved);

    std::fputs("\n", stdout);
}
#endif

#include <sys/stat.h>

bool file_status(const std::string& path, uint64_t& size, std::time_t& modified) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return false;
    size = uint64_t(st.st_size);
    modified = st.st_mtime;
    return true;
}

directory_status query_directory(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return directory_status::cannot_query;
    return S_ISDIR(st.st_mode) ? directory_status::is_directory : directory_status::not_a_directory;
}

#ifdef __linux__
#include <sys/mman.h>
#endif
#include <new>

void* allocate_large_buffer(size_t size) {
#ifdef __linux__
    void* buffer = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (buffer == MAP_FAILED) throw std::bad_alloc();
    madvise(buffer, size, MADV_HUGEPAGE);
    return buffer;
#else
    void* buffer = std::malloc(size);
    if (buffer == nullptr) throw std::bad_alloc();
    return buffer;
#endif
}

void free_large_buffer(void* buffer, size_t size) {
#ifdef __linux__
    munmap(buffer, size);
#else
    (void)size;
    std::free(buffer);
#endif
}

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>
#endif

void prefer_large_heap_pages(size_t reserve, size_t populate) {
#if defined(__linux__) && defined(__GLIBC__)
    constexpr uintptr_t LARGE_PAGE = uintptr_t(2) << 20;
    mallopt(M_MMAP_THRESHOLD, 32 << 20);         // blocks up to 32 MiB from the heap, not from fresh mappings
    mallopt(M_TRIM_THRESHOLD, int(2 * reserve));  // and freed memory stays for reuse
    mallopt(M_TOP_PAD, int(reserve));
    // One block larger than what is free makes the heap grow by the pad now.
    void* probe = std::malloc(LARGE_PAGE);
    if (probe == nullptr) return;
    // The allocator has written a header in the large page that holds the block's start and
    // in the one just past its end: a large page once touched in small pages stays in small
    // pages. The heap is used from the next untouched large page on.
    const uintptr_t block = reinterpret_cast<uintptr_t>(probe);
    const uintptr_t start = (block + LARGE_PAGE + 4 * sizeof(size_t) + LARGE_PAGE - 1) & ~(LARGE_PAGE - 1);
    const uintptr_t top = reinterpret_cast<uintptr_t>(sbrk(0)) & ~(LARGE_PAGE - 1);
    std::free(probe);
    // Only a block of the heap itself, just below its end (an allocator of its own, as under
    // the sanitizers, keeps blocks elsewhere).
    if (top <= start || top - start > reserve + 2 * LARGE_PAGE) return;
    madvise(reinterpret_cast<void*>(start), top - start, MADV_HUGEPAGE);
    // Filling the first pages now, in one call, costs far less than faulting them in one by one.
    const size_t fill = std::min<size_t>(populate, top - start);
#ifdef MADV_POPULATE_WRITE
    if (fill != 0) madvise(reinterpret_cast<void*>(start), fill, MADV_POPULATE_WRITE);
#endif
    // The heap below start is set aside, untouched: the freed probe went back to the top of
    // the heap, so this block begins where the probe began and the next one at start.
    static void* set_aside = nullptr;
    if (set_aside == nullptr) set_aside = std::malloc(start - block - sizeof(size_t));
#else
    (void)reserve;
    (void)populate;
#endif
}
