// Run options and the flash image record of the renderer font converter.
#pragma once

#include <cstdint>
#include <memory>

#include "console_page.h"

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

}  // namespace glyphwerk
