#!/bin/sh
# Runs the tool chain on the bundled samples in a scratch directory.
set -e
top=$(cd "$(dirname "$0")/.." && pwd)
# The build folder: relative to the project's top, or an absolute path.
build=${1:-build}
case "$build" in
  /*) ;;
  *) build="$top/$build" ;;
esac
out="$build/sample"
rm -rf "$out"
mkdir -p "$out/fonts"
cp "$top/samples/Musterschrift.exp" "$top/samples/Begruessung.prn" "$top/samples/firmware.bin" "$out/"

cd "$out"
echo "== Glyphwerk: samples/Musterschrift.exp into fonts/Musterschrift.font and fonts/Musterschrift.addon"
"$build/glyphwerk/Glyphwerk" -I Musterschrift.exp -O fonts
echo
echo "== the margins and packed dots of 'A' in fonts/Musterschrift.font"
grep "char='A'" fonts/Musterschrift.font | head -1
sed -n "/char:'A'/,/^\$/p" fonts/Musterschrift.font
echo
echo "== Zeichenwandler: the sample font and a canned text into paket.c and paket.bpk (ATmega32)"
"$build/zeichenwandler/Zeichenwandler" -I Musterschrift.exp Begruessung.prn -O paket -G 4711 -F EN_C SMALL_OUTPUT
echo
echo "== sumseal: CRC of samples/firmware.bin into firmware_crc.ld"
"$build/sumseal/sumseal" -input firmware.bin -output firmware_crc.ld
tr -d '\r' < firmware_crc.ld
echo
echo "== glyphview: every character of the converted font in fonts/Musterschrift.png, a line set in it"
"$build/glyphview/glyphview" fonts/Musterschrift.addon -o fonts/Musterschrift.png
"$build/glyphview/glyphview" fonts/Musterschrift.addon --text "HALLO, WELT!"
echo
echo "== glyphview: where the package's flash goes, and the picture of it in paket-budget.png"
"$build/glyphview/glyphview" --budget paket.bpk -o paket-budget.png
echo
echo "== expfont: an X11 font that Debian ships into Fixed.exp (ISO-8859-1), and back out as Fixed.bdf"
"$build/expfont/expfont" import /usr/share/fonts/X11/misc/6x13-ISO8859-1.pcf.gz -o Fixed.exp
"$build/expfont/expfont" export Fixed.exp -o Fixed.bdf
"$build/glyphview/glyphview" Fixed.exp --text "Hallo, Welt!"
echo
echo "== outputs in $out"
ls -l "$out" "$out/fonts"
