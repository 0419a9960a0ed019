// Unifont's .hex format: one character a line, "XXXX:" and its 16 rows as hex
// digits, 2 digits a row for 8 pixels, 4 for 16. Unifont puts 14 rows above
// the baseline and 2 below.
#include <cstring>

#include "readers.h"
#include "text_format.h"

namespace expfont {

// Walks the bytes line by line, checks each line completely and only then stores its bitmap and
// adds its code to the font. The metrics are fixed before the loop, since the format carries none,
// and the glyphs take their top from them. The first malformed line ends the import with its
// number in the message. The glyph table is left unfinished here; read_source_bytes calls finish()
// afterwards.
bool read_unifont_hex(byte_view data, source_font& font, std::string& error) {
    constexpr int ROWS = 16;
    font.family = "Unifont";
    font.pixel_size = 16;
    font.ascent = 14;
    font.descent = 2;
    font.keys = key_kind::unicode;
    // Two hex digits make one byte, so half the file size is enough for the bitmaps.
    font.bitmaps.reserve(data.size() / 2);
    font.glyphs.reserve(data.size() / 40);
    const uint8_t* p = data.data();
    const uint8_t* const end = p + data.size();
    size_t line = 0;
    uint8_t rows[ROWS * 2];
    while (p < end) {
        ++line;
        const uint8_t* eol = static_cast<const uint8_t*>(std::memchr(p, '\n', size_t(end - p)));
        if (eol == nullptr) eol = end;
        const uint8_t* last = eol;
        if (last > p && last[-1] == '\r') --last;
        // Blank lines are passed over but still counted, so later messages name the right line.
        if (last == p) {  // an empty line
            p = eol + 1;
            continue;
        }
        auto bad = [&](const char* why) {
            error = "Zeile " + std::to_string(line) + ": " + why;
            return false;
        };
        uint32_t code = 0;
        const uint8_t* q = p;
        int digits = 0;
        for (; q < last && *q != ':'; ++q, ++digits) {
            const int d = hex_digit(*q);
            if (d < 0 || digits >= UNIFONT_CODE_DIGITS_MAX) return bad("kein Code vor dem Doppelpunkt");
            code = code << 4 | uint32_t(d);
        }
        if (q == last || digits < UNIFONT_CODE_DIGITS_MIN) return bad("kein Code vor dem Doppelpunkt");
        ++q;
        const size_t n = size_t(last - q);
        if (n != 32 && n != 64) return bad("ein Zeichen braucht 32 oder 64 Hex-Ziffern (8 oder 16 Punkte breit)");
        // 32 digits give 1 byte a row, 64 give 2; at most 64 / 2 = 32 bytes are written, exactly
        // the size of rows.
        const int pitch = int(n / 32);
        for (size_t i = 0; i < n / 2; ++i) {
            const int hi = hex_digit(q[2 * i]), lo = hex_digit(q[2 * i + 1]);
            if (hi < 0 || lo < 0) return bad("keine Hex-Ziffer in den Punkten");
            rows[i] = uint8_t(hi << 4 | lo);
        }
        source_glyph g;
        g.width = g.advance = 8 * pitch;
        g.rows = ROWS;
        g.pitch = pitch;
        g.top = font.ascent;
        g.bits = font.add_bitmap(rows, n / 2);
        font.glyphs.add(code, g);
        p = eol + 1;
    }
    // Reached without glyphs when the file is empty or has only blank lines.
    if (font.glyphs.empty()) {
        error = "keine Zeichen in der Datei";
        return false;
    }
    return true;
}

}  // namespace expfont
