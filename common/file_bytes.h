// Reading a whole file into memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Reads the file at path into data; false with the system's text for the
// error (or a note that the file is larger than max_size bytes).
bool read_file_bytes(const std::string& path, std::vector<uint8_t>& data, std::string& error,
                     size_t max_size = SIZE_MAX);
