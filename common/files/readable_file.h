// Opening an input file for reading so that a directory (which fopen opens on
// some systems) fails right there, as a file that cannot be opened, instead
// of looking like an empty or truncated file later.
#pragma once

#include <cstdio>
#include <string>

// The file opened for binary reading, or nullptr with errno telling why.
std::FILE* open_readable(const std::string& path);

// Whether two names lead to one file (through another path or a link).
bool same_file(const std::string& a, const std::string& b);

// After a failed open or stat of path with ENOENT: ENOTDIR where a folder on
// the way is a plain file. Windows says "No such file or directory" there;
// Linux already says "Not a directory".
void name_file_on_the_way(const std::string& path);
