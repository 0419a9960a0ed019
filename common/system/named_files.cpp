#include "named_files.h"

#include <fcntl.h>

#include <cerrno>

#ifdef _WIN32
#include <io.h>
#include <windows.h>

std::wstring wide_of_utf8(const std::string& text) {
    if (text.empty()) return std::wstring();
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring wide(size_t(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), wide.data(), length);
    return wide;
}

std::string utf8_of_wide(const std::wstring& text) {
    if (text.empty()) return std::string();
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(size_t(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), utf8.data(), length, nullptr, nullptr);
    return utf8;
}

std::FILE* open_named_file(const std::string& path, const char* mode) {
    return _wfopen(wide_of_utf8(path).c_str(), wide_of_utf8(mode).c_str());
}

int open_named_descriptor(const std::string& path, int flags) {
    return _wopen(wide_of_utf8(path).c_str(), flags | O_BINARY);
}

int remove_named_file(const std::string& path) { return _wremove(wide_of_utf8(path).c_str()); }

int rename_named_file(const std::string& from, const std::string& to) {
    return _wrename(wide_of_utf8(from).c_str(), wide_of_utf8(to).c_str());
}

int stat_named_file(const std::string& path, named_file_status& status) {
    return _wstat64(wide_of_utf8(path).c_str(), &status);
}

std::filesystem::path path_of_name(const std::string& name) { return std::filesystem::path(wide_of_utf8(name)); }

std::string name_of_path(const std::filesystem::path& path) { return utf8_of_wide(path.wstring()); }
#else
#include <unistd.h>

std::FILE* open_named_file(const std::string& path, const char* mode) { return std::fopen(path.c_str(), mode); }

int open_named_descriptor(const std::string& path, int flags) { return ::open(path.c_str(), flags); }

int remove_named_file(const std::string& path) { return std::remove(path.c_str()); }

int rename_named_file(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str());
}

int stat_named_file(const std::string& path, named_file_status& status) { return stat(path.c_str(), &status); }

std::filesystem::path path_of_name(const std::string& name) { return std::filesystem::path(name); }

std::string name_of_path(const std::filesystem::path& path) { return path.string(); }
#endif
