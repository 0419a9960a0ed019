// printf-style formatting into std::string, and C string literal text.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#if defined(__GNUC__)
#define TEXT_FORMAT_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define TEXT_FORMAT_PRINTF(fmt, args)
#endif

// A long text built by appending, held in chunks of 2 MiB so that growing it
// never copies what is already there (and the platform may back each chunk
// with one large page instead of hundreds of small ones).
class text_chunks {
public:
    text_chunks() = default;
    ~text_chunks();
    text_chunks(text_chunks&& other) noexcept;
    text_chunks& operator=(text_chunks&& other) noexcept;
    text_chunks(const text_chunks&) = delete;
    text_chunks& operator=(const text_chunks&) = delete;

    void append(const char* data, size_t size);
    text_chunks& operator+=(const std::string& text) { append(text.data(), text.size()); return *this; }
    text_chunks& operator+=(const char* text);
    text_chunks& operator+=(char c) { append(&c, 1); return *this; }

    struct chunk {
        char* data;
        size_t size;
        size_t capacity;
    };
    const std::vector<chunk>& chunks() const { return chunks_; }
    size_t size() const;
    std::string str() const;  // the whole text in one string

private:
    void release();
    std::vector<chunk> chunks_;
};

// Appends the printf formatting of format and its arguments to out.
void appendf(std::string& out, const char* format, ...) TEXT_FORMAT_PRINTF(2, 3);
void appendf(text_chunks& out, const char* format, ...) TEXT_FORMAT_PRINTF(2, 3);

// The printf formatting of format and its arguments.
std::string formatf(const char* format, ...) TEXT_FORMAT_PRINTF(1, 2);

// text as it may stand between the quotes of a C string literal: '"', '\\'
// and bytes below 0x20 become three-digit octal escapes, all else stays.
std::string c_string_text(const std::string& text);
