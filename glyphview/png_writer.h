// Pictures as PNG files (libpng).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "render.h"

namespace glyphview {

// The PNG bytes of a picture (8-bit palette).
std::vector<uint8_t> png_bytes(const picture& p);

}  // namespace glyphview
