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
