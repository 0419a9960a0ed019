// expfont import, its last stage: what the run says, on standard error (the
// problems: missing, clipped and wide characters) and standard output (the
// summary), and the report file of --report.
#pragma once

#include <string>
#include <vector>

#include "exp_font.h"
#include "import_font.h"
#include "source_font.h"

namespace expfont {

// The problems the import met, as errors under --strict, else as warnings; false when --strict refuses them.
bool report_import_problems(const import_options& options, const import_report& report,
                            const std::vector<source_font>& sources);

// The written font's summary line, each source's share and the notes about the cell.
void print_import_summary(const import_options& options, const import_report& report,
                          const std::vector<source_font>& sources, const exp_font& font);

// --report FILE: one line per character written.
bool write_report(const std::string& path, const import_report& report, const std::vector<source_font>& sources,
                  key_kind keys);

}  // namespace expfont
