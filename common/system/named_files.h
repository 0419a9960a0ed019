// Files named in UTF-8, the programs' one encoding of every name and argument. On Windows each call goes
// through the system's wide (UTF-16) function, so that a name in any script, in any folder, opens, creates,
// renames or removes the file of exactly that name; elsewhere the name's bytes are the system's name.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>

#ifdef _WIN32
using named_file_status = struct _stat64;
#else
using named_file_status = struct stat;
#endif

std::FILE* open_named_file(const std::string& path, const char* mode);
// open(2) of a named file (flags as for open); -1 with errno set when it fails.
int open_named_descriptor(const std::string& path, int flags);
int remove_named_file(const std::string& path);
int rename_named_file(const std::string& from, const std::string& to);
// stat(2) of a named file: 0, or -1 with errno set.
int stat_named_file(const std::string& path, named_file_status& status);
// The path std::filesystem takes for a UTF-8 name, and a path's name in UTF-8.
std::filesystem::path path_of_name(const std::string& name);
std::string name_of_path(const std::filesystem::path& path);

#ifdef _WIN32
// UTF-8 and the system's UTF-16, both ways.
std::wstring wide_of_utf8(const std::string& text);
std::string utf8_of_wide(const std::wstring& text);
#endif
