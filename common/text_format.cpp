/*
 * Formats printf-style text of unlimited length into strings or chunked text, and escapes text for
 * C literals. The formatting functions share one scheme: a first pass into a stack buffer, which
 * also yields the full length, and a second pass only when the result did not fit. A formatting
 * error appends nothing.
 */
#include "text_format.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

void vappendf(std::string& out, const char* format, va_list args) {
    char small[512];
    va_list again;
    // The first vsnprintf uses up args, so the second pass needs its own copy.
    va_copy(again, args);
    const int n = std::vsnprintf(small, sizeof small, format, args);
    if (n < 0) {
        va_end(again);
        return;
    }
    // n leaves out the closing NUL: 511 characters still fit into small, 512 take the second pass.
    if (size_t(n) < sizeof small) {
        out.append(small, size_t(n));
    } else {
        const size_t at = out.size();
        // One byte more than the text, because vsnprintf writes a NUL behind it; the next resize
        // cuts that off again.
        out.resize(at + size_t(n) + 1);
        std::vsnprintf(&out[at], size_t(n) + 1, format, again);
        out.resize(at + size_t(n));
    }
    va_end(again);
}

constexpr size_t CHUNK_SIZE = size_t(1) << 20;

}  // namespace

void text_chunks::append(const char* data, size_t size) {
    // A piece is never split: when it would overfill the last chunk it opens a new one, and a
    // piece above CHUNK_SIZE gets a chunk of its own size.
    if (chunks_.empty() || (chunks_.back().size() + size > CHUNK_SIZE && !chunks_.back().empty())) {
        chunks_.emplace_back();
        chunks_.back().reserve(size > CHUNK_SIZE ? size : CHUNK_SIZE);
    }
    chunks_.back().append(data, size);
}

text_chunks& text_chunks::operator+=(const char* text) {
    append(text, std::strlen(text));
    return *this;
}

size_t text_chunks::size() const {
    size_t total = 0;
    for (const std::string& chunk : chunks_) total += chunk.size();
    return total;
}

std::string text_chunks::str() const {
    std::string all;
    all.reserve(size());
    for (const std::string& chunk : chunks_) all += chunk;
    return all;
}

void appendf(text_chunks& out, const char* format, ...) {
    char small[1024];
    va_list args, again;
    va_start(args, format);
    va_copy(again, args);
    const int n = std::vsnprintf(small, sizeof small, format, args);
    if (n >= 0 && size_t(n) < sizeof small) {
        out.append(small, size_t(n));
    } else if (n >= 0) {
        std::string big(size_t(n) + 1, '\0');
        std::vsnprintf(&big[0], big.size(), format, again);
        out.append(big.data(), size_t(n));
    }
    va_end(again);
    va_end(args);
}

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
        // Where char is signed, bytes from 0x80 up would be negative, pass the test below 0x20 and
        // be escaped.
        const unsigned char b = static_cast<unsigned char>(c);
        if (b < 0x20 || c == '"' || c == '\\') {
            // An octal escape ends after three digits, so a digit behind it stays separate: a line
            // feed and "1" become \0121, read as \012 and 1.
            appendf(out, "\\%03o", unsigned(b));
        } else {
            out += c;
        }
    }
    return out;
}
