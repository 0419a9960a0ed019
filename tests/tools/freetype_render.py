#!/usr/bin/python3
# Renders characters of an outline font with FreeType through freetype-py, as an
# independent reading for the tests: one line per character with its advance,
# its bitmap's place against the pen and the baseline, and its rows of dots.
#   freetype_render.py FONT PIXELS mono|none|auto THRESHOLD CODEPOINT...
# First line: "metrics ASCENT DESCENT". Then "U+XXXX ADVANCE LEFT TOP WIDTH ROWS ROW..."
# with each row as a string of '0' and '1'.
import sys
import freetype

font, pixels, hinting, threshold = sys.argv[1], int(sys.argv[2]), sys.argv[3], int(sys.argv[4])
face = freetype.Face(font)
face.set_pixel_sizes(0, pixels)
face.select_charmap(freetype.FT_ENCODING_UNICODE)
flags = freetype.FT_LOAD_TARGET_NORMAL if threshold else freetype.FT_LOAD_TARGET_MONO
if hinting == "none":
    flags |= freetype.FT_LOAD_NO_HINTING
elif hinting == "auto":
    flags |= freetype.FT_LOAD_FORCE_AUTOHINT
mode = freetype.FT_RENDER_MODE_NORMAL if threshold else freetype.FT_RENDER_MODE_MONO
m = face.size
print("metrics", (m.ascender + 63) >> 6, (-m.descender + 63) >> 6)
for arg in sys.argv[5:]:
    code = int(arg, 16)
    index = face.get_char_index(code)
    if index == 0:
        continue
    face.load_glyph(index, flags)
    slot = face.glyph
    if slot.format != freetype.FT_GLYPH_FORMAT_BITMAP:
        slot.render(mode)
    bm = slot.bitmap
    rows = []
    for y in range(bm.rows):
        row = ""
        for x in range(bm.width):
            if threshold:
                on = bm.buffer[y * bm.pitch + x] >= threshold
            else:
                on = (bm.buffer[y * bm.pitch + x // 8] >> (7 - x % 8)) & 1
            row += "1" if on else "0"
        rows.append(row)
    print("U+%04X %d %d %d %d %d %s" % (code, (slot.advance.x + 32) >> 6, slot.bitmap_left, slot.bitmap_top,
                                        bm.width, bm.rows, " ".join(rows)))
