// Zeichenwandler's EXP reader on arbitrary bytes, then sharing and emitting
// the font as the ATmega32/64 and the ATmega128 emitters do.
#include <cstdint>
#include <memory>
#include <string>

#include "avr_font.h"
#include "emit.h"
#include "fuzz_support.h"
#include "glyph_share.h"
#include "layout_steps.h"

// The reader takes a path, so the input goes through f.exp in the scratch directory. Bytes it does
// not accept end the run with 0, before anything is shared or emitted.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::silence_stdout();
    fuzz_support::write("f.exp", data, size);
    auto font = std::make_unique<zeichenwandler::package_font>();
    zeichenwandler::options_typ options{};
    if (zeichenwandler::read_font(fuzz_support::path("f.exp"), "", font.get(), &options) != zeichenwandler::outcome::done) return 0;
    zeichenwandler::compress_font(font.get());
    const auto two_halves = zeichenwandler::two_halves_layout();
    auto flash = two_halves->memory_map(AVR_CONTROLLERS[2]);
    // The descriptor sits at the start of the upper half and the glyph bytes FNT_DESCR_AVR_SIZE
    // behind it, so the two do not overlap.
    flash->fnt_desc_ptr = UPPER_HALF_START;
    flash->fnt_graph_ptr = UPPER_HALF_START + FNT_DESCR_AVR_SIZE;
    text_chunks descr;
    zeichenwandler::graphik_text graphik;
    // Both calls work on the same shared font, flash map and output buffers; only the form
    // differs.
    zeichenwandler::fontconvert(font.get(), flash.get(), descr, graphik, &options, "f", two_halves->form());
    zeichenwandler::fontconvert(font.get(), flash.get(), descr, graphik, &options, "f",
                                zeichenwandler::one_region_layout()->form());
    return 0;
}
