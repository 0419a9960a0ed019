#!/bin/sh
# Runs the tool chain on the bundled samples in a scratch directory.
set -e
build=${1:-build}
top=$(cd "$(dirname "$0")/.." && pwd)
out="$top/$build/sample"
rm -rf "$out"
mkdir -p "$out"
cp "$top/samples/firmware.bin" "$out/"

cd "$out"
echo "== sumseal: CRC of samples/firmware.bin into firmware_crc.ld"
"$top/$build/sumseal/sumseal" -input firmware.bin -output firmware_crc.ld
cat firmware_crc.ld | tr -d '\r'

echo "== Glyphwerk -CRC: the same CRC written into the first word of a copy"
cp firmware.bin firmware.addon
"$top/$build/glyphwerk/Glyphwerk" -CRC firmware.addon
echo "== outputs in $out"
ls -l "$out"
