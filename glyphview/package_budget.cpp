// The flash budget of a boot package, worked out from its image: the tables
// give every part's address, the font descriptors every glyph's address and
// stored rows, so that parts whose bytes lie beyond the region's end (a run
// that overflowed writes only the region) are still measured.
#include <algorithm>
#include <cstdint>

#include "avr_one_region_layout.h"
#include "avr_two_halves_layout.h"
#include "avr_package_fit.h"
#include "budget.h"
#include "decode.h"

namespace glyphview {
namespace {

constexpr uint32_t LARGEST_SHOWN = 10;

struct block {
    budget_part part;
    uint64_t end() const { return part.start + part.bytes; }
};

// A font's costs from its descriptor, and the span its glyphs take from first_glyph on.
struct font_glyphs {
    budget_font costs;
    uint64_t first_glyph = 0, end = 0;
};

// high is the upper address bits of the glyph addresses (the ATmega128 keeps only the low 16 bits of each).
font_glyphs glyphs_of(const flash_image& flash, uint32_t descriptor, uint32_t high) {
    const avr_descr_head head =
        read_avr_descr_head(flash.reader(descriptor, FNT_DESCR_AVR_HEADER_SIZE, "der Kopf eines Fonts"));
    font_glyphs f;
    f.costs.name = flash.text(descriptor + AVR_DESCR_NAME, AVR_DESCR_NAME_SIZE, "der Fontname");
    const uint64_t bytes_per_row = (uint64_t(head.width()) + 7) / 8;
    f.costs.untrimmed = 256 * uint64_t(head.height) * bytes_per_row;
    struct stored {
        uint64_t start, end;
    };
    std::vector<stored> runs;
    std::vector<budget_font::character> characters;
    uint64_t first_entry = 0;  // where a font without stored bytes has its glyphs
    for (uint32_t code = 0; code < 256; ++code) {
        const avr_glyph_entry entry = read_avr_glyph_entry(flash.reader(
            descriptor + FNT_DESCR_AVR_HEADER_SIZE + FNT_DESCR_ARR_AVR_bSIZE * code, FNT_DESCR_ARR_AVR_bSIZE,
            "ein Zeicheneintrag"));
        const int rows = int(head.height) - entry.trimmed_top - entry.trimmed_bottom;
        const uint64_t bytes = rows > 0 ? uint64_t(rows) * bytes_per_row : 0;
        const uint64_t address = high | entry.address;
        if (code == 0) first_entry = address;
        f.costs.trimmed += bytes;
        if (bytes == 0) continue;
        runs.push_back({address, address + bytes});
        characters.push_back({code, bytes});
    }
    f.costs.characters = uint32_t(characters.size());
    // The glyphs' bytes are the union of their stored runs: a shared glyph's run lies in its owner's.
    std::sort(runs.begin(), runs.end(), [](const stored& a, const stored& b) { return a.start < b.start; });
    f.first_glyph = runs.empty() ? first_entry : runs.front().start;
    uint64_t covered_to = f.first_glyph;
    for (const stored& r : runs) {
        const uint64_t from = std::max(r.start, covered_to);
        if (r.end > from) f.costs.glyph_bytes += r.end - from;
        covered_to = std::max(covered_to, r.end);
    }
    f.end = std::max(covered_to, f.first_glyph);
    std::stable_sort(characters.begin(), characters.end(),
                     [](const budget_font::character& a, const budget_font::character& b) { return a.bytes > b.bytes; });
    if (characters.size() > LARGEST_SHOWN) characters.resize(LARGEST_SHOWN);
    f.costs.largest = std::move(characters);
    return f;
}

void add(std::vector<block>& blocks, const char* part, const std::string& name, uint64_t start, uint64_t bytes,
         budget_kind kind) {
    blocks.push_back({{part, name, uint32_t(start), bytes, kind, false}});
}

// The descriptor's head and character table of a font at descriptor.
void add_descriptor(std::vector<block>& blocks, const std::string& name, uint32_t descriptor) {
    add(blocks, "Font-Kopf", name, descriptor, FNT_DESCR_AVR_HEADER_SIZE, budget_kind::font_head);
    add(blocks, "Zeichentabelle", name, descriptor + FNT_DESCR_AVR_HEADER_SIZE,
        FNT_DESCR_AVR_SIZE - FNT_DESCR_AVR_HEADER_SIZE, budget_kind::font_table);
}

std::string text_name(size_t index) { return "Text " + std::to_string(index); }

// The ZK number's bytes with its zero, as far as the image holds them; whole is false when its end lies behind
// the region's end (a package that overflowed is cut there).
uint64_t zk_bytes(const flash_image& flash, uint32_t zk, uint32_t region_end, bool& whole) {
    whole = false;
    if (zk < flash.base() || zk >= region_end) return 0;
    const size_t length = flash.text(zk, region_end - zk, "die ZK-Nummer").size();
    whole = length < region_end - zk;
    return whole ? length + 1 : length;
}

// The texts and the ZK number, at the addresses the tables give.
void add_texts_and_zk_number(const package_directory& p, std::vector<block>& blocks, package_contents& contents,
                             flash_budget& b) {
    for (size_t i = 0; i < p.texts.size(); ++i) {
        add(blocks, "Text", text_name(i), p.texts[i].address, p.texts[i].length, budget_kind::text);
        contents.text_bytes.push_back(p.texts[i].length);
    }
    if (p.zk == 0) return;
    bool whole = false;
    contents.zk_bytes = zk_bytes(p.flash, p.zk, p.controller->region_end, whole);
    if (!whole) b.not_measured.push_back("die ZK-Nummer reicht hinter das Ende des Bereichs; gezaehlt ist, was davor liegt");
    add(blocks, "ZK-Nummer", "", p.zk, contents.zk_bytes, budget_kind::zk_number);
}

// Sorts the blocks and fills what lies between them and up to each end (the
// region's, or the lower half's and the region's) with gaps and free space.
std::vector<budget_part> parts_in_order(std::vector<block> blocks, const std::vector<uint64_t>& ends, uint64_t start) {
    std::stable_sort(blocks.begin(), blocks.end(), [](const block& a, const block& b) { return a.part.start < b.part.start; });
    std::vector<budget_part> parts;
    uint64_t at = start;
    size_t next = 0;
    for (size_t e = 0; e < ends.size(); ++e) {
        const uint64_t end = ends[e];
        const bool last = e + 1 == ends.size();
        for (; next < blocks.size() && (last || blocks[next].part.start < end); ++next) {
            const block& b = blocks[next];
            if (b.part.start > at) parts.push_back({"Luecke", "", uint32_t(at), b.part.start - at, budget_kind::gap, false});
            parts.push_back(b.part);
            at = std::max(at, b.end());
        }
        if (at < end) {
            const std::string half = ends.size() == 1 ? "" : last ? "obere Haelfte" : "untere Haelfte";
            parts.push_back({"frei", half, uint32_t(at), end - at, budget_kind::free, false});
            at = end;
        }
    }
    return parts;
}

flash_budget one_region_budget(const package_directory& p, package_contents& contents) {
    const avr_controller& c = *p.controller;
    const flash_image& flash = p.flash;
    std::vector<block> blocks;
    for (const layout_table& t : one_region_table_parts(c, uint32_t(p.texts.size())))
        add(blocks, t.name, "", t.start, t.bytes, budget_kind::tables);
    const uint32_t descriptors = one_region_tables_of(c, 0, uint32_t(p.texts.size())).descriptors;
    // The data area begins behind the descriptor slots: with the ZK number, the first font's glyphs or the
    // first text. A package without any has no slots either.
    uint64_t data_start = UINT64_MAX;
    if (p.zk != 0) data_start = std::min<uint64_t>(data_start, p.zk);
    for (const avr_text_entry& t : p.texts) data_start = std::min<uint64_t>(data_start, t.address);
    flash_budget b;
    for (size_t i = 0; i < p.fonts.size(); ++i) {
        const font_glyphs f = glyphs_of(flash, p.fonts[i], 0);
        data_start = std::min(data_start, f.first_glyph);
        const std::string name = f.costs.name.empty() ? "Font " + std::to_string(i) : f.costs.name;
        add_descriptor(blocks, name, p.fonts[i]);
        add(blocks, "Glyphen", name, f.first_glyph, f.end - f.first_glyph, budget_kind::font_glyphs);
        b.fonts.push_back(f.costs);
        b.fonts.back().name = name;
        contents.font_glyph_bytes.push_back(f.end - f.first_glyph);
    }
    if (data_start == UINT64_MAX) data_start = descriptors;
    contents.named_fonts = data_start > descriptors ? uint32_t((data_start - descriptors) / FNT_DESCR_AVR_SIZE) : 0;
    add_texts_and_zk_number(p, blocks, contents, b);
    b.parts = parts_in_order(std::move(blocks), {c.region_end}, c.region_start);
    return b;
}

flash_budget two_halves_budget(const package_directory& p, package_contents& contents) {
    const avr_controller& c = *p.controller;
    const flash_image& flash = p.flash;
    std::vector<block> blocks;
    // The lists follow the header as the layout puts them, the font list with an entry for each font it names
    // and its end.
    const uint32_t named_fonts = (p.text_list - p.font_list) / FLASH_FONT_PTR_ARR_bSIZE - 1;
    const two_halves_tables tables = two_halves_tables_of(c, named_fonts, uint32_t(p.texts.size()));
    if (p.font_list != tables.font_list || p.text_list != tables.text_list || named_fonts < p.fonts.size()) {
        flash.fail("die Listen liegen nicht hinter dem Kopf des Pakets");
    }
    for (const layout_table& t : two_halves_table_parts(c, named_fonts, uint32_t(p.texts.size())))
        add(blocks, t.name, "", t.start, t.bytes, budget_kind::tables);
    // The blocks that follow each other in the upper half end where the next begins; one whose descriptor lies
    // behind the image is measured up to there.
    std::vector<uint64_t> starts;
    for (const uint32_t d : p.fonts) starts.push_back(d);
    for (const avr_text_entry& t : p.texts) starts.push_back(t.address);
    if (p.zk != 0) starts.push_back(p.zk);
    std::sort(starts.begin(), starts.end());
    flash_budget b;
    for (size_t i = 0; i < p.fonts.size(); ++i) {
        const uint32_t d = p.fonts[i];
        std::string name = "Font " + std::to_string(i);
        uint64_t end = 0;
        if (uint64_t(d) + FNT_DESCR_AVR_SIZE <= c.region_end) {
            const font_glyphs f = glyphs_of(flash, d, d & 0xFFFF0000u);
            if (!f.costs.name.empty()) name = f.costs.name;
            end = std::max<uint64_t>(f.end, d + FNT_DESCR_AVR_SIZE);
            b.fonts.push_back(f.costs);
            b.fonts.back().name = name;
        } else {
            const auto next = std::upper_bound(starts.begin(), starts.end(), uint64_t(d));
            end = next != starts.end() ? *next : uint64_t(d) + FNT_DESCR_AVR_SIZE;
            if (next == starts.end()) {
                b.not_measured.push_back(name + ": sein Descriptor liegt hinter dem Ende des Bereichs; seine Glyphen "
                                                "sind nicht gezaehlt");
            }
        }
        add_descriptor(blocks, name, d);
        add(blocks, "Glyphen", name, d + FNT_DESCR_AVR_SIZE, end - (d + FNT_DESCR_AVR_SIZE), budget_kind::font_glyphs);
        contents.font_glyph_bytes.push_back(end - (d + FNT_DESCR_AVR_SIZE));
    }
    contents.named_fonts = named_fonts;
    add_texts_and_zk_number(p, blocks, contents, b);
    for (block& bl : blocks) bl.part.moved_down = bl.part.kind != budget_kind::tables && bl.part.start < UPPER_HALF_START;
    b.half_start = UPPER_HALF_START;
    b.parts = parts_in_order(std::move(blocks), {UPPER_HALF_START, c.region_end}, c.region_start);
    return b;
}

}  // namespace

flash_budget package_budget(const std::string& path, const std::vector<uint8_t>& data) {
    const package_directory p = read_package_directory(data);
    const avr_controller& c = *p.controller;
    package_contents contents;
    flash_budget b = c.layout == package_layout::two_halves ? two_halves_budget(p, contents)
                                                            : one_region_budget(p, contents);
    b.file = path;
    b.image = std::string("Boot-Paket ") + c.name;
    b.region_start = c.region_start;
    b.region_size = c.region_size();
    uint64_t end = c.region_start;
    for (const budget_part& part : b.parts) {
        if (part.kind != budget_kind::free) b.used += part.bytes;
        end = std::max(end, part.start + part.bytes);
    }
    b.over = end > c.region_end ? end - c.region_end : 0;
    for (const avr_controller& other : AVR_CONTROLLERS) {
        const package_fit fit = fit_in(other, contents);
        b.fits.push_back({other.name, fit.bytes, other.region_size(), other.layout == c.layout, fit.over});
    }
    return b;
}

}  // namespace glyphview
