# Run by FontForge (fontforge -lang=py -script): opens a BDF font, copies one
# glyph onto another as a person does with Edit > Copy and Edit > Paste, and
# generates the font as BDF again.
#   fontforge -lang=py -script fontforge_copy_glyph.py <in.bdf> <out.bdf> <from glyph> <to glyph>
import sys

import fontforge

source, target, copied, replaced = sys.argv[1:5]
font = fontforge.open(source)
glyphs = {glyph.glyphname: glyph for glyph in font.glyphs()}
font.selection.select(glyphs[copied])
font.copy()
font.selection.select(glyphs[replaced])
font.paste()
# FontForge names the file after the strike: <out>-<pixel size>.bdf.
font.generate(target, bitmap_type="bdf")
