#!/usr/bin/python3
# Reads one face of a Windows bitmap font (.fon or .fnt) with FreeType through
# freetype-py, as an independent reading for the tests: the strike's ascent
# and descent, then one line per code of the font itself with its advance, its
# bitmap's place against the pen and the baseline, and its rows of dots.
#   freetype_winfnt.py FONT FACE_INDEX CODEPAGE
# First line: "metrics ASCENT DESCENT". Then "U+XXXX ADVANCE LEFT TOP WIDTH ROWS ROW..."
# (XXXX the font's own code) with each row as a string of '0' and '1', for
# the codes that are characters of CODEPAGE (Python's own codec: no control
# code, no code the code page leaves undefined).
import sys
import freetype

face = freetype.Face(sys.argv[1], int(sys.argv[2]))
face.select_size(0)
face.set_charmap(face.charmaps[0])
m = face.size
print("metrics", m.ascender >> 6, -m.descender >> 6)
def character(code):
    try:
        c = ord(bytes([code]).decode(sys.argv[3]))
    except (UnicodeDecodeError, ValueError):
        return False
    return not (c < 0x20 or 0x7F <= c <= 0x9F)

code, index = face.get_first_char()
while index != 0:
    if not character(code):
        code, index = face.get_next_char(code, index)
        continue
    face.load_glyph(index, freetype.FT_LOAD_DEFAULT)
    slot = face.glyph
    bm = slot.bitmap
    rows = []
    for y in range(bm.rows):
        rows.append("".join("1" if (bm.buffer[y * bm.pitch + x // 8] >> (7 - x % 8)) & 1 else "0"
                            for x in range(bm.width)))
    print("U+%04X %d %d %d %d %d %s" % (code, (slot.advance.x + 32) >> 6, slot.bitmap_left, slot.bitmap_top,
                                        bm.width, bm.rows, " ".join(rows)))
    code, index = face.get_next_char(code, index)
