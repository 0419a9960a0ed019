#include "output_file.h"

#include <cerrno>
#include <cstdlib>

#ifndef _WIN32
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

bool output_file::create(const std::string& final_path, bool text_mode) {
    discard();
    final_path_ = final_path;
#ifdef _WIN32
    temp_path_ = final_path + ".part";
    file_ = std::fopen(temp_path_.c_str(), text_mode ? "w" : "wb");
    if (file_ == nullptr) {
        temp_path_.clear();
        return false;
    }
#else
    std::string pattern = final_path + ".XXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd < 0) return false;
    // mkstemp creates the file private; give it the permissions of any new file.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    (void)text_mode;  // text and binary mode write the same bytes here
    file_ = fdopen(fd, "wb");
    if (file_ == nullptr) {
        const int saved = errno;
        close(fd);
        std::remove(pattern.c_str());
        errno = saved;
        return false;
    }
    temp_path_ = pattern;
#endif
    return true;
}

bool output_file::write(const void* data, size_t size) {
    if (file_ == nullptr) {
        errno = EBADF;
        return false;
    }
    return size == 0 || std::fwrite(data, 1, size, file_) == size;
}

bool output_file::exchange_with_final() {
#if defined(__linux__) && defined(RENAME_EXCHANGE)
    // Only an earlier output, a regular file, is swapped out: a rename refuses a
    // directory of that name, which an exchange would move aside.
    struct stat st;
    if (lstat(final_path_.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (renameat2(AT_FDCWD, temp_path_.c_str(), AT_FDCWD, final_path_.c_str(), RENAME_EXCHANGE) != 0) return false;
    unlink(temp_path_.c_str());  // the earlier output, now under the temporary name
    return true;
#else
    return false;
#endif
}

bool output_file::commit() {
    if (file_ == nullptr) {
        errno = EBADF;
        return false;
    }
    bool ok = std::fflush(file_) == 0 && !std::ferror(file_);
    int error = ok ? 0 : errno;
    if (std::fclose(file_) != 0 && ok) {
        ok = false;
        error = errno;
    }
    file_ = nullptr;
#ifdef _WIN32
    if (ok) std::remove(final_path_.c_str());
#endif
    if (ok && exchange_with_final()) {
        temp_path_.clear();
        return true;
    }
    if (ok && std::rename(temp_path_.c_str(), final_path_.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        std::remove(temp_path_.c_str());
        errno = error;
    }
    temp_path_.clear();
    return ok;
}

void output_file::discard() {
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temp_path_.empty()) {
        const int saved = errno;
        std::remove(temp_path_.c_str());
        errno = saved;
        temp_path_.clear();
    }
}
