// The 8-bit printers' controllers, one row each: what picks a controller on
// Zeichenwandler's command line, its package region and how the package is
// laid out there. A new controller is one row here (and a new layout only
// when it lays a package out in a new way); Zeichenwandler, glyphview and the
// tests read this table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "avr_package_format.h"

enum class package_layout {
    one_region,  // tables at the region's start, 16-bit addresses
    two_halves,  // the ATmega128's linked layout: 32-bit header and lists, blocks moved below 64 KiB
};

// The numbers stand in the rows themselves: the build reads this table for
// the CMake step's controller words and the firmware's C header.
struct avr_controller {
    const char* name;       // "ATmega32": the console's and glyphview's name
    const char* flag;       // the word that picks it after -F (and in the CMake step)
    uint32_t region_start;  // the package region, end exclusive
    uint32_t region_end;
    package_layout layout;
    bool far_reads;         // the region reaches above 64 KiB: the firmware reads it with far addresses

    uint32_t region_size() const { return region_end - region_start; }
    // One region: the text table behind the font pointer table and the ZK slot.
};

inline constexpr avr_controller AVR_CONTROLLERS[] = {
    {"ATmega32", "ATMEGA_32", 0x4000, 0x6F80, package_layout::one_region, false},
    {"ATmega64", "ATMEGA_64", 0x6000, 0xDF00, package_layout::one_region, false},
    {"ATmega128", "ATMEGA_128", 0xA000, 0x1DF00, package_layout::two_halves, true},
};
inline constexpr size_t AVR_CONTROLLER_COUNT = sizeof AVR_CONTROLLERS / sizeof AVR_CONTROLLERS[0];

// The row a flag word picks, or nullptr.
inline const avr_controller* controller_by_flag(const std::string& flag) {
    for (const avr_controller& c : AVR_CONTROLLERS)
        if (flag == c.flag) return &c;
    return nullptr;
}

// The row whose region has size bytes, or nullptr: a boot package's image is its whole region.
inline const avr_controller* controller_by_region_size(size_t size) {
    for (const avr_controller& c : AVR_CONTROLLERS)
        if (size == c.region_size()) return &c;
    return nullptr;
}
