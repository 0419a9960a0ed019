// Where a flash image's bytes go: one row per part of the image in address
// order, up to the end of the region it is flashed into, as a table for
// people and tab-separated for scripts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace glyphview {

struct budget_part {
    std::string part;  // the kind: "Descriptor", "Punktdaten", "frei", ...
    std::string name;  // what it is, where the kind has more than one
    uint32_t start = 0;
    uint64_t bytes = 0;
};

struct flash_budget {
    std::string file, image;   // the file and what its image is
    uint32_t region_start = 0;
    uint64_t region_size = 0;
    uint64_t used = 0;         // the image's bytes; more than region_size when it overflows
    std::vector<budget_part> parts;  // in address order, adding up to region_size (to used when it overflows)
};

// The budget of an add-on file's renderer font image against the 32-bit printers' font region (0xB0000
// bytes): descriptor, margin table, scope cascade, character descriptors and dot data, each with the fill
// behind it, and the free space. Throws decode_error for a file that is no font add-on file.
flash_budget addon_budget(const std::string& path, const std::vector<uint8_t>& data);

std::string budget_table(const flash_budget& budget);
std::string budget_tsv(const flash_budget& budget);

}  // namespace glyphview
