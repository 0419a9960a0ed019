#include "avr_package_fit.h"

namespace {

uint64_t sum(const std::vector<uint64_t>& values) {
    uint64_t total = 0;
    for (const uint64_t v : values) total += v;
    return total;
}

package_fit one_region_fit(const avr_controller& c, const package_contents& p) {
    package_fit fit;
    fit.bytes = ONE_REGION_TEXT_TABLE + uint64_t(AVR_TEXT_ENTRY_SIZE) * (p.text_bytes.size() + 1) +
                uint64_t(FNT_DESCR_AVR_SIZE) * p.named_fonts + p.zk_bytes + sum(p.font_glyph_bytes) + sum(p.text_bytes);
    fit.over = fit.bytes > c.region_size() ? fit.bytes - c.region_size() : 0;
    return fit;
}

package_fit two_halves_fit(const avr_controller& c, const package_contents& p) {
    uint64_t lower = uint64_t(c.region_start) + AVR_HEADER_SIZE +
                     uint64_t(FLASH_FONT_PTR_ARR_bSIZE) * (p.named_fonts + 1) +
                     uint64_t(FLASH_TEXT_PTR_ARR_bSIZE) * (p.text_bytes.size() + 1);
    uint64_t upper = UPPER_HALF_START;
    const auto place = [&](uint64_t length) {
        if (UPPER_HALF_START >= lower && UPPER_HALF_START - lower >= length) {
            lower += length;
        } else {
            upper += length;
        }
    };
    for (const uint64_t glyphs : p.font_glyph_bytes) place(FNT_DESCR_AVR_SIZE + glyphs);
    for (const uint64_t text : p.text_bytes) place(text);
    if (p.zk_bytes != 0) place(p.zk_bytes);
    package_fit fit;
    fit.bytes = (lower - c.region_start) + (upper - UPPER_HALF_START);
    fit.over = upper > c.region_end ? upper - c.region_end : 0;
    return fit;
}

}  // namespace

package_fit fit_in(const avr_controller& controller, const package_contents& contents) {
    return controller.layout == package_layout::two_halves ? two_halves_fit(controller, contents)
                                                           : one_region_fit(controller, contents);
}
