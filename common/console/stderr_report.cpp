/*
 * Prints problem lines on standard error in two ways: the errno reporters go through perror and
 * put errno back afterwards, while the printf-style ones only choose a prefix and hand their
 * arguments to one shared print.
 */
#include "stderr_report.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

void print(std::FILE* stream, const char* prefix, const char* format, va_list args) {
    std::fputs(prefix, stream);
    // args is spent after this call and can't be read a second time; va_end stays with the caller
    // that ran va_start.
    std::vfprintf(stream, format, args);
    std::fputc('\n', stream);
}

}  // namespace

void report_file_error(const std::string& message, const std::string& path) {
    const int error = errno;
    std::perror(message.c_str());
    // Uses the saved copy, since perror may itself change errno.
    if (!path.empty()) std::fprintf(stderr, "Fehler: '%s': %s\n", path.c_str(), std::strerror(error));
    errno = error;
}

void report_system_error(const std::string& message) {
    const int error = errno;
    std::perror(message.c_str());
    errno = error;
}

void report_stderr_error(const char* format, ...) {
    va_list args;
    va_start(args, format);
    print(stderr, "Fehler: ", format, args);
    va_end(args);
}

void report_stderr_warning(const char* format, ...) {
    va_list args;
    va_start(args, format);
    print(stderr, "Warnung: ", format, args);
    va_end(args);
}

void report_stderr_note(const char* format, ...) {
    va_list args;
    va_start(args, format);
    print(stderr, "Hinweis: ", format, args);
    va_end(args);
}

void report_stderr_problem(bool error, const char* format, ...) {
    va_list args;
    va_start(args, format);
    print(stderr, error ? "Fehler: " : "Warnung: ", format, args);
    va_end(args);
}
