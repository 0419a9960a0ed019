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

#include <cstddef>

// A buffer for a large, fresh block of memory; on Linux it asks for large
// pages, which saves most of the page faults of filling it.
void* allocate_large_buffer(size_t size);
void free_large_buffer(void* buffer, size_t size);

// Lets the heap grow in one step of reserve bytes backed by large pages where
// the platform has them (Linux with glibc), so that a run that fills tens of
// megabytes of fresh memory takes a few page faults instead of thousands.
// The first populate bytes of it are filled at once. Elsewhere it does nothing.
void prefer_large_heap_pages(size_t reserve, size_t populate);
