// The conversion driver: one EXP font into <font>.font and <font>.addon.
#pragma once

#include "outcome.h"

#include <string>

#include "records.h"

namespace glyphwerk {

// Revision of the converter shown in its banner lines.
inline constexpr char CONVERTER_REVISION_KEYWORD[] = "$Rev:: 72     $";
inline constexpr char DEFAULT_OUTPUT_DIRECTORY[] = "output";
inline constexpr size_t MAX_DATNAME_SIZE = 256;

// Converts the font; a failed conversion leaves no outputs of this font,
// one whose image does not fit the flash region keeps them.
outcome convert(const std::string& font_path, const std::string& output_dir, const options_typ* options);

}  // namespace glyphwerk
