// Everything that differs between the platforms the converters run on.
#pragma once

#include <string>

// Separator the programs use when they join a directory and a file name.
#ifdef _WIN32
inline constexpr char PATH_SEPARATOR = '\\';
#else
inline constexpr char PATH_SEPARATOR = '/';
#endif

// Joins a directory and a file name with PATH_SEPARATOR.
std::string join_path(const std::string& directory, const std::string& name);

// The console's "press a key" wait: prompt, one key, newline. Returns at once
// when standard input is at its end or cannot be read.
void wait_for_key_press();

#include <cstdint>
#include <ctime>

// Size and last-modification time of a file; false (errno set) when the
// file's status cannot be read.
bool file_status(const std::string& path, uint64_t& size, std::time_t& modified);

enum class directory_status { is_directory, cannot_query, not_a_directory };

// Whether path names an existing directory; cannot_query leaves errno set.
directory_status query_directory(const std::string& path);

