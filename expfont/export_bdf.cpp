/*
 * Builds the whole BDF text in memory. One pass over the blocks collects the characters to export
 * and the extremes and sums that the font-wide lines need; the properties are gathered next, since
 * their count is written before them, and the glyphs follow in ascending order of encoding. The
 * first block supplies the name, baseline, height and underline for the whole font, so the font
 * must have at least one block.
 */
#include "export_bdf.h"
#include "report.h"

#include <algorithm>
#include <cstdio>

#include "command_files.h"
#include "exp_layout_properties.h"
#include "readers.h"
#include "text_format.h"

namespace expfont {

namespace {

// A BDF string value: quotes doubled, bytes outside printable text as '?'.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"') out += "\"\"";
        else out += (c < 0x20 || c == 0x7F) ? '?' : char(c);
    }
    return out + "\"";
}

// An XLFD field: no '-', '*', '?', '"' or ','.
std::string xlfd_field(const std::string& text) {
    std::string out;
    // A hyphen separates the fields of an XLFD name, so one inside the family would shift every
    // field after it. Bytes from 0x80 up are replaced here, while quoted keeps them.
    for (unsigned char c : text) out += (c < 0x20 || c >= 0x7F || c == '-' || c == '*' || c == '?' || c == '"' || c == ',') ? '_' : char(c);
    return out;
}

std::string hex(const uint8_t* bytes, size_t size) {
    std::string out;
    out.reserve(2 * size + 1);
    for (size_t i = 0; i < size; ++i) append_hex2_upper(out, bytes[i]);
    return out;
}

}  // namespace

std::string bdf_text(const exp_font& font, const export_options& options, const code_page* page,
                     std::vector<uint32_t>& skipped) {
    const exp_font_block& first = font.blocks.front();
    const int baseline = first.baseline();
    const int height = first.height();
    // At least 1, because SWIDTH divides by it.
    const int pixel_size = std::max(height, 1);

    struct character {
        uint32_t encoding;
        // Points into font.blocks, which stays unchanged while the text is built.
        const exp_font_block* block;
        int code;
    };
    std::vector<character> chars;
    // lowest starts at 0 and so is never positive: with baseline 12, a cell of height 16 gives -4
    // and one of height 8 leaves it at 0.
    int max_width = 0, max_height = 0, lowest = 0, sum_width = 0;
    bool same_width = true, cells_are_widths = true;
    int first_width = -1;
    for (const exp_font_block& block : font.blocks) {
        for (int code = 0; code < 256; ++code) {
            if (!block.holds_anything(code)) continue;
            const uint32_t exp_code = block.code_of(code);
            uint32_t encoding = exp_code;
            if (page != nullptr) {
                encoding = page->to_unicode(exp_code);
                // Skipped before the measurements below, so a character that is left out affects
                // neither the bounding box nor the average width.
                if (encoding == NO_CHARACTER) {
                    skipped.push_back(exp_code);
                    continue;
                }
            }
            chars.push_back({encoding, &block, code});
            max_width = std::max(max_width, 8 * block.byte_width());
            max_height = std::max(max_height, block.height());
            lowest = std::min(lowest, baseline - block.height());
            sum_width += block.widths[code];
            if (first_width < 0) first_width = block.widths[code];
            same_width = same_width && block.widths[code] == first_width;
            cells_are_widths = cells_are_widths && block.widths[code] == 8 * block.byte_width();
        }
    }
    // Through a code page the encodings need not rise with the EXP codes, so the order is made
    // here. The choice of DEFAULT_CHAR relies on it too.
    std::sort(chars.begin(), chars.end(), [](const character& a, const character& b) { return a.encoding < b.encoding; });
    // "C" needs one width that also fills every cell, "M" one width that does not, and "P" is the
    // rest, an empty font included. In cells one byte wide, widths of all 8 give "C", all 7 give
    // "M", and a mix gives "P".
    const char* spacing = chars.empty() || !same_width ? "P" : cells_are_widths ? "C" : "M";
    // In tenths of a pixel, rounded by adding half the count first: widths 7, 8 and 8 give (230 +
    // 1) / 3 = 77.
    const int average = chars.empty() ? 0 : (10 * sum_width + int(chars.size()) / 2) / int(chars.size());
    const char* registry = options.unicode || options.charset ? "ISO10646" : EXP_CODES_NATIVE;
    const char* encoding = options.unicode || options.charset ? "1" : "CODE";
    // The registry says ISO10646 for both Unicode and a code page; this value keeps them apart,
    // and exp_layout_properties stores it as "exp-codes".
    const std::string codes = options.unicode ? EXP_CODES_UNICODE : options.charset ? *options.charset : EXP_CODES_NATIVE;
    const std::string family = first.name();

    std::vector<std::string> properties;
    auto property = [&](const std::string& line) { properties.push_back(line); };
    property("FOUNDRY \"Expfont\"");
    property("FAMILY_NAME " + quoted(family));
    property("WEIGHT_NAME \"Medium\"");
    property("SLANT \"R\"");
    property("SETWIDTH_NAME \"Normal\"");
    property("ADD_STYLE_NAME \"\"");
    property(formatf("PIXEL_SIZE %d", pixel_size));
    property(formatf("POINT_SIZE %d", pixel_size * 10));
    property("RESOLUTION_X 75");
    property("RESOLUTION_Y 75");
    property(formatf("SPACING \"%s\"", spacing));
    property(formatf("AVERAGE_WIDTH %d", average));
    property(formatf("CHARSET_REGISTRY \"%s\"", registry));
    property(formatf("CHARSET_ENCODING \"%s\"", encoding));
    property(formatf("FONT_ASCENT %d", baseline));
    // Held at 0 when the baseline lies below the cell's last row.
    property(formatf("FONT_DESCENT %d", std::max(height - baseline, 0)));
    if (!chars.empty()) {
        const auto space = std::find_if(chars.begin(), chars.end(), [](const character& c) { return c.encoding == 0x20; });
        // Without a space the lowest encoding stands in, which is the first after sorting.
        property(formatf("DEFAULT_CHAR %u", (space != chars.end() ? *space : chars.front()).encoding));
    }
    int underline_position = 0, underline_thickness = 0;
    if (underline_below_baseline(first, underline_position, underline_thickness)) {
        property(formatf("UNDERLINE_POSITION %d", underline_position));
        property(formatf("UNDERLINE_THICKNESS %d", underline_thickness));
    }
    for (const layout_property& p : exp_layout_properties(font, codes))
        property(bdf_property_name(p.key) + " " + quoted(p.value));

    std::string out;
    // Only an estimate to save reallocations: a row one byte wide takes two digits and a line end.
    // The text may grow past it.
    out.reserve(200 + chars.size() * (80 + 3 * first.glyph_size()));
    out += "STARTFONT 2.1\n";
    out += formatf("FONT -Expfont-%s-Medium-R-Normal--%d-%d-75-75-%s-%d-%s-%s\n", xlfd_field(family).c_str(),
                   pixel_size, pixel_size * 10, spacing, average, registry, encoding);
    out += formatf("SIZE %d 75 75\n", pixel_size);
    // The box must hold every cell and also reach from lowest up to the baseline height. A single
    // block with baseline 12 and height 8 has lowest 0, so its height is max(8, 12) = 12, not 8.
    out += formatf("FONTBOUNDINGBOX %d %d 0 %d\n", max_width, std::max(max_height, baseline - lowest), lowest);
    out += formatf("STARTPROPERTIES %zu\n", properties.size());
    for (const std::string& p : properties) out += p + "\n";
    out += "ENDPROPERTIES\n";
    out += formatf("CHARS %zu\n", chars.size());
    for (const character& c : chars) {
        const exp_font_block& block = *c.block;
        const int width = block.widths[c.code], B = block.byte_width(), H = block.height();
        out += formatf(page || options.unicode ? "STARTCHAR uni%04X\n" : "STARTCHAR exp%04X\n", c.encoding);
        out += formatf("ENCODING %u\n", c.encoding);
        // In thousandths of the pixel size, rounded down: width 8 at pixel size 16 gives 500.
        out += formatf("SWIDTH %d 0\n", width * 1000 / pixel_size);
        out += formatf("DWIDTH %d 0\n", width);
        // The offset uses the first block's baseline for all blocks, so cells of different heights
        // line up at their top rows: with baseline 12, height 16 starts at -4 and height 8 at 4.
        out += formatf("BBX %d %d 0 %d\n", 8 * B, H, baseline - H);
        out += "BITMAP\n";
        const uint8_t* cell = block.glyph(c.code);
        // Rows lie one after another, B bytes each. The box is a whole number of bytes wide, so
        // the rows need no padding bits.
        for (int y = 0; y < H; ++y) out += hex(cell + size_t(y) * size_t(B), size_t(B)) + "\n";
        out += "ENDCHAR\n";
    }
    out += "ENDFONT\n";
    return out;
}

}  // namespace expfont
