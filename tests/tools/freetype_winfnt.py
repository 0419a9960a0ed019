#!/usr/bin/python3
# Reads one face of a Windows bitmap font (.fon or .fnt) with FreeType through
# freetype-py, as an independent reading for the tests: the strike's ascent
# and descent, then one line per code of the font itself with its advance, its
# bitmap's place against the pen and the baseline, and its rows of dots.
#   freetype_winfnt.py FONT FACE_INDEX CODEPAGE [unicode]
# First line: "metrics ASCENT DESCENT". Then "U+XXXX ADVANCE LEFT TOP WIDTH ROWS ROW..."
# (XXXX the font's own code, or with "unicode" the character CODEPAGE gives it)
# with each row as a string of '0' and '1', for the codes that are characters of
# CODEPAGE (Python's own codec: no control code, no code the code page leaves
# undefined, no lead byte, no private-use character). A glyph FreeType cannot load is left out.
#   freetype_winfnt.py --faces FONT
# One line per face: "face INDEX PIXEL_HEIGHT CHARSET", from the face's FNT header.
import ctypes
import sys
import freetype
import freetype.raw

U, B, L = ctypes.c_ushort, ctypes.c_ubyte, ctypes.c_ulong


class WinFntHeader(ctypes.Structure):  # FreeType's FT_WinFNT_HeaderRec
    _fields_ = [("version", U), ("file_size", L), ("copyright", B * 60), ("file_type", U),
                ("nominal_point_size", U), ("vertical_resolution", U), ("horizontal_resolution", U),
                ("ascent", U), ("internal_leading", U), ("external_leading", U), ("italic", B),
                ("underline", B), ("strike_out", B), ("weight", U), ("charset", B), ("pixel_width", U),
                ("pixel_height", U), ("pitch_and_family", B), ("avg_width", U), ("max_width", U),
                ("first_char", B), ("last_char", B), ("default_char", B), ("break_char", B),
                ("bytes_per_row", U), ("device_offset", L), ("face_name_offset", L), ("bits_pointer", L),
                ("bits_offset", L), ("reserved", B), ("flags", L), ("A_space", U), ("B_space", U),
                ("C_space", U), ("color_table_offset", U), ("reserved1", L * 4)]


if sys.argv[1] == "--faces":
    for i in range(freetype.Face(sys.argv[2], -1).num_faces):
        header = WinFntHeader()
        one = freetype.Face(sys.argv[2], i)
        freetype.raw.FT_Get_WinFNT_Header(one._FT_Face, ctypes.byref(header))
        print("face", i, header.pixel_height, header.charset)
    sys.exit(0)

face = freetype.Face(sys.argv[1], int(sys.argv[2]))
face.select_size(0)
face.set_charmap(face.charmaps[0])
as_unicode = len(sys.argv) > 4 and sys.argv[4] == "unicode"
m = face.size
print("metrics", m.ascender >> 6, -m.descender >> 6)
# Single bytes that Microsoft's table of a code page has and Python's codec lacks.
MICROSOFT_ONLY = {("cp936", 0x80): 0x20AC}

def character(code):
    if (sys.argv[3], code) in MICROSOFT_ONLY:
        return MICROSOFT_ONLY[(sys.argv[3], code)]
    try:
        text = bytes([code]).decode(sys.argv[3])
    except (UnicodeDecodeError, ValueError):
        return None
    if len(text) != 1:
        return None
    c = ord(text)
    # Private-use characters (CP932's A0 and FD-FF in Python's codec) are none the C library gives.
    return None if c < 0x20 or 0x7F <= c <= 0x9F or 0xE000 <= c <= 0xF8FF else c

def glyph_line(code, index):
    c = character(code)
    if c is None:
        return None
    try:
        face.load_glyph(index, freetype.FT_LOAD_DEFAULT)
    except freetype.FT_Exception:
        return None
    slot = face.glyph
    bm = slot.bitmap
    rows = []
    for y in range(bm.rows):
        rows.append("".join("1" if (bm.buffer[y * bm.pitch + x // 8] >> (7 - x % 8)) & 1 else "0"
                            for x in range(bm.width)))
    return "U+%04X %d %d %d %d %d %s" % (c if as_unicode else code, (slot.advance.x + 32) >> 6, slot.bitmap_left,
                                         slot.bitmap_top, bm.width, bm.rows, " ".join(rows))

code, index = face.get_first_char()
while index != 0:
    line = glyph_line(code, index)
    if line is not None:
        print(line)
    code, index = face.get_next_char(code, index)
