// Where a flash image's bytes go: one row per part of the image in address
// order, up to the end of the region it is flashed into, what each font of a
// package cost and saved, and which controllers' regions hold the package; as
// a table for people and tab-separated for scripts. Worked out from the image
// alone, so that the boot package of a run that overflowed tells the same.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace glyphview {

// What a part is, for its colour in the picture.
enum class budget_kind { tables, font_head, font_table, font_glyphs, text, zk_number, gap, free };

struct budget_part {
    std::string part;  // the kind in words: "Descriptor", "Glyphen", "frei", ...
    std::string name;  // what it is, where the kind has more than one
    uint32_t start = 0;
    uint64_t bytes = 0;
    budget_kind kind = budget_kind::tables;
    bool moved_down = false;  // an ATmega128 block that was moved into the lower half
};

// One font of a package and what its glyphs take.
struct budget_font {
    std::string name;
    uint32_t characters = 0;     // characters that store bytes of their own or in another's
    uint64_t untrimmed = 0;      // every character all rows, none shared
    uint64_t trimmed = 0;        // every character its stored rows, none shared
    uint64_t glyph_bytes = 0;    // what the glyphs take in the image
    struct character {
        uint32_t code;
        uint64_t bytes;
    };
    std::vector<character> largest;  // the ten that store the most bytes, largest first

    uint64_t saved_by_trimming() const { return untrimmed - trimmed; }
    uint64_t saved_by_sharing() const { return trimmed - glyph_bytes; }
};

// The package's bytes in one controller's region, as its layout lays it out.
struct budget_fit {
    std::string controller;
    uint64_t bytes = 0, region = 0;
    bool same_layout = true;  // laid out as the package was
    uint64_t over = 0;        // bytes beyond the region; 0 when it holds the package
};

struct flash_budget {
    std::string file, image;   // the file and what its image is
    uint32_t region_start = 0;
    uint64_t region_size = 0;
    uint32_t half_start = 0;   // the ATmega128's upper half begins here; 0 for one region
    uint64_t used = 0;         // bytes of every part but the free space
    uint64_t over = 0;         // bytes of the parts beyond the region's end
    std::vector<budget_part> parts;  // in address order, adding up to region_size (to used when it overflows)
    std::vector<budget_font> fonts;
    std::vector<budget_fit> fits;
    std::vector<std::string> not_measured;  // parts whose bytes lie behind the cut of an overflowing package

    uint64_t free_bytes() const { return used < region_size ? region_size - used : 0; }
};

// The budget of an add-on file's renderer font image against the 32-bit printers' font region (0xB0000
// bytes): descriptor, margin table, scope cascade, character descriptors and dot data, each with the fill
// behind it, and the free space. Throws decode_error for a file that is no font add-on file.
flash_budget addon_budget(const std::string& path, const std::vector<uint8_t>& data);

// The budget of a boot package: its tables, each font's descriptor head, character table and glyphs, the
// texts, the ZK number, gaps and the free space (for the ATmega128 in both halves), each font's costs and
// savings, and its fit in every controller's region. Throws decode_error for a file that is none.
flash_budget package_budget(const std::string& path, const std::vector<uint8_t>& data);

// The budget of the file: an add-on file or a boot package; a generated C source names its binary twin.
flash_budget budget_of_file(const std::string& path, const std::vector<uint8_t>& data);

// "belegt U Bytes, frei F Bytes, Bereich R Bytes", with ": N Bytes zu viel" when it overflows.
std::string budget_summary(const flash_budget& budget);
// What a controller says of the package: "passt" or "N Bytes zu viel".
std::string fit_verdict(const budget_fit& fit);
// " in seinem Layout" for a controller whose layout is not the package's, else "".
const char* fit_layout_note(const budget_fit& fit);

std::string budget_table(const flash_budget& budget);
std::string budget_tsv(const flash_budget& budget);

}  // namespace glyphview
