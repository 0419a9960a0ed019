/*
 * Formats the converters' messages and picks the stream for each. Errors that end a run and the
 * overflow banner go to standard output through one shared page with default flags, while page
 * messages go through the caller's page, whose flags can suppress them. Warnings about unread
 * bytes and ignored arguments go to standard error, and a refused file is reported on both
 * streams.
 */
#include "report.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// Errors are on every console page, whatever QUIET says.
const console_page ERROR_PAGE;

}  // namespace

void report_error(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // Three calls make one message; args is consumed once, by the middle one, so the text around
    // it must need no arguments.
    ERROR_PAGE.print(console_line::error, "\n\nFehler: ");
    ERROR_PAGE.vprint(console_line::error, format, args);
    ERROR_PAGE.print(console_line::error, "\n");
    va_end(args);
}

void report_refused_file(const char* what, const std::string& path, const std::string& reason) {
    ERROR_PAGE.print(console_line::error, "\n\nFehler: %s '%s' %s.\n", what, path.c_str(), reason.c_str());
    report_stderr_error("'%s': %s", path.c_str(), reason.c_str());
}

void report_page_message(const console_page& page, console_line kind, const char* format, ...) {
    va_list args;
    va_start(args, format);
    page.vprint(kind, format, args);
    va_end(args);
}

void report_bytes_behind_blocks(const std::string& path, uint64_t bytes) {
    if (bytes != 0) {
        report_stderr_warning("das Fontfile '%s' hat %llu Bytes hinter seinem letzten Block; sie werden nicht gelesen",
                              path.c_str(), static_cast<unsigned long long>(bytes));
    }
}

void warn_ignored_argument(const std::string& arg, const char* not_what) {
    // An empty argument counts as no switch and is reported with not_what.
    if (!arg.empty() && arg[0] == '-') {
        report_stderr_warning("unbekannter Schalter '%s' wird ignoriert", arg.c_str());
    } else {
        report_stderr_warning("'%s' ist %s und wird ignoriert", arg.c_str(), not_what);
    }
}

void report_flash_overflow(int first_row_width) {
    // first_row_width must not be negative, because it is converted to size_t as the count of '!'.
    ERROR_PAGE.print(console_line::error,
                     "\n%s\n"
                     "!!!                                              !!!\n"
                     "!!! Fehler: Flash-Speicherbereich ueberschritten !!!\n"
                     "!!!                                              !!!\n"
                     "!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!\n",
                     std::string(size_t(first_row_width), '!').c_str());
}
