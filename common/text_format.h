// printf-style formatting into std::string, and C string literal text.
#pragma once

#include <string>

#if defined(__GNUC__)
#define TEXT_FORMAT_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define TEXT_FORMAT_PRINTF(fmt, args)
#endif

// Appends the printf formatting of format and its arguments to out.
void appendf(std::string& out, const char* format, ...) TEXT_FORMAT_PRINTF(2, 3);

// The printf formatting of format and its arguments.
std::string formatf(const char* format, ...) TEXT_FORMAT_PRINTF(1, 2);

// text as it may stand between the quotes of a C string literal: '"', '\\'
// and bytes below 0x20 become three-digit octal escapes, all else stays.
std::string c_string_text(const std::string& text);
