// Text the programs build and read: long texts grown in chunks, printf-style
// formatting, hex digits and code lists for messages, C identifiers and C
// string literal text, and the one rule of well-formed UTF-8.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "printf_format.h"

// A long text built by appending, held in chunks that double from 16 KiB to
// 2 MiB so that growing it never copies what is already there.
class text_chunks {
public:
    text_chunks() = default;
    ~text_chunks();
    text_chunks(text_chunks&& other) noexcept;
    text_chunks& operator=(text_chunks&& other) noexcept;
    text_chunks(const text_chunks&) = delete;
    text_chunks& operator=(const text_chunks&) = delete;

    void append(const char* data, size_t size) {
        // Most pieces are a few bytes and fit into the last chunk.
        if (!chunks_.empty() && size <= chunks_.back().capacity - chunks_.back().size) {
            chunk& last = chunks_.back();
            std::memcpy(last.data + last.size, data, size);
            last.size += size;
        } else {
            append_slow(data, size);
        }
    }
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
    void append_slow(const char* data, size_t size);
    void release();
    std::vector<chunk> chunks_;
};

// Text handed on as it is made: appended to a buffer of fixed size that goes
// to write() whenever it fills, so that a text of any length needs only that
// much memory. After a failed write nothing more is handed on.
class text_stream {
public:
    using writer = std::function<bool(const char*, size_t)>;
    explicit text_stream(writer write, size_t buffer_size = size_t(1) << 18);
    text_stream(const text_stream&) = delete;
    text_stream& operator=(const text_stream&) = delete;

    void append(const char* data, size_t size) {
        if (size <= size_t(end_ - at_)) {
            std::memcpy(at_, data, size);
            at_ += size;
        } else {
            append_slow(data, size);
        }
    }
    text_stream& operator+=(const std::string& text) { append(text.data(), text.size()); return *this; }
    text_stream& operator+=(const char* text);
    text_stream& operator+=(char c) {
        if (at_ == end_) flush();
        *at_++ = c;
        return *this;
    }
    text_stream& operator+=(const text_chunks& text);

    // Hands on what is buffered; false when any write failed.
    bool flush();

private:
    void append_slow(const char* data, size_t size);
    writer write_;
    std::unique_ptr<char[]> buffer_;
    char* at_;
    char* end_;
    bool ok_ = true;
};

// count copies of c appended to out, a piece at a time.
template <class Out>
void append_repeated(Out& out, char c, size_t count) {
    char piece[32];
    std::memset(piece, c, sizeof piece);
    while (count > 0) {
        const size_t n = count < sizeof piece ? count : sizeof piece;
        out.append(piece, n);
        count -= n;
    }
}

// The hot columns of generated sources without printf, appended to out: the
// same text as "%<width>d" (or "%-<width>d" when left).
template <class Out>
void append_decimal(Out& out, long long value, int width = 0, bool left = false) {
    char digits[24];  // a sign and the 19 digits of the largest magnitude
    const size_t n = size_t(std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
    const size_t pad = width > 0 && size_t(width) > n ? size_t(width) - n : 0;
    if (!left) append_repeated(out, ' ', pad);
    out.append(digits, n);
    if (left) append_repeated(out, ' ', pad);
}

// The same text as "%0<width>x" ("%0<width>X" when upper; "%<width>x" when pad is a blank).
template <class Out>
void append_hex(Out& out, unsigned long long value, int width, bool upper = false, char pad = '0') {
    char digits[16];
    const size_t n = size_t(std::to_chars(digits, digits + sizeof digits, value, 16).ptr - digits);
    if (upper)
        for (size_t i = 0; i < n; ++i) digits[i] = char(digits[i] >= 'a' ? digits[i] - 'a' + 'A' : digits[i]);
    append_repeated(out, pad, width > 0 && size_t(width) > n ? size_t(width) - n : 0);
    out.append(digits, n);
}

template <class Out>
void append_hex2_upper(Out& out, unsigned value) {
    append_hex(out, value, 2, true);
}

// "0x" and two lower-case hex digits, the same text as "0x%02x", for each
// byte: the four characters of byte b start at HEX_BYTE_TEXTS.text[b].
struct hex_byte_texts {
    char text[256][4];
    constexpr hex_byte_texts() : text() {
        const char digits[] = "0123456789abcdef";
        for (int b = 0; b < 256; ++b) {
            text[b][0] = '0';
            text[b][1] = 'x';
            text[b][2] = digits[b >> 4];
            text[b][3] = digits[b & 15];
        }
    }
};
inline constexpr hex_byte_texts HEX_BYTE_TEXTS;

template <class Out>
void append_hex_byte(Out& out, uint8_t value) {
    out.append(HEX_BYTE_TEXTS.text[value], 4);
}

// The value of a hex digit (either case), -1 for every other byte.
inline int hex_digit(uint8_t c) {
    struct table {
        int8_t value[256];
        constexpr table() : value() {
            for (int b = 0; b < 256; ++b)
                value[b] = int8_t(b >= '0' && b <= '9'   ? b - '0'
                                  : b >= 'A' && b <= 'F' ? b - 'A' + 10
                                  : b >= 'a' && b <= 'f' ? b - 'a' + 10
                                                         : -1);
        }
    };
    static constexpr table digits;
    return digits.value[c];
}

// A string literal without measuring it.
template <class Out, size_t N>
void append_literal(Out& out, const char (&text)[N]) {
    out.append(text, N - 1);
}

// The banner over a part of a generated C source: the title between two
// rules of asterisks, then an empty line.
inline constexpr char C_RULE_LINE[] =
    "//*****************************************************************************************\n";

template <class Out>
void append_c_banner(Out& out, const std::string& title) {
    out += C_RULE_LINE;
    out += "//*\n//* ";
    out += title;
    out += "\n//*\n";
    out += C_RULE_LINE;
    out += "\n";
}

// Appends the printf formatting of format and its arguments to out.
void appendf(std::string& out, const char* format, ...) PRINTF_FORMAT(2, 3);
void appendf(text_chunks& out, const char* format, ...) PRINTF_FORMAT(2, 3);
void appendf(text_stream& out, const char* format, ...) PRINTF_FORMAT(2, 3);

// The printf formatting of format and its arguments.
std::string formatf(const char* format, ...) PRINTF_FORMAT(1, 2);

// Codes for a message: "0x41, 0x42", at most limit of them, then ", ..." for the rest.
std::string hex_code_list(const std::vector<uint32_t>& codes, size_t limit = SIZE_MAX);

// A file base name as a C identifier: every character other than A-Z, a-z,
// 0-9 and _ becomes _, a leading digit gets a _ before it, a C keyword one
// after it; a name that is a valid identifier stays as it is.
std::string c_identifier(const std::string& name);

// The one number parser of the command lines: decimal digits, or hexadecimal ones after "0x" or "U+" (as
// expfont's --range writes code points); false for anything else (a sign, a blank, trailing characters) or a
// value outside low..high.
bool parse_number(const std::string& text, uint32_t low, uint32_t high, uint32_t& value);

// A byte as a C string literal's three-digit octal escape ("\\344").
std::string octal_escape(uint8_t byte);

// text as it may stand between the quotes of a C string literal: '"', '\\'
// and bytes below 0x20 become three-digit octal escapes, all else stays.
std::string c_string_text(const std::string& text);

// One character of UTF-8 at p (before end), by the one rule every reader of
// UTF-8 follows: well-formed sequences only. Overlong forms, surrogates, code
// points above U+10FFFF, continuation bytes without a lead byte, a sequence
// cut short or broken off, and 5- and 6-byte forms are refused: problem then
// says what the bytes are (in the messages' words), and length is how many
// bytes belong to the refused sequence.
struct utf8_character {
    size_t length = 0;
    uint32_t code = 0;
    const char* problem = nullptr;
    bool cut = false;  // well-formed so far, but end came before the sequence's last byte
};
utf8_character read_utf8_character(const uint8_t* p, const uint8_t* end);

// The first place in n bytes where they are no well-formed UTF-8: false when
// there is none, else true with its line and column (both from 1, a column
// a character) and what the bytes there are.
struct utf8_fault {
    int line = 1, column = 1;
    const char* problem = nullptr;
};
bool first_utf8_fault(const uint8_t* p, size_t n, utf8_fault& fault);

// Decodes one UTF-8 character at p (before end) into code: the bytes it
// takes, 0 when the bytes there are not one well-formed character.
size_t decode_utf8(const uint8_t* p, const uint8_t* end, uint32_t& code);

// Tells, over bytes fed to it in pieces, whether they look like UTF-8 text:
// some bytes above 0x7F, and all of them well-formed UTF-8 by the rule of
// read_utf8_character, none cut off at the end. A text in a single-byte code
// page ("Gr\xFC\xDF" "e") almost never does.
class utf8_detector {
public:
    void feed(const uint8_t* p, size_t n);
    bool looks_like_utf8() const { return multibyte_ && !broken_ && held_ == 0; }  // nothing left cut off

private:
    uint8_t sequence_[6] = {};  // the bytes of the sequence so far (5- and 6-byte forms are refused whole)
    size_t held_ = 0;
    bool multibyte_ = false, broken_ = false;
};
