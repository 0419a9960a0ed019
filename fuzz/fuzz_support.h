// Helpers shared by the fuzz targets: a scratch directory per process and a
// console that goes nowhere.
#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace fuzz_support {

inline const std::string& scratch() {
    static const std::string dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "fonttools_fuzz_XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        std::filesystem::create_directories(pattern + "/out");
        return pattern;
    }();
    return dir;
}

inline std::string path(const std::string& name) { return scratch() + "/" + name; }

inline void write(const std::string& name, const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(path(name).c_str(), "wb");
    if (f == nullptr) std::abort();
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
}

// The programs print a lot; the fuzzer's own reports go to standard error.
inline void silence_stdout() {
    static const bool done = [] {
        std::fflush(stdout);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        close(null);
        return true;
    }();
    (void)done;
}

}  // namespace fuzz_support
