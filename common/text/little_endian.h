// Little-endian fields of the binary formats, the one set of helpers every
// format module and program uses (the word CRC and the CRC field, code points
// from iconv, the source fonts' headers too): values appended to a byte
// vector, and values stored into and read from bytes the caller has checked.
// Fields of a file read through byte_reader, which checks every offset.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

inline void put_le16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

inline void put_le24(std::vector<uint8_t>& out, uint32_t v) {
    put_le16(out, v & 0xFFFF);
    out.push_back(uint8_t(v >> 16));
}

inline void put_le32(std::vector<uint8_t>& out, uint32_t v) {
    put_le16(out, v & 0xFFFF);
    put_le16(out, v >> 16);
}

// Writes into p, which the caller has checked holds the value's bytes.
inline void store_le16(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
inline void store_le32(uint8_t* p, uint32_t v) {
    store_le16(p, v & 0xFFFF);
    store_le16(p + 2, v >> 16);
}

// Reads from p, which the caller has checked holds the value's bytes.
inline uint32_t le16(const uint8_t* p) { return p[0] | uint32_t(p[1]) << 8; }
inline uint32_t le24(const uint8_t* p) { return le16(p) | uint32_t(p[2]) << 16; }
inline uint32_t le32(const uint8_t* p) { return le16(p) | le16(p + 2) << 16; }
