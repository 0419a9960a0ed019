/*
 * Filters console lines by kind: print and console_print pack their arguments into a va_list and
 * hand them to vprint, the one place that asks shows and writes.
 */
#include "console_page.h"

#include <cstdio>

bool console_page::shows(console_line kind) const {
    switch (kind) {
    case console_line::version:
    case console_line::result:
    case console_line::error: return true;
    case console_line::progress:
    case console_line::statistics:
    case console_line::warning: return !quiet_;
    case console_line::full_report: return !quiet_ && !small_output_;
    case console_line::quiet_heading: return quiet_;
    }
    // Reached only by a value outside the enumerators; such a line is printed.
    return true;
}

void console_page::print(console_line kind, const char* format, ...) const {
    va_list args;
    va_start(args, format);
    vprint(kind, format, args);
    va_end(args);
}

void console_page::vprint(console_line kind, const char* format, va_list args) const {
    if (shows(kind)) std::vprintf(format, args);
}

void console_print(console_line kind, const char* format, ...) {
    va_list args;
    va_start(args, format);
    // A default page has both flags off, so a quiet_heading passed here prints nothing.
    console_page().vprint(kind, format, args);
    va_end(args);
}
