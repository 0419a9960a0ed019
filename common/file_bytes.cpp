/*
 * Loads a file in pieces of up to 64 KiB, checking the size limit before each piece is appended.
 */
#include "file_bytes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

bool read_file_bytes(const std::string& path, std::vector<uint8_t>& data, std::string& error, size_t max_size) {
    data.clear();
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) {
        error = std::strerror(errno);
        return false;
    }
    uint8_t block[65536];
    size_t got;
    bool too_large = false;
    while (!too_large && (got = std::fread(block, 1, sizeof block, f)) > 0) {
        // data never outgrows max_size, so the subtraction can't wrap. With a limit of 10, an
        // 11-byte file read in one piece stops here with data still empty.
        too_large = got > max_size - data.size();
        if (!too_large) data.insert(data.end(), block, block + got);
    }
    const bool failed = std::ferror(f) != 0;
    // Saved before fclose, which may change errno.
    const int e = errno;
    std::fclose(f);
    if (failed) error = std::strerror(e);
    if (too_large) error = "die Datei ist groesser als " + std::to_string(max_size) + " Bytes";
    return !failed && !too_large;
}
