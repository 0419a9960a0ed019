// The memory of an 8-bit printer's package, as Zeichenwandler builds it and glyphview reads it back.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "byte_reader.h"

// Addresses the image keeps: a run that writes beyond them overflows its region anyway.
inline constexpr uint32_t FLASH_MEM_SIZE = 1u << 20;

// The package's memory, indexed by flash address: the one model of the
// package region that Zeichenwandler writes and glyphview reads. It holds the
// bytes from the region's start up to the highest address written (below
// FLASH_MEM_SIZE), so that its memory follows the package.
//
// A writer puts bytes and reads them back with get, where an address nothing
// was written to reads as 0. A reader of a boot package file makes the image
// of the region's bytes and reads its records through reader (for the package
// format's record readers), bytes with read and strings with text, each
// checked against them: an address outside is a format_error naming the field.
class flash_image {
public:
    explicit flash_image(uint32_t base = 0) : base_(base) {}
    flash_image(uint32_t base, std::vector<uint8_t> region) : base_(base), bytes_(std::move(region)) {}

    uint32_t base() const { return base_; }

    uint8_t get(uint32_t address) const {
        return address >= base_ && address - base_ < bytes_.size() ? bytes_[address - base_] : 0;
    }
    void put(uint32_t address, uint8_t value) {
        if (uint8_t* at = reach(address, 1)) *at = value;
    }
    // Writes as many of count bytes as lie below FLASH_MEM_SIZE.
    void put(uint32_t address, const uint8_t* bytes, uint32_t count) {
        if (address >= FLASH_MEM_SIZE || count == 0) return;
        const uint32_t n = std::min(count, FLASH_MEM_SIZE - address);
        if (uint8_t* at = reach(address, n)) std::memcpy(at, bytes, n);
    }
    // Moves length bytes within the image (both ranges below FLASH_MEM_SIZE) and zeroes what remains of the source.
    void move(uint32_t dst, uint32_t src, uint32_t length) {
        if (length == 0 || reach(dst, length) == nullptr || reach(src, length) == nullptr) return;
        std::memmove(&bytes_[dst - base_], &bytes_[src - base_], length);
        std::memset(&bytes_[src - base_], 0, length);
    }
    // The bytes of addresses start to end (exclusive), zero where nothing was written.
    std::vector<uint8_t> bytes(uint32_t start, uint32_t end) const {
        std::vector<uint8_t> out(end - start);
        for (uint32_t a = start; a < end; ++a) out[a - start] = get(a);
        return out;
    }

    // count bytes at address, all of them held.
    const uint8_t* read(uint32_t address, uint32_t count, const char* field) const {
        return held().bytes(offset(address), count, field);
    }
    // A reader of the record of count bytes at address, all of them held, for the package format's readers.
    byte_reader reader(uint32_t address, uint32_t count, const char* field) const {
        return held().sub(offset(address), count, field);
    }
    // Characters up to the first zero byte at address, at most max_size.
    std::string text(uint32_t address, size_t max_size, const char* field) const {
        return held().text(offset(address), max_size, field);
    }
    [[noreturn]] void fail(const std::string& message) const { held().fail(message); }

private:
    byte_reader held() const { return byte_reader(bytes_, "Boot-Paket"); }
    uint64_t offset(uint32_t address) const {
        if (address < base_) {
            char text[16];
            std::snprintf(text, sizeof text, "%X", address);
            fail(std::string("die Adresse 0x") + text + " liegt vor dem Paketbereich");
        }
        return address - base_;
    }
    // The image's bytes at address .. address + count - 1, grown to hold them; null outside the kept addresses.
    uint8_t* reach(uint32_t address, uint32_t count) {
        if (address < base_ || address >= FLASH_MEM_SIZE || FLASH_MEM_SIZE - address < count) return nullptr;
        const size_t end = size_t(address - base_) + count;
        if (end > bytes_.size()) bytes_.resize(std::max(end, std::min(2 * bytes_.size(), size_t(FLASH_MEM_SIZE - base_))));
        return &bytes_[address - base_];
    }
    uint32_t base_;
    std::vector<uint8_t> bytes_;
};
