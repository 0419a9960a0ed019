/*
 * Counts a package's bytes from its contents' sizes alone, building nothing. fit_in picks the
 * count by layout: one region is a plain sum, while two halves replays the placement block by
 * block, since sizes and order decide which half takes each.
 */
#include "avr_package_fit.h"

#include "avr_one_region_layout.h"
#include "avr_two_halves_layout.h"

namespace {

uint64_t sum(const std::vector<uint64_t>& values) {
    uint64_t total = 0;
    for (const uint64_t v : values) total += v;
    return total;
}

package_fit one_region_fit(const avr_controller& c, const package_contents& p) {
    package_fit fit;
    const one_region_tables t = one_region_tables_of(c, p.named_fonts, uint32_t(p.text_bytes.size()));
    fit.bytes = (t.data - c.region_start) + p.zk_bytes + sum(p.font_glyph_bytes) + sum(p.text_bytes);
    fit.over = bytes_over_region(c, fit.bytes);
    return fit;
}

package_fit two_halves_fit(const avr_controller& c, const package_contents& p) {
    uint64_t lower = two_halves_tables_of(c, p.named_fonts, uint32_t(p.text_bytes.size())).lower_data;
    uint64_t upper = UPPER_HALF_START;
    // With 1000 bytes left in the lower half, blocks of 800, 300 and 150 go lower, upper, lower.
    const auto place = [&](uint64_t length) {
        if (lower_half_takes(lower, length)) {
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
    // Judged by the upper end alone: bytes leaves out the gap under 64 KiB, so a package can run
    // over with bytes below the region's size.
    fit.over = upper > c.region_end ? upper - c.region_end : 0;
    return fit;
}

}  // namespace

package_fit fit_in(const avr_controller& controller, const package_contents& contents) {
    return controller.layout == package_layout::two_halves ? two_halves_fit(controller, contents)
                                                           : one_region_fit(controller, contents);
}
