// Windows bitmap fonts as expfont and glyphview tell them apart from other
// files: a .fon is a Windows executable ("MZ") holding FNT font resources,
// a bare .fnt one such resource, version 2.0 or 3.0, whose header gives its
// own size. FreeType's Windows font driver reads both; only their magic and
// sizes are needed here.
#pragma once

#include <cstddef>
#include <cstdint>

#include "byte_reader.h"

inline constexpr size_t FNT_VERSION = 0;    // 16 bits: 0x0200 or 0x0300
inline constexpr size_t FNT_FILE_SIZE = 2;  // 32 bits: the resource's own size
inline constexpr size_t FNT_CHARSET = 85;   // the character set byte
inline constexpr size_t FNT_HEADER_SIZE_2 = 118;
inline constexpr size_t FNT_HEADER_SIZE_3 = 148;

// A Windows executable, which a .fon font file is.
inline bool is_windows_executable(const uint8_t* data, size_t size) {
    return size >= 2 && data[0] == 'M' && data[1] == 'Z';
}

// A bare FNT resource: version 2.0 or 3.0, its own size within the data (a
// resource cut out of a .fon may be followed by its alignment's padding).
inline bool is_fnt_resource(const uint8_t* data, size_t size) {
    const byte_reader in(data, size, "FNT");
    if (!in.has(0, FNT_HEADER_SIZE_2)) return false;
    const uint32_t version = in.u16(FNT_VERSION, "die Version");
    if (version != 0x0200 && version != 0x0300) return false;
    const size_t header = version == 0x0300 ? FNT_HEADER_SIZE_3 : FNT_HEADER_SIZE_2;
    if (!in.has(0, header)) return false;
    const uint32_t own_size = in.u32(FNT_FILE_SIZE, "die Groesse");
    return own_size >= header && own_size <= size;
}
