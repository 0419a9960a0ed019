#include "export_font.h"

#include <cstdio>

#include "command_files.h"
#include "export_bdf.h"
#include "export_yaff.h"
#include "report.h"

namespace expfont {

bool run_export(const export_options& options) {
    // A font with bytes behind its last block, which the converters take, is shown too (git diff's textconv
    // must never fail on a file the converters accept); the bytes are named.
    exp_font font;
    uint64_t behind = 0;
    if (!load_exp_font(options.input, font, exp_bytes_behind::ignore, &behind)) return false;
    if (behind != 0) {
        report_stderr_warning("'%s': %llu Bytes hinter dem letzten Block gehoeren zu keinem Block und fehlen im Export",
                              options.input.c_str(), static_cast<unsigned long long>(behind));
    }
    std::string error;
    code_page page;
    if (options.charset && !page.open(*options.charset, error)) {
        report_stderr_error("%s", error.c_str());
        return false;
    }
    std::vector<uint32_t> skipped;
    const std::string text = options.yaff ? yaff_text(font, options, options.charset ? &page : nullptr, behind)
                                          : bdf_text(font, options, options.charset ? &page : nullptr, skipped);
    if (!skipped.empty()) {
        report_stderr_warning("%zu Zeichen (erstes 0x%04X) haben in %s kein Unicode-Zeichen und fehlen im BDF",
                     skipped.size(), skipped.front(), options.charset->c_str());
    }
    if (options.output == "-") {
        // For git's textconv and pipes: the text on standard output.
        return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
    }
    return save_output(options.output, text);
}

}  // namespace expfont
