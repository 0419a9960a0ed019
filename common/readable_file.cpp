#include "readable_file.h"

#include <cerrno>

std::FILE* open_readable(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return nullptr;
    // One byte read and put back: a read error shows now, with the system's reason.
    const int first = std::getc(file);
    if (first == EOF && std::ferror(file)) {
        const int error = errno;
        std::fclose(file);
        errno = error;
        return nullptr;
    }
    if (first != EOF) std::ungetc(first, file);
    return file;
}
