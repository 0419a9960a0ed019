// Printout of an add-on file, field by field.
#pragma once

#include <cstdint>
#include <string>

namespace glyphwerk {

// 0 after printing, 2 when the file cannot be opened.
uint8_t inspectFontAddOn(const std::string& addon_fileName);

}  // namespace glyphwerk
