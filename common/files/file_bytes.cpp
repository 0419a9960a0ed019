#include "file_bytes.h"
#include "named_files.h"

#include "readable_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>

file_read read_file_bytes(const std::string& path, std::vector<uint8_t>& data, std::string& error, size_t max_size) {
    data.clear();
    std::FILE* f = open_readable(path);
    if (f == nullptr) {
        error = std::strerror(errno);
        return file_read::cannot_open;
    }
    // Room for the whole file at once when its size is known: one allocation, no copying.
    struct stat st;
    const bool sized = fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode);
    const size_t limit = max_size == SIZE_MAX ? max_size : max_size + 1;  // one byte more tells "too large"
    data.resize(std::min<uint64_t>(sized ? uint64_t(st.st_size) + 1 : 65536, limit));
    size_t have = 0;
    for (;;) {
        if (have == data.size()) {
            if (data.size() >= limit) break;
            data.resize(std::min<size_t>(std::max<size_t>(2 * data.size(), 65536), limit));
        }
        const size_t got = std::fread(data.data() + have, 1, data.size() - have, f);
        if (got == 0) break;
        have += got;
    }
    data.resize(have);
    const bool too_large = have > max_size;
    const bool failed = std::ferror(f) != 0;
    const int e = errno;
    std::fclose(f);
    if (failed) {
        error = std::strerror(e);
        errno = e;  // for the callers that report in perror form
        return file_read::cannot_read;
    }
    if (too_large) {
        error = "die Datei ist groesser als " + std::to_string(max_size) + " Bytes";
        return file_read::too_large;
    }
    return file_read::ok;
}

#if defined(__unix__)
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

file_read file_view::open(const std::string& path, std::string& error, size_t max_size) {
    close();
#if defined(__unix__)
    const int fd = open_named_descriptor(path, O_RDONLY);
    if (fd < 0) {
        error = std::strerror(errno);
        return file_read::cannot_open;
    }
    struct stat st;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 && uint64_t(st.st_size) <= max_size) {
        // A large file is read whole: its pages are mapped in one go. A small one
        // (an outline font of which a few tables are read) is mapped as it is touched.
        const int populate = st.st_size >= (off_t(1) << 20) ? MAP_POPULATE : 0;
        void* map = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE | populate, fd, 0);
        if (map != MAP_FAILED) {
            ::close(fd);
            mapped_ = static_cast<const uint8_t*>(map);
            size_ = size_t(st.st_size);
            return file_read::ok;
        }
    }
    ::close(fd);
#endif
    return read_file_bytes(path, copy_, error, max_size);
}

void file_view::close() {
#if defined(__unix__)
    if (mapped_ != nullptr) munmap(const_cast<uint8_t*>(mapped_), size_);
#endif
    mapped_ = nullptr;
    size_ = 0;
    copy_.clear();
}
