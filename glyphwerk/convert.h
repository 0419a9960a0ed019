// The conversion driver: one EXP font into <font>.font and <font>.addon.
#pragma once

#include <string>

#include "records.h"

namespace glyphwerk {

// 0 on success, 2 when a file or the output directory cannot be used, -2 when
// the font image does not fit into the flash region.
int convert(const std::string& font_name, const std::string& output_dir, const options_typ* options,
            flash_typ* my_flash);

}  // namespace glyphwerk
