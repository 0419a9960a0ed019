// expfont export: an EXP font as BDF 2.1 or as yaff (export_yaff.h writes
// that one; both share these options). Every character's bitmap is its whole
// EXP cell, and what the format has no place for travels in the EXP layout's
// properties, so that importing the export gives the EXP file back byte for byte.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "code_page.h"
#include "exp_font.h"

namespace expfont {

struct export_options {
    std::string input, output;  // output "-": standard output
    bool yaff = false;          // yaff instead of BDF (--format, or the output's extension)
    std::optional<std::string> charset;  // ENCODING = Unicode through this code page
    bool unicode = false;                // ENCODING = the EXP code, which is Unicode
};

// The BDF text; codes the code page has no character for are left out and
// listed in skipped. page is used only when options.charset is set.
std::string bdf_text(const exp_font& font, const export_options& options, const code_page* page,
                     std::vector<uint32_t>& skipped);

// The whole command; true when it succeeded (expfont then exits with 0).
bool run_export(const export_options& options);

}  // namespace expfont
