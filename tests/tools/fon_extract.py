#!/usr/bin/python3
# Cuts the font resources out of a Windows .fon file (an NE executable) as
# bare FNT files, as font tools do, for the tests: the resource as the file's
# resource table sizes it (whole alignment units).
#   fon_extract.py FON INDEX OUT [--charset N] [--version2]
# --charset N writes N into the FNT header's character set byte;
# --version2 rewrites an FNT 3.0 resource as FNT 2.0 (118-byte header, a
# character table of 16-bit offsets), the same glyphs.
import struct
import sys

data = open(sys.argv[1], "rb").read()
ne = struct.unpack_from("<I", data, 0x3C)[0]
table = ne + struct.unpack_from("<H", data, ne + 0x24)[0]
shift = struct.unpack_from("<H", data, table)[0]
at = table + 2
fonts = []
while True:
    type_id, count = struct.unpack_from("<HH", data, at)
    if type_id == 0:
        break
    at += 8
    for i in range(count):
        offset, length = struct.unpack_from("<HH", data, at + 12 * i)
        if type_id == 0x8008:
            fonts.append(data[offset << shift:(offset << shift) + (length << shift)])
    at += 12 * count
fnt = bytearray(fonts[int(sys.argv[2])])
args = sys.argv[4:]
if "--charset" in args:
    fnt[85] = int(args[args.index("--charset") + 1])
if "--version2" in args:
    assert struct.unpack_from("<H", fnt, 0)[0] == 0x300
    first, last = fnt[95], fnt[96]
    entries = last - first + 2
    old_table_end = 148 + 6 * entries
    new_table_end = 118 + 4 * entries
    delta = old_table_end - new_table_end
    body = fnt[old_table_end:]
    out = bytearray(fnt[:118])
    struct.pack_into("<H", out, 0, 0x200)
    for field in (101, 105):  # the device name's and the face name's offsets
        value = struct.unpack_from("<I", out, field)[0]
        if value:
            struct.pack_into("<I", out, field, value - delta)
    for i in range(entries):
        width, offset = struct.unpack_from("<HI", fnt, 148 + 6 * i)
        out += struct.pack("<HH", width, offset - delta)
    out += body
    struct.pack_into("<I", out, 2, len(out))
    struct.pack_into("<I", out, 113, struct.unpack_from("<I", out, 113)[0] - delta)  # bits offset
    fnt = out
open(sys.argv[3], "wb").write(fnt)
