// Linux console fonts, PSF version 1 (8 pixels wide, 256 or 512 glyphs) and
// version 2 (any size), with their Unicode tables. Glyphs without a table
// keep their positions as codes.
#include <cstring>

#include "little_endian.h"
#include "readers.h"
#include "text_format.h"

namespace expfont {

bool starts_psf1(byte_view data) { return data.size() >= 4 && data[0] == 0x36 && data[1] == 0x04; }
bool starts_psf2(byte_view data) { return data.size() >= 32 && le32(data.data()) == 0x864AB572; }

bool read_psf(byte_view data, source_font& font, std::string& error) {
    const uint8_t* d = data.data();
    const size_t size = data.size();
    uint32_t glyph_count = 0, glyph_size = 0, height = 0, width = 0, header = 0;
    bool table = false, psf2 = false;
    if (starts_psf1(data)) {
        glyph_count = (d[2] & 1) ? 512 : 256;
        table = (d[2] & 6) != 0;
        height = glyph_size = d[3];
        width = 8;
        header = 4;
    } else if (starts_psf2(data)) {
        psf2 = true;
        header = le32(d + 8);
        table = (le32(d + 12) & 1) != 0;
        glyph_count = le32(d + 16);
        glyph_size = le32(d + 20);
        height = le32(d + 24);
        width = le32(d + 28);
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
    if (height == 0 || glyph_count == 0) {
        error = "PSF-Kopf ohne Zeichen oder Zeilen";
        return false;
    }
    const uint64_t glyph_bytes = uint64_t(glyph_count) * glyph_size;
    if (header > size || glyph_bytes > size - header) {
        error = "die Datei endet vor ihrem letzten Zeichen (" + std::to_string(glyph_count) + " Zeichen zu " +
                std::to_string(glyph_size) + " Bytes, Datei " + std::to_string(size) + " Bytes)";
        return false;
    }
    font.pixel_size = int(height);
    font.keys = table ? key_kind::unicode : key_kind::native;
    std::vector<size_t> bits(glyph_count);
    for (uint32_t i = 0; i < glyph_count; ++i) bits[i] = font.add_bitmap(d + header + uint64_t(i) * glyph_size, glyph_size);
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
        const uint8_t* p = d + header + glyph_bytes;
        const uint8_t* const end = d + size;
        for (uint32_t i = 0; i < glyph_count; ++i) {
            bool in_sequence = false;
            for (;;) {
                if (p >= end || (!psf2 && end - p < 2)) {
                    error = "die Unicode-Tabelle endet vor dem Eintrag von Zeichen " + std::to_string(i);
                    return false;
                }
                uint32_t code = 0;
                if (!psf2) {
                    code = le16(p);
                    p += 2;
                    if (code == 0xFFFF) break;
                    if (code == 0xFFFE) in_sequence = true;
                } else {
                    if (*p == 0xFF) { ++p; break; }
                    if (*p == 0xFE) { ++p; in_sequence = true; continue; }
                    const size_t n = decode_utf8(p, end, code);
                    if (n == 0) {
                        error = "kein UTF-8 in der Unicode-Tabelle bei Zeichen " + std::to_string(i);
                        return false;
                    }
                    p += n;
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
