#!/usr/bin/python3
# A code page's table from a source that stands apart from iconv, for the
# tests: Python's codec, or a character map file of the C library
# ("charmap:<file>", for pages Python lacks such as TCVN5712-1).
#   code_page_table.py CODEC                 one line "BYTE CODEPOINT" per byte
#   code_page_table.py CODEC TEXT BYTES      writes every character once as UTF-8
#                                            text and the bytes it is in the page
# Only single bytes that are a character of their own count: no control code,
# no private-use character (Python gives CP932's A0 and FD-FF and MACINTOSH's
# Apple logo such ones, which the C library leaves undefined), no lead byte.
import gzip
import re
import sys

codec = sys.argv[1]

# Where the C library and Python's codec follow different editions of a vendor's table: Apple's table
# before Mac OS 8.5 has GREEK CAPITAL LETTER DELTA at 0xC6, later INCREMENT.
C_LIBRARY_EDITION = {("mac_roman", 0xC6): 0x0394}


def control(u):
    return u < 0x20 or 0x7F <= u <= 0x9F


def private(u):
    return 0xE000 <= u <= 0xF8FF


table = {}
if codec.startswith("charmap:"):
    for line in gzip.open(codec[8:], "rt", encoding="latin-1"):
        m = re.match(r"<U([0-9A-F]{4,5})>\s+/x([0-9a-f]{2})\s", line)
        if m and int(m.group(2), 16) not in table:
            table[int(m.group(2), 16)] = int(m.group(1), 16)
else:
    for b in range(256):
        try:
            s = bytes([b]).decode(codec)
        except UnicodeDecodeError:
            continue
        if len(s) == 1:
            table[b] = C_LIBRARY_EDITION.get((codec, b), ord(s))
table = {b: u for b, u in sorted(table.items()) if not control(u) and not private(u)}

if len(sys.argv) == 2:
    for b, u in table.items():
        print("%d %d" % (b, u))
else:
    text, data, seen = [], bytearray(), set()
    for b, u in table.items():
        if u not in seen:
            seen.add(u)
            text.append(chr(u))
            data.append(b)
    open(sys.argv[2], "w", encoding="utf-8", newline="").write("".join(text) + "\n")
    open(sys.argv[3], "wb").write(bytes(data) + b"\n")
