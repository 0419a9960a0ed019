// The framing of a boot package file around the package region's image.
#pragma once

#include <cstdint>

namespace zeichenwandler {

inline constexpr uint8_t BOOT_START_CODE[] = {0x1B, 'B', '3', 'G', 'O', '_', 'B', 'O', 'O', 'T'};  // ESC "B3GO_BOOT"
inline constexpr uint8_t BOOT_HEADER[] = {0x1B, 'B', '5', 0x1B, 'B', '7'};                        // ESC "B5" ESC "B7"
inline constexpr uint8_t BOOT_CHECK[] = {0x00, 0x00};                                               // behind the image
inline constexpr uint8_t BOOT_END_CODE[] = {0x1B, 'B', '9'};                                         // ESC "B9"

}  // namespace zeichenwandler
