#!/bin/sh
# Cross-builds the programs for Windows with MinGW-w64 and runs them under
# Wine next to the native programs on the same inputs. Generated C sources
# must differ only by their CR LF line ends, console texts likewise, and
# every binary output (add-on, boot package, linker script) byte for byte.
#   tests/windows/run_under_wine.sh [native build dir]
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
native="$top/${1:-build}"
windows="$top/build-windows"
wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)

cmake -S "$top" -B "$windows" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64.cmake" -DBUILD_TESTS=OFF \
  -DBUILD_BENCHMARKS=OFF -DBUILD_GLYPHVIEW=OFF -DBUILD_EXPFONT=OFF >/dev/null
cmake --build "$windows" -j "$(nproc 2>/dev/null || echo 2)" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export WINEPREFIX="$work/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export SOURCE_DATE_EPOCH=1700000000 TZ=UTC
failures=0

# run <name> <program> <args...>: runs the program natively in $work/native
# and under Wine in $work/windows, console to <name>.out.
run() {
  name=$1; program=$2; shift 2
  (cd "$work/native" && "$native/$program" "$@" </dev/null >"$name.out" 2>"$name.err"; echo $? >"$name.rc")
  (cd "$work/windows" && timeout 300 "$wine" "$windows/$program.exe" "$@" </dev/null >"$name.out" 2>"$name.err";
   echo $? >"$name.rc")
}

same_bytes() {
  if cmp -s "$work/native/$1" "$work/windows/$1"; then echo "ok    $1"; else echo "FAIL  $1 differs"; failures=$((failures + 1)); fi
}

# Text that is the same but for CR LF line ends on Windows.
same_text() {
  if tr -d '\r' <"$work/windows/$1" | cmp -s "$work/native/$1" -; then
    if grep -q "$(printf '\r')\$" "$work/windows/$1" || [ ! -s "$work/windows/$1" ]; then
      echo "ok    $1 (CR LF)"
    else
      echo "FAIL  $1 has no CR LF line ends"; failures=$((failures + 1))
    fi
  else
    echo "FAIL  $1 differs beyond its line ends"; failures=$((failures + 1))
  fi
}

for side in native windows; do
  mkdir -p "$work/$side/fonts"
  cp "$top/samples/Musterschrift.exp" "$top/samples/Begruessung.prn" "$top/samples/firmware.bin" "$work/$side/"
  touch -d @1600000000 "$work/$side/Musterschrift.exp"
done

run glyphwerk glyphwerk/Glyphwerk -I Musterschrift.exp -O fonts -16
same_text glyphwerk.out
same_text fonts/Musterschrift.font
same_bytes fonts/Musterschrift.addon
same_bytes glyphwerk.rc

# Paths are joined with a backslash on Windows.
run selftest glyphwerk/Glyphwerk -I Musterschrift.exp -O fonts -t
grep -q 'FILE=fonts\\Musterschrift.addon' "$work/windows/selftest.out" &&
  grep -q 'FILE=fonts/Musterschrift.addon' "$work/native/selftest.out" &&
  echo "ok    output path joined with a backslash" || { echo "FAIL  path separator"; failures=$((failures + 1)); }

for side in native windows; do cp "$work/$side/fonts/Musterschrift.addon" "$work/$side/copy.addon"; done
run inspect glyphwerk/Glyphwerk -T copy.addon
same_text inspect.out
run crc glyphwerk/Glyphwerk -CRC copy.addon
same_text crc.out
same_bytes copy.addon

run help glyphwerk/Glyphwerk
tr -d '\r' <"$work/windows/help.out" | grep -q "Glyphwerk.exe -CRC <addon file> erstellt neue CRC" &&
  echo "ok    help table and PAUSE" || { echo "FAIL  help"; failures=$((failures + 1)); }

for target in ATMEGA_32 ATMEGA_128; do
  run "paket_$target" zeichenwandler/Zeichenwandler -I Musterschrift.exp Begruessung.prn -O "paket_$target" \
    -G 4711 -F "$target" EN_C
  same_text "paket_$target.out"
  same_text "paket_$target.c"
  same_bytes "paket_$target.bpk"
done

run sumseal sumseal/sumseal -input firmware.bin -output crc.ld -v
same_bytes crc.ld
sed 's/^Param#0=.*//' "$work/native/sumseal.out" >"$work/native/sumseal.cut"
tr -d '\r' <"$work/windows/sumseal.out" | sed 's/^Param#0=.*//' >"$work/windows/sumseal.cut"
same_bytes sumseal.cut

if [ "$failures" -ne 0 ]; then
  echo "$failures difference(s) between the Windows and the native programs"
  exit 1
fi
echo "the Windows programs under Wine give the native results"
