// Reading a whole file into memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class file_read { ok, cannot_open, cannot_read, too_large };

// Reads the file at path into data; otherwise error holds the system's text
// for the error (or a note that the file is larger than max_size bytes).
file_read read_file_bytes(const std::string& path, std::vector<uint8_t>& data, std::string& error,
                          size_t max_size = SIZE_MAX);
