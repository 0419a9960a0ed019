// Reading a whole file into memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class file_read { ok, cannot_open, cannot_read, too_large };

// Reads the file at path into data; otherwise error holds the system's text
// for the error, also left in errno (or a note that the file is larger than
// max_size bytes). A directory cannot be opened (EISDIR).
file_read read_file_bytes(const std::string& path, std::vector<uint8_t>& data, std::string& error,
                          size_t max_size = SIZE_MAX);

// A file's bytes for reading only: mapped into memory where the platform can
// (no copy of a large source), read into memory otherwise.
class file_view {
public:
    file_view() = default;
    ~file_view() { close(); }
    file_view(const file_view&) = delete;
    file_view& operator=(const file_view&) = delete;

    file_read open(const std::string& path, std::string& error, size_t max_size = SIZE_MAX);
    void close();
    const uint8_t* data() const { return mapped_ != nullptr ? mapped_ : copy_.data(); }
    size_t size() const { return mapped_ != nullptr ? size_ : copy_.size(); }

private:
    const uint8_t* mapped_ = nullptr;
    size_t size_ = 0;
    std::vector<uint8_t> copy_;
};
