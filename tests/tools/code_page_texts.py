#!/usr/bin/python3
# For the Wine check: a UTF-8 text of every character of each page of the code page table the Windows
# build carries (read from the generated C++ source), one file a page, named after the page's first name
# in the list beside the table. Prints those names, one a line.
#   code_page_texts.py <code_page_tables.cpp> <code_page_names.txt> <folder>
import os
import re
import sys

source, names_file, folder = sys.argv[1:4]
text = open(source, encoding="ascii").read()
runs = {}
for number, body in re.findall(r"const code_page_run RUNS_(\d+)\[\] = \{(.*?)\};", text, re.S):
    runs[number] = [(int(c, 16), int(n), int(u, 16)) for c, n, u in re.findall(r"\{0x([0-9A-F]+),(\d+),0x([0-9A-F]+)\}", body)]
pages = {}
for keys, number in re.findall(r'\{"([^"]*)", (?:true|false), RUNS_(\d+), \d+\}', text):
    for key in keys.split():
        pages[key] = runs[number]
os.makedirs(folder, exist_ok=True)
for line in open(names_file, encoding="ascii"):
    name = line.split()[0]
    key = name.upper().replace("-", "").replace("_", "")
    characters, seen = [], set()
    for code, count, unicode in pages[key]:
        for i in range(count):
            c = chr(unicode + i)
            if c not in seen:
                seen.add(c)
                characters.append(c)
    with open(os.path.join(folder, name + ".txt"), "w", encoding="utf-8", newline="") as out:
        out.write("".join(characters) + "\n")
    print(name)
