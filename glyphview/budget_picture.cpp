/*
 * Turns a computed flash budget into one picture of title, summary, bars, controller lines and
 * legend. The region first becomes one or two bars, and the canvas size follows from the bar
 * count, the overflow, the controllers and the parts, so all layout sums come before the picture
 * is created. Part colours are worked out once, by part index, and shared by bars and legend. Each
 * bar then clips the parts to its own byte range and draws the free space before the rest. What
 * passes the region's end widens the picture to the right of the last bar.
 */
#include "budget_picture.h"

#include <algorithm>

#include "text_format.h"
#include "tools.h"

namespace glyphview {
namespace {

constexpr int LINE = 10;            // a line of labels at scale 1
constexpr int FIT_LINE = 12;        // a controller's line below the bars
constexpr int LEGEND_COLUMN = 360;  // pixels a legend entry may take
// The cap keeps a package far too large from making the picture arbitrarily wide: at most 2000
// pixels are added for the overflow.
constexpr int MAX_OVERFLOW = 2 * BUDGET_BAR_WIDTH;

struct bar {
    // The range is half open: end is the first address behind the bar.
    uint64_t start, end;  // the bytes the bar stands for
    std::string caption;
};

// A half_start of 0 means an undivided region and gives one bar, any other value splits the region
// there into two. The result is never empty, which render_budget relies on when it takes the last
// bar.
std::vector<bar> bars_of(const flash_budget& b) {
    const uint64_t end = b.region_start + b.region_size;
    if (b.half_start == 0) {
        return {{b.region_start, end, formatf("0x%X bis 0x%llX, %llu Bytes", b.region_start,
                                               static_cast<unsigned long long>(end),
                                               static_cast<unsigned long long>(b.region_size))}};
    }
    return {{b.region_start, b.half_start,
             formatf("untere Haelfte 0x%X bis 0x%X, %u Bytes", b.region_start, b.half_start,
                     unsigned(b.half_start - b.region_start))},
            {b.half_start, end,
             formatf("obere Haelfte 0x%X bis 0x%llX, %llu Bytes", b.half_start, static_cast<unsigned long long>(end),
                     static_cast<unsigned long long>(end - b.half_start))}};
}

// text_index counts the texts before this part, so consecutive texts alternate between dark and
// light and their boxes stay distinguishable side by side.
colour colour_of(const budget_part& p, size_t text_index) {
    switch (p.kind) {
        case budget_kind::tables: return TABLES;
        case budget_kind::font_head: return FONT_HEAD;
        case budget_kind::font_table: return FONT_TABLE;
        case budget_kind::font_glyphs: return FONT_GLYPHS;
        case budget_kind::text: return text_index % 2 == 0 ? TEXT_DARK : TEXT_LIGHT;
        case budget_kind::zk_number: return ZK_NUMBER;
        case budget_kind::gap: return GAP;
        case budget_kind::free: return FREE;
    }
    return GREY;
}

// Labels stand out from a dark box in white.
colour label_on(colour c) {
    return c == FONT_HEAD || c == FONT_TABLE || c == TEXT_DARK || c == GAP || c == TABLES ? WHITE : LABEL;
}

// The stripes follow the picture's own coordinates, not the box's: every pixel whose x + y is a
// multiple of 6 is dark. Hatched areas that touch therefore join without a seam.
void hatch(picture& pic, int x, int y, int w, int h) {
    pic.fill(x, y, w, h, FREE);
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx)
            if ((xx + yy) % 6 == 0) pic.set(xx, yy, FREE_HATCH);
}

// "Musterschrift Glyphen", "Text 3" (a text's name says what it is), "frei"; a name that holds its part
// already stands alone ("Font-Descriptor", not "Font-Descriptor Descriptor").
std::string short_name(const budget_part& p) {
    if (p.name.empty()) return p.part;
    if (p.kind == budget_kind::text || p.name.find(p.part) != std::string::npos) return p.name;
    return p.name + " " + p.part;
}

// The number is padded to three places so that names line up within a column; it is the same
// number the box in the bar carries.
std::string legend_text(size_t number, const budget_part& p) {
    return formatf("%3zu %s 0x%X %llu", number, short_name(p).c_str(), p.start, static_cast<unsigned long long>(p.bytes)) +
           (p.moved_down ? " verschoben" : "");
}

}  // namespace

picture render_budget(const flash_budget& b) {
    const std::vector<bar> bars = bars_of(b);
    const bar& last = bars.back();
    const double last_scale = double(BUDGET_BAR_WIDTH) / double(last.end - last.start);
    // The overflow is drawn at the last bar's scale, rounded, but at least 2 pixels so that a
    // single byte too many still shows. With a last bar of 8192 bytes, 100 bytes over give 100 *
    // 1000 / 8192 = 12.2, so 12 pixels.
    const int overflow_px = b.over == 0 ? 0 : std::min(MAX_OVERFLOW, std::max(2, int(double(b.over) * last_scale + 0.5)));
    const std::string over_label = b.over == 0 ? "" : formatf("%llu Bytes zu viel", static_cast<unsigned long long>(b.over));
    const int width =
        2 * BUDGET_MARGIN + BUDGET_BAR_WIDTH + (b.over == 0 ? 0 : std::max(overflow_px, label_width(over_label) + 8));
    // Without overflow the width is 1032, which leaves 1000 / 360 = 2 columns; a wider picture
    // gets more of them.
    const int columns = std::max(1, (width - 2 * BUDGET_MARGIN) / LEGEND_COLUMN);
    // Rounds up, so 7 parts in 2 columns take (7 + 1) / 2 = 4 rows. Without parts this is 0, and
    // the legend loop that divides by it does not run.
    const int legend_rows = int((b.parts.size() + size_t(columns) - 1) / size_t(columns));
    // Below the bars, a line for each controller: whether it holds the package; then the legend.
    const int fits_top = BUDGET_FIRST_BAR + int(bars.size()) * BUDGET_BAR_STEP;
    const int legend_top = fits_top + (b.fits.empty() ? 0 : int(b.fits.size()) * FIT_LINE + LINE);
    picture pic(width, legend_top + legend_rows * LINE + BUDGET_MARGIN);

    // The title names the file (not the folders before it), large where it fits the picture.
    const std::string title = strip_path(b.file) + ": " + b.image;
    const int title_scale = label_width(title, 2) <= width - 2 * BUDGET_MARGIN ? 2 : 1;
    pic.label(BUDGET_MARGIN, BUDGET_MARGIN, title, title_scale);
    pic.label(BUDGET_MARGIN, BUDGET_MARGIN + 20, budget_summary(b));
    for (size_t i = 0; i < b.fits.size(); ++i) {
        const budget_fit& f = b.fits[i];
        const int y = fits_top + int(i) * FIT_LINE;
        // The swatch borrows the dark text colour for a package that fits and the overflow colour
        // for one that does not.
        pic.fill(BUDGET_MARGIN, y, 10, 7, f.over == 0 ? TEXT_DARK : OVERFLOW);
        pic.label(BUDGET_MARGIN + 14, y,
                  formatf("%s: Bereich %llu Bytes, Paket %llu Bytes%s: %s", f.controller.c_str(),
                          static_cast<unsigned long long>(f.region), static_cast<unsigned long long>(f.bytes),
                          fit_layout_note(f), fit_verdict(f).c_str()));
    }

    // Filled in one pass over all parts before any bar is drawn, so that the alternation of the
    // texts runs on from the first half into the second and the legend shows the same colours.
    std::vector<colour> colours;
    size_t texts = 0;
    for (const budget_part& p : b.parts) {
        colours.push_back(colour_of(p, texts));
        if (p.kind == budget_kind::text) ++texts;
    }
    for (size_t i = 0; i < bars.size(); ++i) {
        const bar& r = bars[i];
        const int top = BUDGET_FIRST_BAR + int(i) * BUDGET_BAR_STEP;
        const bool is_last = i + 1 == bars.size();
        // Each bar has its own scale, so halves of different size both fill the full width and
        // their boxes cannot be compared by pixels.
        const double scale = double(BUDGET_BAR_WIDTH) / double(r.end - r.start);
        pic.label(BUDGET_MARGIN, top - 12, r.caption);
        const auto draw = [&](size_t n) {
            const budget_part& p = b.parts[n];
            const colour c = colours[n];
            const uint64_t from = std::max<uint64_t>(p.start, r.start);
            // Only the last bar lets a part run past its end; in the first of two bars the part is
            // cut there, and its remainder appears in the second bar under the same number.
            const uint64_t to = is_last ? p.start + p.bytes : std::min<uint64_t>(p.start + p.bytes, r.end);
            // Skips parts outside this bar and parts of zero bytes, which then appear in the
            // legend alone.
            if (p.start + p.bytes <= r.start || p.start >= (is_last ? UINT64_MAX : r.end) || to <= from) return;
            // The left edge is rounded down and the right edge to the nearest pixel, with at least
            // one pixel between them. At 1000 pixels for 8192 bytes, 2 bytes at offset 100 give 28
            // for both edges, so the right one becomes 29.
            const int x0 = BUDGET_MARGIN + int(double(from - r.start) * scale);
            const int x1 = std::min(BUDGET_MARGIN + BUDGET_BAR_WIDTH + overflow_px,
                                    std::max(x0 + 1, BUDGET_MARGIN + int(double(to - r.start) * scale + 0.5)));
            const int in_region_end = BUDGET_MARGIN + BUDGET_BAR_WIDTH;
            if (p.kind == budget_kind::free) {
                hatch(pic, x0, top, x1 - x0, BUDGET_BAR_HEIGHT);
            } else {
                // A part across the region's end keeps its own colour up to the end and turns to
                // the overflow colour from there on.
                pic.fill(x0, top, std::min(x1, in_region_end) - x0, BUDGET_BAR_HEIGHT, c);
                if (x1 > in_region_end) {
                    const int from_x = std::max(x0, in_region_end);
                    pic.fill(from_x, top, x1 - from_x, BUDGET_BAR_HEIGHT, OVERFLOW);
                }
                // A black left edge separates neighbours of like colour; boxes under 4 pixels go
                // without, as the line would hide much of their colour.
                if (x1 - x0 >= 4) pic.fill(x0, top, 1, BUDGET_BAR_HEIGHT, BLACK);
            }
            // A box wide enough carries its number, its name and its bytes, inside the box and, for a box
            // that starts in the region, before the region's end.
            const int label_end = x0 < in_region_end ? std::min(x1, in_region_end - 2) : x1;
            const std::string lines[3] = {std::to_string(n + 1), short_name(p),
                                          formatf("%llu", static_cast<unsigned long long>(p.bytes))};
            int y = top + 4;
            for (const std::string& line : lines) {
                // Stops at the first line that is too wide, so the bytes are never shown without
                // the name above them.
                if (label_width(line) + 4 > label_end - x0) break;
                pic.label(x0 + 3, y, line, 1, p.kind == budget_kind::free ? LABEL : label_on(c));
                y += LINE + 2;
            }
        };
        // The free space first, so that a part too small for a pixel of its own still shows on it.
        for (size_t n = 0; n < b.parts.size(); ++n)
            if (b.parts[n].kind == budget_kind::free) draw(n);
        for (size_t n = 0; n < b.parts.size(); ++n)
            if (b.parts[n].kind != budget_kind::free) draw(n);
        // Drawn after the boxes, since the marker lies across the region's end and would otherwise
        // be painted over.
        if (is_last && b.over != 0) {
            pic.fill(BUDGET_MARGIN + BUDGET_BAR_WIDTH - 1, top - 3, 2, BUDGET_BAR_HEIGHT + 6, BLACK);  // the region's end
            pic.label(BUDGET_MARGIN + BUDGET_BAR_WIDTH + 2, top + BUDGET_BAR_HEIGHT + 3, over_label, 1, OVERFLOW);
        }
    }

    // The legend: every part, numbered in address order, in columns.
    for (size_t n = 0; n < b.parts.size(); ++n) {
        const budget_part& p = b.parts[n];
        const colour c = colours[n];
        // Entries run down a column before the next begins: with 4 rows, index 5 lands in column
        // 1, row 1.
        const int x = BUDGET_MARGIN + int(n / size_t(legend_rows)) * LEGEND_COLUMN;
        const int y = legend_top + int(n % size_t(legend_rows)) * LINE;
        if (p.kind == budget_kind::free) {
            hatch(pic, x, y, 10, 7);
        } else {
            // Unlike the box, which is split at the region's end, the swatch is wholly in the
            // overflow colour as soon as the part ends beyond it.
            pic.fill(x, y, 10, 7, p.start + p.bytes > b.region_start + b.region_size ? OVERFLOW : c);
        }
        pic.label(x + 14, y, legend_text(n + 1, p));
    }
    return pic;
}

}  // namespace glyphview
