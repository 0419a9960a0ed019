// expfont export: an EXP font as BDF 2.1 (export_bdf.h) or as yaff (export_yaff.h), by --format or the
// output's extension. Both writers take these options.
#pragma once

#include <optional>
#include <string>

namespace expfont {

struct export_options {
    std::string input, output;  // output "-": standard output
    bool yaff = false;          // yaff instead of BDF (--format, or the output's extension)
    std::optional<std::string> charset;  // ENCODING = Unicode through this code page
    bool unicode = false;                // ENCODING = the EXP code, which is Unicode
};

// The whole command; true when it succeeded (expfont then exits with 0).
bool run_export(const export_options& options);

}  // namespace expfont
