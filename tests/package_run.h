// Zeichenwandler run as a process on a package, and what it left: the
// console, the boot package file and the C source of "out".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "test_support.h"

namespace test_support {

struct package {
    ProcessResult run;
    std::string bpk, c;
    uint32_t region = 0x4000;  // the package region's first address
    // Image bytes of flash address a, behind the default 16-byte framing.
    uint32_t u8(uint32_t a) const { return uint8_t(bpk.at(16 + a - region)); }
    uint32_t u16(uint32_t a) const { return u8(a) | u8(a + 1) << 8; }
    uint32_t u32(uint32_t a) const { return u16(a) | u16(a + 2) << 16; }
};

// Runs Zeichenwandler with args in dir; the outputs named "out" are read back.
inline package build_package(const TempDir& dir, const std::vector<std::string>& args, uint32_t region = 0x4000) {
    package p;
    p.region = region;
    p.run = run_program(ZEICHENWANDLER_EXE, args, dir.path());
    if (file_exists(dir.file("out.bpk"))) p.bpk = read_file(dir.file("out.bpk"));
    if (file_exists(dir.file("out.c"))) p.c = read_file(dir.file("out.c"));
    return p;
}

}  // namespace test_support
