#include <algorithm>

#include "byte_reader.h"
#include "decode.h"
#include "exp_format.h"

namespace glyphview {

decoded_file decode_exp(const std::vector<uint8_t>& data) {
    const byte_reader in(data, "EXP-Font");
    in.require(0, EXP_FNT_HEADER_SIZE, "der Kopf des ersten Blocks");
    decoded_file file;
    file.format = "EXP-Font";
    decoded_font font;
    font.name = in.text(EXP_FNT_NAME, EXP_FNT_NAME_SIZE, "der Fontname");
    const int baseline = in.u8(EXP_FNT_BASELINE, "die Grundlinie");
    const int underline = in.u8(EXP_FNT_UNDERLINE, "die Unterstreichung");
    const int style = in.u8(FNT_UNDERLINE_STYLE, "der Unterstreichungsstil");
    font.height = in.u8(EXP_FNT_HEIGHT, "die Hoehe");
    font.baseline = baseline - 1;
    if (style >> 4 == 1 && underline != 0) {
        font.underline_start = (baseline + underline + 1) & 0xFF;
        font.underline_end = (font.underline_start + (style & 15)) & 0xFF;
    } else {
        font.underline_start = (baseline + 1) & 0xFF;
        font.underline_end = (baseline + 2) & 0xFF;
    }
    const int blocks = 1 + in.u8(EXP_FNT_BLOCKS, "die Blockzahl");

    uint64_t at = 0;
    for (int block = 0; block < blocks; ++block) {
        in.require(at, EXP_FNT_HEADER_SIZE, "ein Blockkopf");
        const int B = in.u8(at + EXP_FNT_BYTE_WIDTH, "die Bytebreite");
        const int H = in.u8(at + EXP_FNT_HEIGHT, "die Hoehe");
        const uint32_t page = in.u8(at + EXP_FNT_BLOCK_NUMBER, "die Code-Page");
        const uint64_t glyph_size = uint64_t(B) * uint64_t(H);
        const uint64_t glyphs = at + EXP_FNT_HEADER_SIZE;
        in.require(glyphs, 256 * glyph_size, "die Zeichen eines Blocks");
        for (int code = 0; code < 256; ++code) {
            const int width = std::min<int>(in.u8(at + EXP_FNT_WIDTH_TABLE + uint64_t(code), "die Breitentabelle"), 8 * B);
            if (width == 0) continue;
            decoded_glyph g;
            g.code = page * 256 + uint32_t(code);
            g.width = width;
            g.height = H;
            g.dots.assign(size_t(width * H), 0);
            const uint8_t* rows = in.bytes(glyphs + uint64_t(code) * glyph_size, glyph_size, "ein Zeichen");
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < width; ++x)
                    g.dots[size_t(y * width + x)] = (rows[y * B + x / 8] >> (7 - x % 8)) & 1;
            font.glyphs.push_back(std::move(g));
        }
        at = glyphs + 256 * glyph_size;
    }
    std::sort(font.glyphs.begin(), font.glyphs.end(),
              [](const decoded_glyph& a, const decoded_glyph& b) { return a.code < b.code; });
    file.fonts.push_back(std::move(font));
    return file;
}

}  // namespace glyphview
