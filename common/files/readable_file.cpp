#include "readable_file.h"
#include "named_files.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

std::FILE* open_readable(const std::string& path) {
    std::FILE* file = open_named_file(path, "rb");
    if (file == nullptr) {
        // Windows refuses to open a directory as "Permission denied": it is named as a directory there too.
        named_file_status status;
        if (errno == EACCES && stat_named_file(path, status) == 0 && S_ISDIR(status.st_mode)) errno = EISDIR;
        return nullptr;
    }
    // No byte is read here: the caller may still give the file a buffer of its own.
    struct stat status;
    if (fstat(fileno(file), &status) == 0 && S_ISDIR(status.st_mode)) {
        std::fclose(file);
        errno = EISDIR;
        return nullptr;
    }
    return file;
}

bool same_file(const std::string& a, const std::string& b) {
    std::error_code ignored;
    return std::filesystem::equivalent(path_of_name(a), path_of_name(b), ignored);
}

void name_file_on_the_way(const std::string& path) {
#ifdef _WIN32
    if (errno != ENOENT) return;
    const int saved = errno;
    std::error_code ignored;
    for (std::filesystem::path p = path_of_name(path).parent_path(); !p.empty(); p = p.parent_path()) {
        const std::filesystem::file_status st = std::filesystem::status(p, ignored);
        if (std::filesystem::exists(st)) {
            errno = std::filesystem::is_directory(st) ? saved : ENOTDIR;
            return;
        }
        if (p == p.parent_path()) break;
    }
    errno = saved;
#else
    (void)path;
#endif
}
