#include "text_format.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>


namespace {

// The printf formatting appended to out, through a small buffer on the stack
// when it fits.
template <class Out>
void append_formatted(Out& out, const char* format, va_list args) {
    char small[1024];
    va_list again;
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
}

// Chunks double from a few KiB: most texts are short.
constexpr size_t FIRST_CHUNK_SIZE = size_t(16) << 10;
constexpr size_t CHUNK_SIZE = size_t(2) << 20;

char* allocate_chunk(size_t size) {
    char* data = static_cast<char*>(std::malloc(size));
    if (data == nullptr) throw std::bad_alloc();
    return data;
}

}  // namespace

text_chunks::~text_chunks() { release(); }

text_chunks::text_chunks(text_chunks&& other) noexcept : chunks_(std::move(other.chunks_)) { other.chunks_.clear(); }

text_chunks& text_chunks::operator=(text_chunks&& other) noexcept {
    if (this != &other) {
        release();
        chunks_ = std::move(other.chunks_);
        other.chunks_.clear();
    }
    return *this;
}

void text_chunks::release() {
    for (const chunk& c : chunks_) std::free(c.data);
    chunks_.clear();
}

void text_chunks::append_slow(const char* data, size_t size) {
    while (size > 0) {
        if (chunks_.empty() || chunks_.back().size == chunks_.back().capacity) {
            const size_t capacity = chunks_.empty() ? FIRST_CHUNK_SIZE : std::min(2 * chunks_.back().capacity, CHUNK_SIZE);
            chunks_.push_back({allocate_chunk(capacity), 0, capacity});
        }
        chunk& last = chunks_.back();
        const size_t take = size < last.capacity - last.size ? size : last.capacity - last.size;
        std::memcpy(last.data + last.size, data, take);
        last.size += take;
        data += take;
        size -= take;
    }
}

text_chunks& text_chunks::operator+=(const char* text) {
    append(text, std::strlen(text));
    return *this;
}

size_t text_chunks::size() const {
    size_t total = 0;
    for (const chunk& c : chunks_) total += c.size;
    return total;
}

std::string text_chunks::str() const {
    std::string all;
    all.reserve(size());
    for (const chunk& c : chunks_) all.append(c.data, c.size);
    return all;
}

void appendf(text_chunks& out, const char* format, ...) {
    va_list args;
    va_start(args, format);
    append_formatted(out, format, args);
    va_end(args);
}

text_stream::text_stream(writer write, size_t buffer_size)
    : write_(std::move(write)), buffer_(new char[buffer_size]), at_(buffer_.get()), end_(buffer_.get() + buffer_size) {}

text_stream& text_stream::operator+=(const char* text) {
    append(text, std::strlen(text));
    return *this;
}

text_stream& text_stream::operator+=(const text_chunks& text) {
    for (const text_chunks::chunk& c : text.chunks()) append(c.data, c.size);
    return *this;
}

void text_stream::append_slow(const char* data, size_t size) {
    while (size > 0) {
        if (at_ == end_) flush();
        const size_t n = std::min(size, size_t(end_ - at_));
        std::memcpy(at_, data, n);
        at_ += n;
        data += n;
        size -= n;
    }
}

bool text_stream::flush() {
    if (ok_ && at_ != buffer_.get()) ok_ = write_(buffer_.get(), size_t(at_ - buffer_.get()));
    at_ = buffer_.get();
    return ok_;
}

void appendf(text_stream& out, const char* format, ...) {
    va_list args;
    va_start(args, format);
    append_formatted(out, format, args);
    va_end(args);
}

void appendf(std::string& out, const char* format, ...) {
    va_list args;
    va_start(args, format);
    append_formatted(out, format, args);
    va_end(args);
}

std::string formatf(const char* format, ...) {
    std::string out;
    va_list args;
    va_start(args, format);
    append_formatted(out, format, args);
    va_end(args);
    return out;
}

std::string hex_code_list(const std::vector<uint32_t>& codes, size_t limit) {
    std::string out;
    for (size_t i = 0; i < codes.size() && i < limit; ++i) appendf(out, "%s0x%02X", i != 0 ? ", " : "", codes[i]);
    if (codes.size() > limit) out += ", ...";
    return out;
}

bool parse_number(const std::string& text, uint32_t low, uint32_t high, uint32_t& value) {
    int base = 10;
    size_t at = 0;
    if (text.size() > 2 && (text.compare(0, 2, "U+") == 0 || text.compare(0, 2, "u+") == 0 ||
                            text.compare(0, 2, "0x") == 0 || text.compare(0, 2, "0X") == 0)) {
        base = 16;
        at = 2;
    }
    if (at >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[at]))) return false;
    if (base == 10 && !std::isdigit(static_cast<unsigned char>(text[at]))) return false;
    char* end = nullptr;
    errno = 0;
    const unsigned long v = std::strtoul(text.c_str() + at, &end, base);
    if (errno != 0 || *end != '\0' || v < low || v > high) return false;
    value = uint32_t(v);
    return true;
}

std::string octal_escape(uint8_t byte) {
    return {'\\', char('0' + (byte >> 6)), char('0' + ((byte >> 3) & 7)), char('0' + (byte & 7))};
}

std::string c_string_text(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b < 0x20 || c == '"' || c == '\\') {
            out += octal_escape(b);
        } else {
            out += c;
        }
    }
    return out;
}

std::string c_identifier(const std::string& name) {
    static const char* const keywords[] = {
        "auto", "break", "case", "char", "const", "continue", "default", "do", "double", "else", "enum", "extern",
        "float", "for", "goto", "if", "inline", "int", "long", "register", "restrict", "return", "short", "signed",
        "sizeof", "static", "struct", "switch", "typedef", "union", "unsigned", "void", "volatile", "while",
        "_Alignas", "_Alignof", "_Atomic", "_Bool", "_Complex", "_Generic", "_Imaginary", "_Noreturn",
        "_Static_assert", "_Thread_local", "alignas", "alignof", "bool", "constexpr", "false", "nullptr",
        "static_assert", "thread_local", "true", "typeof", "typeof_unqual"};
    std::string id;
    for (const char c : name) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        id += letter ? c : '_';
    }
    if (id.empty() || (id[0] >= '0' && id[0] <= '9')) id.insert(id.begin(), '_');
    for (const char* keyword : keywords)
        if (id == keyword) return id + '_';
    return id;
}

utf8_character read_utf8_character(const uint8_t* p, const uint8_t* end) {
    utf8_character r;
    const uint8_t lead = *p;
    if (lead < 0x80) {
        r.length = 1;
        r.code = lead;
        return r;
    }
    // The sequence's length by its lead byte, as the old 5- and 6-byte forms count it too, so that a refused
    // sequence is one problem with all its bytes.
    const size_t n = lead < 0xC0 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : lead < 0xFC ? 5
                   : lead < 0xFE ? 6 : 0;
    if (n == 0) {
        r.length = 1;
        r.problem = lead < 0xC0 ? "ein Folgebyte ohne Anfangsbyte" : "ein Byte, das UTF-8 nicht kennt";
        return r;
    }
    uint32_t code = lead & (0x7Fu >> n);
    for (size_t i = 1; i < n; ++i) {
        if (p + i >= end || (p[i] & 0xC0) != 0x80) {
            r.length = i;
            r.cut = p + i >= end;
            r.problem = r.cut ? "eine am Ende abgeschnittene Folge" : "eine abgebrochene Folge";
            return r;
        }
        code = code << 6 | (p[i] & 0x3F);
    }
    r.length = n;
    // The least code point each length may carry: a shorter form would do, so a longer one is overlong.
    static const uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (n > 4) r.problem = "eine 5- oder 6-Byte-Form, die UTF-8 nicht kennt";
    else if (code < smallest[n]) r.problem = "eine zu lange Form";
    else if (code > 0x10FFFF) r.problem = "ein Zeichen ueber U+10FFFF";
    else if (code >= 0xD800 && code <= 0xDFFF) r.problem = "ein Surrogat, das UTF-8 nicht kennt";
    else r.code = code;
    return r;
}

bool first_utf8_fault(const uint8_t* p, size_t n, utf8_fault& fault) {
    fault = utf8_fault{};
    for (const uint8_t* const end = p + n; p < end;) {
        const utf8_character c = read_utf8_character(p, end);
        if (c.problem != nullptr) {
            fault.problem = c.problem;
            return true;
        }
        p += c.length;
        if (c.code == '\n') {
            ++fault.line;
            fault.column = 1;
        } else {
            ++fault.column;
        }
    }
    return false;
}

size_t decode_utf8(const uint8_t* p, const uint8_t* end, uint32_t& code) {
    const utf8_character c = read_utf8_character(p, end);
    if (c.problem != nullptr) return 0;
    code = c.code;
    return c.length;
}

void utf8_detector::feed(const uint8_t* p, size_t n) {
    for (size_t i = 0; i < n && !broken_; ++i) {
        if (held_ == 0 && p[i] < 0x80) continue;
        multibyte_ = true;
        sequence_[held_++] = p[i];
        // Judged by the one rule of read_utf8_character once complete or broken; a sequence cut short by the
        // end of the piece waits for the next.
        const utf8_character c = read_utf8_character(sequence_, sequence_ + held_);
        if (c.cut) continue;
        broken_ = c.problem != nullptr;
        held_ = 0;
    }
}
