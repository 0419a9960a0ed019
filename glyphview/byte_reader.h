// Bounds-checked little-endian reads: every offset is checked against the
// data, and a read outside it is a decode_error naming what was read; the
// values themselves are read by the little-endian helpers of common/.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "decoded.h"
#include "little_endian.h"

namespace glyphview {

class byte_reader {
public:
    byte_reader(const std::vector<uint8_t>& data, std::string what) : data_(data), what_(std::move(what)) {}

    size_t size() const { return data_.size(); }
    bool has(uint64_t offset, uint64_t count) const { return offset <= data_.size() && count <= data_.size() - offset; }

    void require(uint64_t offset, uint64_t count, const char* field) const {
        if (!has(offset, count)) {
            throw decode_error(what_ + ": " + field + " liegt ausserhalb der Datei (Offset " + std::to_string(offset) +
                               ", " + std::to_string(count) + " Bytes, Datei " + std::to_string(data_.size()) +
                               " Bytes)");
        }
    }
    uint8_t u8(uint64_t offset, const char* field) const {
        require(offset, 1, field);
        return data_[size_t(offset)];
    }
    uint32_t u16(uint64_t offset, const char* field) const { return le16(bytes(offset, 2, field)); }
    uint32_t u24(uint64_t offset, const char* field) const { return le24(bytes(offset, 3, field)); }
    uint32_t u32(uint64_t offset, const char* field) const { return le32(bytes(offset, 4, field)); }
    const uint8_t* bytes(uint64_t offset, uint64_t count, const char* field) const {
        require(offset, count, field);
        return data_.data() + offset;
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
    [[noreturn]] void fail(const std::string& message) const { throw decode_error(what_ + ": " + message); }

private:
    const std::vector<uint8_t>& data_;
    std::string what_;
};

}  // namespace glyphview
