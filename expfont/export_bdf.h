// An EXP font as BDF 2.1, for the common font editors. Every character's bitmap is its whole EXP cell, and
// what the format has no place for travels in the EXP layout's properties, so that importing the export gives
// the EXP file back byte for byte.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "code_page.h"
#include "exp_font.h"
#include "export_font.h"

namespace expfont {

// The BDF text; codes the code page has no character for are left out and
// listed in skipped. page is used only when options.charset is set.
std::string bdf_text(const exp_font& font, const export_options& options, const code_page* page,
                     std::vector<uint32_t>& skipped);

}  // namespace expfont
