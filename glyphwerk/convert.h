// The conversion driver: one EXP font into <font>.font and <font>.addon.
#pragma once

#include <string>

#include "records.h"

namespace glyphwerk {

// Revision of the converter shown in its banner lines.
inline constexpr char CONVERTER_REVISION_KEYWORD[] = "$Rev:: 72     $";
inline constexpr char DEFAULT_OUTPUT_DIRECTORY[] = "output";
inline constexpr size_t MAX_DATNAME_SIZE = 256;

// 0 on success, 2 when a file or the output directory cannot be used, -2 when
// the font image does not fit into the flash region (its outputs are kept).
int convert(const std::string& font_name, const std::string& output_dir, const options_typ* options,
            flash_typ* my_flash);

}  // namespace glyphwerk
