// Run options and the flash image record of the renderer font converter.
#pragma once

#include <cstdint>
#include <memory>

namespace glyphwerk {

inline constexpr char version_string[20] = "Version 1.0 (0.1.6)";
inline constexpr char version_description[77] =
    "8/16bit, mono/proportional fonts, addOn, bigFonts (256x192px), underlineSpec";

// Forced character code width (options_typ::bit_coding).
enum : uint8_t { FORCE_CODING_default = 0, FORCE_CODING_8bit = 1, FORCE_CODING_16bit = 2 };

// Switches of one run; all 0 at start, set only by the command line.
struct options_typ {
    uint8_t halt_on_exit;
    uint8_t quiet;
    uint8_t small_output;
    uint8_t no_inc;                 // do not keep the .font output
    uint8_t no_addon;               // do not keep the .addon output
    uint8_t bit_coding;             // FORCE_CODING_*
    uint8_t testAddOn;              // print the new add-on file after a conversion
};

// Address map of the 32-bit printers' font region.
inline constexpr uint32_t FLASH_END_ADRESS_VELA = 0xB0000;

// The flash region of one renderer font: its end, and how far the dot data
// reach (the image itself is built in sections).
struct flash_typ {
    uint32_t flash_end_ptr;  // a run whose dot data end above it overflows the flash
    uint32_t fnt_graph_ptr;  // dot-data bytes placed so far
};

// A zero-filled flash record on the heap with the region bounds of the
// 32-bit printers, as a run starts with it.
inline std::unique_ptr<flash_typ> make_flash_vela() {
    auto flash = std::make_unique<flash_typ>();  // value-initialised: all zero
    flash->flash_end_ptr = FLASH_END_ADRESS_VELA;
    return flash;
}

}  // namespace glyphwerk
