#include "text_format.h"

#include <cstdarg>
#include <cstdio>

namespace {

void vappendf(std::string& out, const char* format, va_list args) {
    char small[512];
    va_list again;
    va_copy(again, args);
    const int n = std::vsnprintf(small, sizeof small, format, args);
    if (n < 0) {
        va_end(again);
        return;
    }
    if (size_t(n) < sizeof small) {
        out.append(small, size_t(n));
    } else {
        const size_t at = out.size();
        out.resize(at + size_t(n) + 1);
        std::vsnprintf(&out[at], size_t(n) + 1, format, again);
        out.resize(at + size_t(n));
    }
    va_end(again);
}

}  // namespace

void appendf(std::string& out, const char* format, ...) {
    va_list args;
    va_start(args, format);
    vappendf(out, format, args);
    va_end(args);
}

std::string formatf(const char* format, ...) {
    std::string out;
    va_list args;
    va_start(args, format);
    vappendf(out, format, args);
    va_end(args);
    return out;
}

std::string c_string_text(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b < 0x20 || c == '"' || c == '\\') {
            appendf(out, "\\%03o", unsigned(b));
        } else {
            out += c;
        }
    }
    return out;
}
