/*
 * Draws decoded fonts and texts into palette pictures, or as lines of characters for a console.
 * Drawing ends in picture::fill, which clips to the picture, so callers pass coordinates
 * unchecked. render_sheet works in two passes: it first adds up the size from layout_of and the
 * label widths, then allocates the picture and draws with the same layouts. A change to the height
 * of any part must therefore be made in both passes, or the lower parts are cut off.
 */
#include "render.h"

#include <algorithm>
#include <cstdio>

#include "label_font.h"
#include "text_format.h"

namespace glyphview {

// The ranges are half-open and clipped on all four sides: x = -2 with w = 5 fills columns 0 to 2.
// A zero or negative w or h draws nothing.
void picture::fill(int x, int y, int w, int h, colour c) {
    for (int yy = std::max(0, y); yy < std::min(height, y + h); ++yy)
        for (int xx = std::max(0, x); xx < std::min(width, x + w); ++xx) pixels[size_t(yy) * size_t(width) + size_t(xx)] = c;
}

// Must advance exactly as picture::label does, since sizes and right alignment depend on it. A
// character without a glyph counts as 3 dots; each character adds one dot of gap, the last one
// too, so a 5-dot glyph at scale 2 takes 12 pixels.
int label_width(const std::string& text, int scale) {
    int w = 0;
    for (char c : text) {
        const label_glyph* g = label_glyph_for(c);
        w += ((g ? g->width : 3) + 1) * scale;
    }
    return w;
}

int picture::label(int x, int y, const std::string& text, int scale, colour c) {
    int at = x;
    for (char ch : text) {
        const label_glyph* g = label_glyph_for(ch);
        if (g != nullptr) {
            // Bit 7 of a row is its leftmost dot, so a label glyph can show at most 8 columns.
            for (int row = 0; row < LABEL_ROWS; ++row)
                for (int col = 0; col < g->width; ++col)
                    if (g->rows[row] & (0x80 >> col)) fill(at + col * scale, y + row * scale, scale, scale, c);
        }
        at += ((g ? g->width : 3) + 1) * scale;
    }
    return at - x;
}

namespace {

// MARGIN and PAD are plain pixels, while LABEL_HEIGHT is in label dots and is multiplied by the
// label scale.
constexpr int MARGIN = 8;
constexpr int LABEL_HEIGHT = 9;
constexpr int PAD = 3;

std::string hex_code(uint32_t code) {
    char text[16];
    std::snprintf(text, sizeof text, "%04X", code);
    return text;
}

// One character: its advance, guides and dots, from (x, y).
void draw_glyph(picture& p, const decoded_font& font, const decoded_glyph& g, int x, int y, int scale) {
    // Later fills cover earlier ones: advance box first, then the underline band, then the dots.
    p.fill(x, y, g.width * scale, font.height * scale, ADVANCE);
    if (font.underline_end > font.underline_start) {
        // Clamped to the font height so the band stays within the box: rows 14 to 18 in a 16-row
        // font shrink to 14 to 16, two rows.
        const int start = std::min(font.underline_start, font.height), end = std::min(font.underline_end, font.height);
        p.fill(x, y + start * scale, g.width * scale, (end - start) * scale, UNDERLINE);
    }
    for (int yy = 0; yy < g.height; ++yy)
        for (int xx = 0; xx < g.width; ++xx)
            if (g.dot(xx, yy)) p.fill(x + xx * scale, y + yy * scale, scale, scale, BLACK);
}

void draw_baseline(picture& p, const decoded_font& font, int x, int y, int width, int scale) {
    // A line one pixel thick just below the baseline row: baseline 12 at scale 3 puts it at y +
    // 39. A baseline outside the font's rows draws nothing.
    if (font.baseline >= 0 && font.baseline < font.height) p.fill(x, y + (font.baseline + 1) * scale, width, 1, BASELINE);
}

struct font_layout {
    int cell_w, cell_h, columns, rows, height;
};

font_layout layout_of(const decoded_font& font, int scale) {
    const int ls = label_scale(scale);
    int widest = 1;
    for (const decoded_glyph& g : font.glyphs) widest = std::max(widest, g.width);
    font_layout l;
    // The sample string reserves room for a four-digit code, a gap and a three-digit width, so
    // narrow fonts still get readable cells.
    l.cell_w = std::max(widest * scale, label_width("0000 000", ls)) + 2 * PAD;
    l.cell_h = LABEL_HEIGHT * ls + font.height * scale + 2 * PAD + 2;
    l.columns = font.glyphs.size() > 256 ? 32 : 16;
    // Rounds up: 100 glyphs in 16 columns give 115 / 16 = 7 rows. A font without glyphs gets 0
    // rows.
    l.rows = int((font.glyphs.size() + size_t(l.columns) - 1) / size_t(l.columns));
    // The first two terms repeat the heading of render_sheet; the sum must equal what its drawing
    // loop adds to y for one font.
    l.height = 2 * ls * 7 + 8 + l.rows * l.cell_h + MARGIN;
    return l;
}

// Skips the same codes as draw_text, so the measured width is the width drawn.
int text_width(const decoded_font& font, const std::vector<uint32_t>& codes, int scale) {
    int width = 0;
    for (uint32_t code : codes)
        if (const decoded_glyph* g = font.find(code)) width += g->width * scale;
    return width;
}

// A line of text from (x, y): the characters the font has, with the baseline.
void draw_text(picture& p, const decoded_font& font, const std::vector<uint32_t>& codes, int x, int y, int scale) {
    const int start = x;
    for (uint32_t code : codes) {
        const decoded_glyph* g = font.find(code);
        if (g == nullptr) continue;
        draw_glyph(p, font, *g, x, y, scale);
        x += g->width * scale;
    }
    // Drawn after the glyphs, whose advance boxes would otherwise paint over the line.
    draw_baseline(p, font, start, y, x - start, scale);
}

// Each byte becomes one code from 0 to 255; no UTF-8 decoding takes place.
std::vector<uint32_t> byte_codes(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace

// A third of the dot scale, rounded up and at least 1: scales 1 to 3 give 1, scale 4 gives 2.
int label_scale(int scale) { return std::max(1, (scale + 2) / 3); }

picture render_sheet(const decoded_file& file, int scale, int text_font) {
    const int ls = label_scale(scale), heading = 2 * ls * 7 + 8;
    // An index outside the file's fonts, negative ones included, leaves this null; the texts then
    // show only their names.
    const decoded_font* setting = text_font >= 0 && size_t(text_font) < file.fonts.size() ? &file.fonts[size_t(text_font)]
                                                                                           : nullptr;
    // Measuring pass: each part widens the picture if needed and adds its height.
    int width = label_width(file.format, 2 * ls) + 2 * MARGIN, height = MARGIN + heading;
    std::vector<font_layout> layouts;
    for (const decoded_font& font : file.fonts) {
        layouts.push_back(layout_of(font, scale));
        width = std::max(width, 2 * MARGIN + layouts.back().columns * layouts.back().cell_w);
        height += layouts.back().height;
    }
    const std::string zk = file.zk_number ? "ZK-NUMMER: " + *file.zk_number : "";
    if (file.zk_number) {
        width = std::max(width, 2 * MARGIN + label_width(zk, 2 * ls));
        height += heading;
    }
    const int text_height = LABEL_HEIGHT * ls + (setting ? setting->height * scale : 0) + MARGIN;
    for (const decoded_text& t : file.texts) {
        width = std::max(width, 2 * MARGIN + label_width(t.name, ls));
        if (setting) width = std::max(width, 2 * MARGIN + text_width(*setting, byte_codes(t.bytes), scale));
        height += text_height;
    }
    picture p(width, height);
    p.label(MARGIN, MARGIN, file.format, 2 * ls);
    // From here y must grow by the same amounts that were added to height above.
    int y = MARGIN + heading;
    for (size_t f = 0; f < file.fonts.size(); ++f) {
        const decoded_font& font = file.fonts[f];
        const font_layout& l = layouts[f];
        p.label(MARGIN, y, "FONT " + std::to_string(f) + ": " + font.name + "   H " + std::to_string(font.height) + "   " +
                               std::to_string(font.glyphs.size()) + " ZEICHEN",
                2 * ls);
        y += heading;
        for (size_t i = 0; i < font.glyphs.size(); ++i) {
            const decoded_glyph& g = font.glyphs[i];
            // Cells fill row by row: with 16 columns, glyph 35 lands in column 3 of row 2.
            const int cx = MARGIN + int(i % size_t(l.columns)) * l.cell_w;
            const int cy = y + int(i / size_t(l.columns)) * l.cell_h;
            // The last column and row of each cell are left for the grey lines, which separate it
            // from its neighbours.
            p.fill(cx, cy, l.cell_w - 1, l.cell_h - 1, WHITE);
            p.fill(cx + l.cell_w - 1, cy, 1, l.cell_h, GREY);
            p.fill(cx, cy + l.cell_h - 1, l.cell_w, 1, GREY);
            p.label(cx + PAD, cy + PAD, hex_code(g.code), ls);
            const std::string w = std::to_string(g.width);
            p.label(cx + l.cell_w - PAD - label_width(w, ls), cy + PAD, w, ls, GREY);
            const int gy = cy + PAD + LABEL_HEIGHT * ls;
            draw_glyph(p, font, g, cx + PAD, gy, scale);
            // Spans the cell rather than the glyph, leaving one pixel free on each side inside the
            // border.
            draw_baseline(p, font, cx + 1, gy, l.cell_w - 3, scale);
        }
        y += l.rows * l.cell_h + MARGIN;
    }
    if (file.zk_number) {
        p.label(MARGIN, y, zk, 2 * ls);
        y += heading;
    }
    for (const decoded_text& t : file.texts) {
        p.label(MARGIN, y, t.name, ls, GREY);
        if (setting) draw_text(p, *setting, byte_codes(t.bytes), MARGIN, y + LABEL_HEIGHT * ls, scale);
        y += text_height;
    }
    return p;
}

picture render_text(const decoded_font& font, const std::vector<uint32_t>& codes, int scale) {
    const int width = text_width(font, codes, scale);
    // A text with no known character still gives a picture, one pixel wide between the margins.
    picture p(std::max(1, width) + 2 * MARGIN, font.height * scale + 2 * MARGIN);
    draw_text(p, font, codes, MARGIN, MARGIN, scale);
    return p;
}

std::string text_as_art(const decoded_font& font, const std::vector<uint32_t>& codes) {
    std::string art;
    // Text is built line by line, so each dot row runs through all the codes; an empty code list
    // yields font.height empty lines.
    for (int y = 0; y < font.height; ++y) {
        for (uint32_t code : codes) {
            const decoded_glyph* g = font.find(code);
            if (g == nullptr) continue;
            for (int x = 0; x < g->width; ++x) art += g->dot(x, y) ? '#' : '.';
        }
        art += '\n';
    }
    return art;
}

// On failure codes keeps the characters before the bad one, and error counts bytes from 1: a bad
// byte after "A" is reported as byte 2. Empty text succeeds with no codes.
bool code_points(const std::string& utf8, std::vector<uint32_t>& codes, std::string& error) {
    codes.clear();
    const uint8_t* const begin = reinterpret_cast<const uint8_t*>(utf8.data());
    const uint8_t* const end = begin + utf8.size();
    for (const uint8_t* p = begin; p < end;) {
        const utf8_character c = read_utf8_character(p, end);
        if (c.problem != nullptr) {
            error = formatf("Byte %zu ist kein UTF-8 (%s)", size_t(p - begin) + 1, c.problem);
            return false;
        }
        codes.push_back(c.code);
        // The loop ends only because a character without a problem must have a length of at least
        // 1.
        p += c.length;
    }
    return true;
}

}  // namespace glyphview
