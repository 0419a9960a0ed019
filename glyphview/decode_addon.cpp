/*
 * Unpacks the renderer font image carried by an add-on file into glyphs with one byte per dot. The
 * file header gives the place and size of the payload, the payload's descriptor gives the tables,
 * and these are checked as a whole before the loop over the characters. Codes, margins, character
 * descriptors and dots belong together only by their position in the image, so sorting by code has
 * to wait until every glyph is built.
 */
#include <algorithm>

#include "addon_format.h"
#include "byte_reader.h"
#include "decode.h"
#include "renderer_image_format.h"

namespace glyphview {
namespace {


// The descriptor's idx_ values count from its end, so this size is added to each of them to get an
// offset in the image.
constexpr uint32_t DESCRIPTOR_SIZE = RENDERER_FONT_DESCR_SIZE;

// The character codes of the image in image order, from the scope cascade.
std::vector<uint32_t> codes_of(const byte_reader& image, uint32_t scope, uint32_t chars, bool& sixteen_bit) {
    const renderer_scope_cascade cascade =
        read_renderer_scope_cascade(image.from(DESCRIPTOR_SIZE + uint64_t(scope), "die Scope-Kaskade"));
    sixteen_bit = cascade.code_bytes == 2;
    std::vector<uint32_t> codes = cascade.codes();
    // The caller indexes the codes by character number, so a count that differs from the
    // descriptor's has to stop here.
    if (codes.size() != chars) {
        image.fail("die Scope-Kaskade nennt " + std::to_string(codes.size()) + " Zeichen, der Descriptor " +
                   std::to_string(chars));
    }
    return codes;
}

}  // namespace

decoded_file decode_addon(const std::vector<uint8_t>& data) {
    const byte_reader file_in(data, "Addon-Datei");
    file_in.require(0, ADDON_FIXED_HEADER_SIZE, "der Kopf");
    if (file_in.u8(ADDON_CLASS, "die Klasse") != FLASH_ADDON_CLASS_FONT) {
        file_in.fail("keine Font-Addon-Datei (Klasse ist nicht 1)");
    }
    const addon_header header = read_addon_header(file_in);
    const uint32_t H = header.payload_at(), S = header.payload_size;
    file_in.require(H, S, "das Renderer-Font-Image");
    // A copy of the payload alone lets offsets count from 0 and makes the bounds checks end at the
    // image, not at the file's end.
    const std::vector<uint8_t> payload(data.begin() + H, data.begin() + H + S);
    const byte_reader image(payload, "Renderer-Font-Image");
    image.require(0, DESCRIPTOR_SIZE, "der Font-Descriptor");
    const renderer_font_descr descriptor = read_renderer_font_descr(image, 0);

    decoded_font font;
    font.name = image.text(0, 32, "der Fontname");
    const uint32_t chars = descriptor.characters();
    const int mono_width = descriptor.width;
    font.height = descriptor.height_total;
    // height_on_top is a count of rows and the baseline an index from 0, so 12 rows on top put the
    // baseline at row 11.
    font.baseline = int(descriptor.height_on_top) - 1;
    font.underline_start = descriptor.underline_start;
    font.underline_end = descriptor.underline_end;
    const uint32_t scope = descriptor.idx_scope;
    const uint32_t descr = descriptor.idx_char_descr;
    const uint32_t dots = descriptor.idx_dot_data;
    // A descriptor width of 0 marks a proportional font: each character then brings its own width,
    // and its descriptor record has another size.
    const bool proportional = mono_width == 0;
    const uint32_t descr_size = renderer_char_descr_size(proportional);
    // The products are formed in 64 bits, so that a huge character count cannot wrap around and
    // pass the check.
    image.require(DESCRIPTOR_SIZE, uint64_t(chars) * RENDERER_MARGINS_SIZE, "die Weissrand-Tabelle");
    image.require(DESCRIPTOR_SIZE + uint64_t(descr), uint64_t(chars) * descr_size, "die Zeichen-Descriptoren");
    // Asks for zero bytes only to make sure that the dot data start within the image; without it
    // the subtraction for dot_size could wrap below zero.
    image.require(DESCRIPTOR_SIZE + uint64_t(dots), 0, "die Dot-Daten");
    const uint64_t dot_data = DESCRIPTOR_SIZE + uint64_t(dots);
    const uint64_t dot_size = payload.size() - dot_data;

    const std::vector<uint32_t> codes = codes_of(image, scope, chars, font.sixteen_bit);
    for (uint32_t k = 0; k < chars; ++k) {
        const renderer_char_margins margins =
            read_renderer_margins(image, DESCRIPTOR_SIZE + uint64_t(k) * RENDERER_MARGINS_SIZE);
        const int top = margins.top, bottom = margins.bottom, left = margins.left, right = margins.right;
        const uint64_t d = DESCRIPTOR_SIZE + uint64_t(descr) + uint64_t(k) * descr_size;
        const renderer_char_descr cd = read_renderer_char_descr(image, d, proportional);
        const uint32_t offset = cd.dot_offset;
        // Dot data carry no length of their own: a character's end where the next one's begin, and
        // the last one's at the end of the image.
        const uint32_t next =
            k + 1 < chars ? read_renderer_char_descr(image, d + descr_size, proportional).dot_offset : uint32_t(dot_size);
        decoded_glyph g;
        g.code = codes[k];
        g.width = proportional ? cd.width : mono_width;
        g.height = font.height;
        // All dots start white, so the margins need no further work and only the net area inside
        // them is filled in.
        g.dots.assign(size_t(g.width) * size_t(g.height), 0);
        const int net_w = g.width - left - right, net_h = g.height - top - bottom;
        // A character without packed dots (the next one starts at its offset) is blank.
        if (top < g.height && net_w > 0 && net_h > 0 && next > offset) {
            const uint64_t bits = uint64_t(net_w) * uint64_t(net_h);
            // The net area is packed without padding between rows, highest bit first. An area of 5
            // by 7 has 35 bits in 5 bytes; its bit 12 is column 2 of row 2 and sits in byte 1,
            // shifted down by 3.
            const byte_reader packed = image.sub(dot_data + offset, (bits + 7) / 8, "die Dots eines Zeichens");
            for (uint64_t bit = 0; bit < bits; ++bit) {
                const int x = left + int(bit % uint64_t(net_w)), y = top + int(bit / uint64_t(net_w));
                g.dots[size_t(y * g.width + x)] = (packed.u8(bit / 8, "die Dots eines Zeichens") >> (7 - bit % 8)) & 1;
            }
        }
        font.glyphs.push_back(std::move(g));
    }
    // Glyphs that share a code keep their image order, so find returns the one that came first in
    // the image.
    std::stable_sort(font.glyphs.begin(), font.glyphs.end(),
                     [](const decoded_glyph& a, const decoded_glyph& b) { return a.code < b.code; });
    decoded_file file;
    file.format = "Addon-Datei (Renderer-Font)";
    file.fonts.push_back(std::move(font));
    return file;
}

}  // namespace glyphview
