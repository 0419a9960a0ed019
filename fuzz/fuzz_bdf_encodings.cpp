// The restoring of a saved BDF export's encodings from its character names,
// on arbitrary text that starts as a BDF font, and FreeType's reading of what
// it gives back: a font whose encodings were restored stays a BDF font.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const expfont::byte_view bdf(data, size);
    if (expfont::font_kind(bdf) != "BDF") return 0;  // restored only where a BDF font is read
    std::vector<uint8_t> restored;
    if (!expfont::restore_bdf_encodings(bdf, restored)) return 0;
    if (expfont::font_kind(expfont::byte_view(restored)) != "BDF") std::abort();
    expfont::source_font font;
    std::string error;
    (void)expfont::read_freetype(restored, expfont::read_options(), expfont::freetype_source::single_face, font, error);
    return 0;
}
