// Linux console fonts, PSF version 1 (8 pixels wide, 256 or 512 glyphs) and
// version 2 (any size), with their Unicode tables. Glyphs without a table
// keep their positions as codes.
#include <cstring>

#include "byte_reader.h"
#include "font_kinds.h"
#include "readers.h"
#include "text_format.h"

namespace expfont {


namespace {

// Turns the header, the glyph bitmaps and the optional Unicode table into a source_font, working
// from front to back: header fields, a size check, one stored bitmap a glyph, then the codes that
// point at these bitmaps. Both header layouts are reduced to the same local values, so the bitmap
// step need not know the version. The vertical metrics come last, because guess_ascent looks for
// ink in glyphs that must already be in the font. read_psf wraps the parse and turns a thrown
// format_error into false and a message.
bool read_psf_fields(byte_view data, const byte_reader& in, source_font& font, std::string& error) {
    uint32_t glyph_count = 0, glyph_size = 0, height = 0, width = 0, header = 0;
    bool table = false, psf2 = false;
    if (starts_psf1(data.data(), data.size())) {
        const uint32_t mode = in.u8(2, "der Modus");
        glyph_count = (mode & 1) ? 512 : 256;
        table = (mode & 6) != 0;
        // A version 1 glyph has one byte a row, so its byte count is also its height.
        height = glyph_size = in.u8(3, "die Zeichengroesse");
        width = 8;
        header = 4;
    } else if (starts_psf2(data.data(), data.size())) {
        psf2 = true;
        header = in.u32(8, "die Kopfgroesse");
        table = (in.u32(12, "die Merkmale") & 1) != 0;
        glyph_count = in.u32(16, "die Zeichenzahl");
        glyph_size = in.u32(20, "die Zeichengroesse");
        height = in.u32(24, "die Hoehe");
        width = in.u32(28, "die Breite");
        // Rows are padded to whole bytes and the stored size must agree: 9 x 16 takes (9 + 7) / 8
        // = 2 bytes a row, so 32. The limits are tested before the product, which keeps width + 7
        // from wrapping.
        if (header < 32 || width == 0 || height == 0 || width > 4096 || height > 4096 ||
            uint64_t((width + 7) / 8) * height != glyph_size) {
            error = "PSF2-Kopf mit unmoeglichen Massen (" + std::to_string(width) + " x " + std::to_string(height) +
                    " Punkte, " + std::to_string(glyph_size) + " Bytes je Zeichen)";
            return false;
        }
    } else {
        error = "keine PSF-Datei";
        return false;
    }
    // Catches a version 1 height of 0, which nothing has tested so far, and a version 2 count of
    // 0.
    if (height == 0 || glyph_count == 0) {
        error = "PSF-Kopf ohne Zeichen oder Zeilen";
        return false;
    }
    const uint64_t glyph_bytes = uint64_t(glyph_count) * glyph_size;
    // Has to pass before the vector below is sized: a glyph has at least one byte here, so the
    // file size bounds glyph_count.
    if (!in.has(header, glyph_bytes)) {
        error = "die Datei endet vor ihrem letzten Zeichen (" + std::to_string(glyph_count) + " Zeichen zu " +
                std::to_string(glyph_size) + " Bytes, Datei " + std::to_string(in.size()) + " Bytes)";
        return false;
    }
    font.pixel_size = int(height);
    font.keys = table ? key_kind::unicode : key_kind::native;
    std::vector<size_t> bits(glyph_count);
    for (uint32_t i = 0; i < glyph_count; ++i) {
        bits[i] = font.add_bitmap(in.bytes(header + uint64_t(i) * glyph_size, glyph_size, "ein Zeichen"), glyph_size);
    }
    // Several codes of one glyph get records of their own but share its one bitmap. top is filled
    // in at the end, once the ascent is known.
    auto glyph_at = [&](uint32_t i) {
        source_glyph g;
        g.width = g.advance = int(width);
        g.rows = int(height);
        g.pitch = int((width + 7) / 8);
        g.bits = bits[i];
        return g;
    };
    if (!table) {
        for (uint32_t i = 0; i < glyph_count; ++i) font.glyphs.add(i, glyph_at(i));
    } else {
        uint64_t at = header + glyph_bytes;
        for (uint32_t i = 0; i < glyph_count; ++i) {
            // Starts anew for each glyph: after a sequence mark the rest of the entry is read
            // past, up to its terminator, without adding codes.
            bool in_sequence = false;
            for (;;) {
                if (!in.has(at, psf2 ? 1 : 2)) {
                    error = "die Unicode-Tabelle endet vor dem Eintrag von Zeichen " + std::to_string(i);
                    return false;
                }
                uint32_t code = 0;
                if (!psf2) {
                    code = in.u16(at, "die Unicode-Tabelle");
                    at += 2;
                    if (code == 0xFFFF) break;
                    if (code == 0xFFFE) in_sequence = true;
                } else {
                    const uint8_t lead = uint8_t(in.u8(at, "die Unicode-Tabelle"));
                    // 0xFF and 0xFE never occur in UTF-8, so both marks can be told apart before
                    // decoding.
                    if (lead == 0xFF) { ++at; break; }
                    if (lead == 0xFE) { ++at; in_sequence = true; continue; }
                    const uint8_t* p = in.bytes(at, in.size() - at, "die Unicode-Tabelle");
                    const size_t n = decode_utf8(p, p + (in.size() - at), code);
                    if (n == 0) {
                        error = "kein UTF-8 in der Unicode-Tabelle bei Zeichen " + std::to_string(i);
                        return false;
                    }
                    at += n;
                }
                // Sequences (a character with combining marks) have no code point of their own.
                if (!in_sequence && code != 0xFFFE) font.glyphs.add(code, glyph_at(i));
            }
        }
    }
    font.glyphs.finish();
    font.ascent = guess_ascent(font, int(height));
    font.descent = int(height) - font.ascent;
    for (auto& entry : font.glyphs) entry.second.top = font.ascent;
    return true;
}

}  // namespace

bool read_psf(byte_view data, source_font& font, std::string& error) {
    try {
        return read_psf_fields(data, byte_reader(data.data(), data.size(), "PSF"), font, error);
    } catch (const format_error& e) {
        error = e.what();
        return false;
    }
}

// Takes the lowest inked row of the first listed character that has ink as the baseline: ink down
// to row 11 gives 12. Without such a glyph it assumes three quarters, 16 - 4 = 12 for a height of
// 16.
int guess_ascent(const source_font& font, int height) {
    for (const char c : {'H', 'E', 'I', 'T', 'L', '0', '1'}) {
        const source_glyph* g = font.find(uint32_t(c));
        if (g == nullptr) continue;
        for (int y = g->rows - 1; y >= 0; --y)
            for (int x = 0; x < g->width; ++x)
                if (font.dot(*g, x, y)) return y + 1;
    }
    return height - height / 4;
}

}  // namespace expfont
