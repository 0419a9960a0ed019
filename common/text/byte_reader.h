// The one way the binary formats read fields out of bytes they were given:
// every offset is checked against the data, and a read outside it is a
// format_error naming the format, the field, its offset and the data's size.
// The add-on inspector alone shows a short or foreign file as far as it goes:
// its reader is made with past_end::reads_as_zero, where a value past the end
// reads as 0 and a text stops at the end.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "little_endian.h"

// A file that is not of the format it is read as, or is damaged.
class format_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class past_end { is_an_error, reads_as_zero };

class byte_reader {
public:
    byte_reader(const uint8_t* data, size_t size, std::string format, past_end rule = past_end::is_an_error)
        : data_(data), size_(size), format_(std::move(format)), rule_(rule) {}
    byte_reader(const std::vector<uint8_t>& data, std::string format, past_end rule = past_end::is_an_error)
        : byte_reader(data.data(), data.size(), std::move(format), rule) {}

    size_t size() const { return size_; }
    const std::string& format() const { return format_; }
    bool has(uint64_t offset, uint64_t count) const { return offset <= size_ && count <= size_ - offset; }

    void require(uint64_t offset, uint64_t count, const char* field) const {
        if (!has(offset, count)) {
            fail(std::string(field) + " liegt ausserhalb der Datei (Offset " + std::to_string(offset) + ", " +
                 std::to_string(count) + " Bytes, Datei " + std::to_string(size_) + " Bytes)");
        }
    }
    uint8_t u8(uint64_t offset, const char* field) const {
        if (rule_ == past_end::reads_as_zero) return offset < size_ ? data_[offset] : 0;
        require(offset, 1, field);
        return data_[offset];
    }
    uint32_t u16(uint64_t offset, const char* field) const {
        if (rule_ == past_end::reads_as_zero) return u8(offset, field) | uint32_t(u8(offset + 1, field)) << 8;
        return le16(bytes(offset, 2, field));
    }
    uint32_t u24(uint64_t offset, const char* field) const {
        if (rule_ == past_end::reads_as_zero) return u16(offset, field) | uint32_t(u8(offset + 2, field)) << 16;
        return le24(bytes(offset, 3, field));
    }
    uint32_t u32(uint64_t offset, const char* field) const {
        if (rule_ == past_end::reads_as_zero) return u16(offset, field) | u16(offset + 2, field) << 16;
        return le32(bytes(offset, 4, field));
    }

    // count bytes at offset, all within the data (also under reads_as_zero:
    // a caller that takes a span takes all of it).
    const uint8_t* bytes(uint64_t offset, uint64_t count, const char* field) const {
        require(offset, count, field);
        return data_ + offset;
    }
    // The count bytes at offset as characters; under reads_as_zero those
    // within the data.
    std::string chars(uint64_t offset, uint64_t count, const char* field) const {
        if (rule_ == past_end::reads_as_zero) {
            std::string out;
            for (uint64_t i = offset; i < offset + count && i < size_; ++i) out += char(data_[i]);
            return out;
        }
        const uint8_t* p = bytes(offset, count, field);
        return std::string(reinterpret_cast<const char*>(p), size_t(count));
    }
    // Characters up to the first zero byte, at most max_size.
    std::string text(uint64_t offset, size_t max_size, const char* field) const {
        std::string out;
        for (size_t i = 0; i < max_size; ++i) {
            const uint8_t c = u8(offset + i, field);
            if (c == 0) break;
            out += char(c);
        }
        return out;
    }
    [[noreturn]] void fail(const std::string& message) const { throw format_error(format_ + ": " + message); }

    // A reader of the count bytes at offset, all within the data (a table or a block of the format): its
    // offsets count from there, and a read outside it is refused as outside this reader's data would be.
    byte_reader sub(uint64_t offset, uint64_t count, const char* field) const {
        if (rule_ == past_end::reads_as_zero && !has(offset, count)) {
            const uint64_t start = offset < size_ ? offset : size_;
            return byte_reader(data_ + start, size_t(size_ - start), format_, rule_);
        }
        return byte_reader(bytes(offset, count, field), size_t(count), format_, rule_);
    }
    // A reader of the bytes from offset to the end.
    byte_reader from(uint64_t offset, const char* field) const {
        require(offset, 0, field);
        return sub(offset, size_ - offset, field);
    }

private:
    const uint8_t* data_;
    size_t size_;
    std::string format_;
    past_end rule_;
};
