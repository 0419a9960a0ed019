// Opening an input file for reading so that a file that opens but cannot be
// read (a directory, on systems where fopen opens one) fails right there, as
// a file that cannot be opened, instead of looking like an empty file later.
#pragma once

#include <cstdio>
#include <string>

// The file opened for binary reading, or nullptr with errno telling why.
std::FILE* open_readable(const std::string& path);
