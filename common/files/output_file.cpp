#include "output_file.h"
#include "named_files.h"

#include "readable_file.h"
#include "tools.h"

#include <cerrno>
#include <cstdlib>

#ifdef _WIN32
#include <cctype>
#else
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
// Windows' reserved device names, whatever the folder and the extension
// ("NUL", "nul.png", "C:\\out\\CON"), and the \\.\ device paths.
bool is_special_output(const std::string& path) {
    if (path.rfind("\\\\.\\", 0) == 0) return true;
    const size_t drive = path.find_last_of(':');
    std::string name = file_stem(path.substr(drive == std::string::npos ? 0 : drive + 1));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
    if (name == "CON" || name == "PRN" || name == "AUX" || name == "NUL" || name == "CONIN$" || name == "CONOUT$")
        return true;
    return name.size() == 4 && (name.rfind("COM", 0) == 0 || name.rfind("LPT", 0) == 0) && name[3] >= '1' &&
           name[3] <= '9';
}

// Windows programs rarely meet symlinks as outputs: the name is the file.
bool follow_links(const std::string& path, std::string& target) {
    target = path;
    return true;
}
#else
// An output that exists and is neither a regular file nor a directory: a
// device, a FIFO or a socket, reached through any symlinks.
bool is_special_output(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}

// The path a chain of symlinks leads to, whether or not a file is there
// (a dangling link's file is then created at its target); false (ELOOP) for a
// chain that does not end.
bool follow_links(const std::string& path, std::string& target) {
    target = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        std::string link(size_t(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t length = readlink(target.c_str(), link.data(), link.size());
        if (length < 0) return false;
        if (size_t(length) >= link.size()) continue;  // grew meanwhile: read it again
        link.resize(size_t(length));
        if (link.empty() || link[0] == '/') {
            target = link;
        } else {
            // A relative link names a path from the folder that holds the link.
            const size_t slash = target.find_last_of('/');
            target = (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) + link;
        }
    }
    errno = ELOOP;
    return false;
}
#endif

}  // namespace

bool output_file::create(const std::string& final_path, bool text_mode) {
    discard();
    final_path_ = final_path;
    in_place_ = is_special_output(final_path);
    if (in_place_) {
        file_ = open_named_file(final_path, text_mode ? "w" : "wb");
        return file_ != nullptr;
    }
    if (!follow_links(final_path, target_path_)) return false;
#ifdef _WIN32
    temp_path_ = target_path_ + ".part";
    file_ = open_named_file(temp_path_, text_mode ? "w" : "wb");
    if (file_ == nullptr) {
        name_file_on_the_way(temp_path_);
        temp_path_.clear();
        return false;
    }
#else
    std::string pattern = target_path_ + ".XXXXXX";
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
    if (lstat(target_path_.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (renameat2(AT_FDCWD, temp_path_.c_str(), AT_FDCWD, target_path_.c_str(), RENAME_EXCHANGE) != 0) return false;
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
    if (in_place_) {
        errno = error;
        return ok;
    }
#ifdef _WIN32
    if (ok) remove_named_file(target_path_);
#endif
    if (ok && exchange_with_final()) {
        temp_path_.clear();
        return true;
    }
    if (ok && rename_named_file(temp_path_, target_path_) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        remove_named_file(temp_path_);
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
        remove_named_file(temp_path_);
        errno = saved;
        temp_path_.clear();
    }
}

void remove_output_file(const std::string& path) {
    const int saved = errno;
    std::string target;
    if (!is_special_output(path) && follow_links(path, target)) {
#ifdef _WIN32
        remove_named_file(target);
#else
        struct stat st;
        if (lstat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) unlink(target.c_str());
#endif
    }
    errno = saved;
}
