// Little-endian fields of the binary formats: appended to a byte vector, and
// read from bytes of which those beyond the end read as 0 (a reader that
// shows a damaged file as far as it goes checks the sizes itself).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

inline void put_le16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

inline void put_le32(std::vector<uint8_t>& out, uint32_t v) {
    put_le16(out, v & 0xFFFF);
    put_le16(out, v >> 16);
}

struct le_bytes {
    const uint8_t* data;
    size_t size;
    uint8_t u8(uint64_t at) const { return at < size ? data[at] : 0; }
    uint32_t u16(uint64_t at) const { return u8(at) | uint32_t(u8(at + 1)) << 8; }
    uint32_t u32(uint64_t at) const { return u16(at) | u16(at + 2) << 16; }
};
