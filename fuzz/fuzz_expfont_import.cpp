// expfont's readers on arbitrary bytes (packed or not, of any kind, outline
// fonts too), then the import into an EXP font and the BDF export of that
// font. The first byte chooses 8-bit or Unicode codes, monospace, a source
// code page, grey rendering and the hinting of outline fonts.
#include <cstdint>
#include <string>
#include <vector>

#include "export_bdf.h"
#include "import_font.h"
#include "readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::vector<uint8_t> bytes(data + 1, data + size);
    std::vector<expfont::source_font> sources(1);
    std::string error;
    expfont::read_options read;
    read.threshold = (data[0] & 8) ? 100 : 0;
    read.hints = (data[0] & 16) ? expfont::hinting::autohint : expfont::hinting::mono;
    // Bitmap fonts are read at their own size, outline fonts need one.
    if (!expfont::read_source_bytes(bytes, "fuzz", read, sources[0], error)) {
        read.size = 6 + (data[0] >> 5) * 4;
        sources[0] = expfont::source_font();
        if (!expfont::read_source_bytes(bytes, "fuzz", read, sources[0], error)) return 0;
    }
    expfont::import_options options;
    options.sources = {"fuzz"};
    options.unicode = (data[0] & 1) != 0;
    options.monospace = (data[0] & 2) != 0;
    if (data[0] & 4) options.source_charset = "CP437";
    exp_font font;
    expfont::import_report report;
    if (!expfont::build_exp(options, sources, font, report, error)) return 0;
    std::vector<uint32_t> skipped;
    expfont::export_options out;
    out.unicode = options.unicode;
    (void)expfont::bdf_text(font, out, nullptr, skipped);
    return 0;
}
