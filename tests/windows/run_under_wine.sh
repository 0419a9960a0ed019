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

# The five programs and the Windows ZIP.
"$top/scripts/build-windows.sh" --package "$windows" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export WINEPREFIX="$work/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export SOURCE_DATE_EPOCH=1700000000 TZ=UTC
failures=0

# run <name> <program> <args...>: runs the program natively in $work/native
# and under Wine in $work/windows, console to <name>.out.
# A Windows run that ends otherwise than the native one is run once more: now and then a program under Wine
# ends at its start with no output (Wine's own hiccup, seen a few times in some hundreds of runs); a real
# difference comes back the same.
run() {
  name=$1; program=$2; shift 2
  (cd "$work/native" && rc=0 && { "$native/$program" "$@" </dev/null >"$name.out" 2>"$name.err" || rc=$?; } &&
   echo $rc >"$name.rc")
  for attempt in 1 2; do
    (cd "$work/windows" && rc=0 &&
     { LC_ALL=C.UTF-8 timeout 300 "$wine" "$windows/$program.exe" "$@" </dev/null >"$name.out" 2>"$name.err" || rc=$?; } &&
     echo $rc >"$name.rc")
    cmp -s "$work/native/$name.rc" "$work/windows/$name.rc" && break
    [ "$attempt" = 1 ] && echo "note  $name: the Windows run ended with $(cat "$work/windows/$name.rc")" \
      "($(head -c 200 "$work/windows/$name.err" | tr '\n\r' '  ')), run again" >&2
  done
  return 0  # the comparisons that follow name a difference
}

same_bytes() {
  if cmp -s "$work/native/$1" "$work/windows/$1"; then echo "ok    $1"; else echo "FAIL  $1 differs"; failures=$((failures + 1)); fi
}

# Text whose lines are the same, whatever their line ends: <native file> <windows file> <label>.
same_lines() {
  if [ -e "$1" ] && [ -e "$2" ] && tr -d '\r' <"$2" | cmp -s "$1" -; then echo "ok    $3"; else
    echo "FAIL  $3 differs"; failures=$((failures + 1)); fi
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

# An output below a plain file is named with Linux's words.
for side in native windows; do printf 'x' >"$work/$side/plain"; done
run below_file zeichenwandler/Zeichenwandler -I Musterschrift.exp -O plain/pkg -F QUIET
same_text below_file.err
run below_file_dir glyphwerk/Glyphwerk -I Musterschrift.exp -O plain/out -F QUIET
same_text below_file_dir.err

# A directory as input is named as one, with Linux's words.
for side in native windows; do mkdir -p "$work/$side/folder.bin"; done
run dir_input sumseal/sumseal -input folder.bin -output dir.ld
same_text dir_input.err
same_bytes dir_input.rc
run dir_crc glyphwerk/Glyphwerk -CRC folder.bin
same_text dir_crc.err
same_bytes dir_crc.rc

run sumseal sumseal/sumseal -input firmware.bin -output crc.ld -v
same_bytes crc.ld
sed 's/^Param#0=.*//' "$work/native/sumseal.out" >"$work/native/sumseal.cut"
tr -d '\r' <"$work/windows/sumseal.out" | sed 's/^Param#0=.*//' >"$work/windows/sumseal.cut"
same_bytes sumseal.cut

# expfont: imports of each kind of source, an export and a text; the console
# names the same files.
misc=/usr/share/fonts/X11/misc
pcf2bdf -o "$work/native/6x13.bdf" "$misc/6x13-ISO8859-1.pcf.gz"
cp "$work/native/6x13.bdf" "$work/windows/6x13.bdf"
run import_bdf expfont/expfont import 6x13.bdf -o bdf.exp
same_bytes bdf.exp
same_text import_bdf.out
run import_pcf expfont/expfont import "$misc/9x15-ISO8859-1.pcf.gz" -o pcf.exp --charset CP850
same_bytes pcf.exp
run import_psf expfont/expfont import /usr/share/consolefonts/Lat2-Terminus16.psf.gz -o psf.exp --charset ISO-8859-2
same_bytes psf.exp
run import_ttf expfont/expfont import /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf --size 16 -o ttf.exp
same_bytes ttf.exp
run import_unicode expfont/expfont import /usr/share/unifont/unifont.hex --unicode --range U+0000-U+33FF -o unicode.exp
same_bytes unicode.exp
# Every page of the code page table the Windows programs carry (every name of the build machine's iconv, one
# name a page) gives the Linux build's bytes: Unifont imported in that page, and a text of every character of
# the page. A name neither knows is refused alike. One line for the pages, one for each that differs.
tables="$windows/host/common"
/usr/bin/python3 "$top/tests/tools/code_page_texts.py" "$tables/code_page_tables.cpp" "$tables/code_page_names.txt" \
  "$work/page_texts" >"$work/page_names.txt"
pages=0; page_failures=0
for charset in $(cat "$work/page_names.txt") NO-SUCH; do
  pages=$((pages + 1)); before=$failures
  for side in native windows; do
    [ -e "$work/page_texts/$charset.txt" ] && cp "$work/page_texts/$charset.txt" "$work/$side/page_$charset.txt"
  done
  run "hex_$charset" expfont/expfont import /usr/share/unifont/unifont.hex --charset "$charset" -o "hex_$charset.exp"
  run "text_$charset" expfont/expfont text "page_$charset.txt" -o "text_$charset.prn" --charset "$charset"
  for file in "hex_$charset.rc" "text_$charset.rc" "hex_$charset.exp" "text_$charset.prn"; do
    [ -e "$work/native/$file" ] || [ -e "$work/windows/$file" ] || continue
    cmp -s "$work/native/$file" "$work/windows/$file" ||
      { echo "FAIL  code page $charset: $file differs: $(tr '\n' ' ' <"$work/windows/${file%.*}.err")"; failures=$((failures + 1)); }
  done
  for file in "hex_$charset.err" "text_$charset.err"; do
    tr -d '\r' <"$work/windows/$file" | cmp -s "$work/native/$file" - ||
      { echo "FAIL  code page $charset: $file differs"; failures=$((failures + 1)); }
  done
  [ "$failures" -eq "$before" ] || page_failures=$((page_failures + 1))
done
if [ "$page_failures" -eq 0 ]; then echo "ok    $pages code pages: the same fonts and texts as on Linux"; fi
# Every face of every Windows bitmap font of fonts-wine, imported with --unicode through its character set's
# code page: the Linux build's bytes. A font of several sizes names them when asked without --size.
faces=0; face_failures=0
for fon in /usr/share/wine/fonts/*.fon; do
  font=$(basename "$fon" .fon)
  run "fon_$font" expfont/expfont import "$fon" --unicode -o "fon_$font.exp"
  sizes=$(sed -n 's/.*mehrere Groessen (\([0-9, ]*\)).*/\1/p' "$work/native/fon_$font.err" | tr -d ',')
  for size in ${sizes:-one}; do
    faces=$((faces + 1)); before=$failures
    label="fon_$font"
    if [ "$size" != one ]; then label="fon_${font}_$size"; run "$label" expfont/expfont import "$fon" --unicode --size "$size" -o "$label.exp"; fi
    for file in "$label.rc" "$label.exp"; do
      [ -e "$work/native/$file" ] || [ -e "$work/windows/$file" ] || continue
      cmp -s "$work/native/$file" "$work/windows/$file" ||
        { echo "FAIL  $file differs: $(cat "$work/windows/$label.rc" "$work/windows/$label.err" | tr '\n' ' ')"; failures=$((failures + 1)); }
    done
    [ "$failures" -eq "$before" ] || face_failures=$((face_failures + 1))
  done
done
if [ "$face_failures" -eq 0 ]; then echo "ok    $faces faces of fonts-wine: the same EXP fonts as on Linux"; fi
run export expfont/expfont export bdf.exp -o back.bdf --unicode
same_bytes back.bdf
printf 'Gr\303\274\303\237e aus Br\303\274nn\r\n' >"$work/native/gruss.txt"
cp "$work/native/gruss.txt" "$work/windows/gruss.txt"
run text expfont/expfont text gruss.txt -o gruss.prn --charset ISO-8859-2 --font psf.exp
same_bytes gruss.prn
run text_refused expfont/expfont text gruss.txt -o refused.prn --charset CP852 --font psf.exp
same_bytes text_refused.rc
same_text text_refused.err

# glyphview: pictures of each kind of file.
run view_addon glyphview/glyphview fonts/Musterschrift.addon -o addon.png
same_bytes addon.png
run view_bpk glyphview/glyphview paket_ATMEGA_128.bpk -o bpk.png
same_bytes bpk.png
run budget_bpk glyphview/glyphview --budget paket_ATMEGA_128.bpk -o budget.png
same_bytes budget.png
same_text budget_bpk.out
run view_exp glyphview/glyphview psf.exp --text "Gruss aus Bruenn" -o line.png
same_bytes line.png
same_text view_exp.out

# Names and lines in any script. The programs take their command line as Windows holds it (UTF-16) and open
# and create files by their wide names: inputs and outputs named in Czech and Russian, in a folder whose name
# has spaces and such letters, give Linux's bytes for the same names; a line in Czech or Russian is drawn and
# converted as on Linux (glyphview --text, expfont text).
named="Jiří Dvořák/Прошивка проект"
for side in native windows; do
  mkdir -p "$work/$side/$named/písma"
  cp "$top/samples/Musterschrift.exp" "$work/$side/$named/Příliš.exp"
  cp "$top/samples/Musterschrift.exp" "$work/$side/$named/Шрифт.exp"
  cp "$top/samples/Begruessung.prn" "$work/$side/$named/dopis č.prn"
  cp "$top/samples/firmware.bin" "$work/$side/$named/obraz č.bin"
  touch -d @1600000000 "$work/$side/$named/Příliš.exp" "$work/$side/$named/Шрифт.exp"
  printf 'Příliš žluťoučký kůň úpěl\r\n' >"$work/$side/$named/zpráva.txt"
  printf 'Привет, мир\r\n' >"$work/$side/$named/привет.txt"
done
run names_glyphwerk glyphwerk/Glyphwerk -I "$named/Příliš.exp" -O "$named/písma"
same_text names_glyphwerk.out
same_text "$named/písma/Příliš.font"
same_bytes "$named/písma/Příliš.addon"
run names_inspect glyphwerk/Glyphwerk -T "$named/písma/Příliš.addon"
same_text names_inspect.out
run names_crc glyphwerk/Glyphwerk -CRC "$named/písma/Příliš.addon"
same_bytes names_crc.rc
run names_package zeichenwandler/Zeichenwandler -I "$named/Шрифт.exp" "$named/dopis č.prn" -O "$named/balík" -G 4711 -F EN_C
same_text names_package.out
same_text "$named/balík.c"
same_bytes "$named/balík.bpk"
run names_sumseal sumseal/sumseal -input "$named/obraz č.bin" -output "$named/součet.ld"
same_bytes "$named/součet.ld"
run names_bdf expfont/expfont export "$named/Příliš.exp" -o "$named/Příliš.bdf"
same_bytes "$named/Příliš.bdf"
run names_yaff expfont/expfont export "$named/Шрифт.exp" -o "$named/Шрифт.yaff"
same_bytes "$named/Шрифт.yaff"
run names_import expfont/expfont import "$named/Příliš.bdf" -o "$named/Zpět.exp"
same_bytes "$named/Zpět.exp"
same_text names_import.out
run names_view glyphview/glyphview "$named/písma/Příliš.addon" -o "$named/obrázek.png"
same_bytes "$named/obrázek.png"
run names_missing expfont/expfont export "$named/Chybí.exp" -o "$named/Chybí.bdf"
same_text names_missing.err
same_bytes names_missing.rc
run cz_font expfont/expfont import /usr/share/consolefonts/Lat2-Terminus16.psf.gz --charset CP852 -o "$named/čeština.exp"
same_bytes "$named/čeština.exp"
run ru_font expfont/expfont import /usr/share/consolefonts/CyrSlav-Terminus16.psf.gz --charset CP1251 -o "$named/русский.exp"
same_bytes "$named/русский.exp"
run line_cz glyphview/glyphview "$named/čeština.exp" --charset CP852 --text "kůň úpěl" -o "$named/kůň.png"
same_bytes "$named/kůň.png"
same_bytes line_cz.rc
run line_ru glyphview/glyphview "$named/русский.exp" --charset CP1251 --text "Привет" -o "$named/привет.png"
same_bytes "$named/привет.png"
same_bytes line_ru.rc
run dots_ru glyphview/glyphview "$named/русский.exp" --charset CP1251 --text "Привет"
same_text dots_ru.out
run prn_cz expfont/expfont text "$named/zpráva.txt" -o "$named/zpráva.prn" --charset CP852 --font "$named/čeština.exp"
same_bytes "$named/zpráva.prn"
run prn_ru expfont/expfont text "$named/привет.txt" -o "$named/привет.prn" --charset CP1251 --font "$named/русский.exp"
same_bytes "$named/привет.prn"
# Code page names in any case, as on Linux.
run prn_lower_cz expfont/expfont text "$named/zpráva.txt" -o "$named/malá.prn" --charset iso-8859-2
same_bytes "$named/malá.prn"
run prn_lower_ru expfont/expfont text "$named/привет.txt" -o "$named/строчные.prn" --charset cp1251
same_bytes "$named/строчные.prn"

# Outputs named NUL (also with an extension, as Zeichenwandler's are) are written into the device, never
# renamed over: every run succeeds and leaves no file beside its inputs. (Glyphwerk names its outputs after
# its font, and a font named NUL.exp would be the device itself.)
mkdir -p "$work/nul"
cp "$work/native/psf.exp" "$work/native/gruss.txt" "$work/nul/"
nul_run() {  # nul_run <label> <program> <args...>
  label=$1; program=$2; shift 2
  rc=0
  (cd "$work/nul" && timeout 300 "$wine" "$windows/$program.exe" "$@" </dev/null >/dev/null 2>&1) || rc=$?
  if [ "$rc" -eq 0 ]; then echo "ok    $label into NUL"; else echo "FAIL  $label into NUL: exit $rc"; failures=$((failures + 1)); fi
}
nul_run "Zeichenwandler .c and .bpk" zeichenwandler/Zeichenwandler -I psf.exp -O NUL -F EN_C
nul_run "expfont import" expfont/expfont import psf.exp -o NUL
nul_run "expfont export" expfont/expfont export psf.exp -o nul.bdf
nul_run "expfont text" expfont/expfont text gruss.txt -o NUL --charset ISO-8859-2
nul_run "glyphview" glyphview/glyphview psf.exp -o NUL
left=$(cd "$work/nul" && find . -path ./wineprefix -prune -o -type f -print | sort | tr '\n' ' ')
if [ "$left" = "./gruss.txt ./psf.exp " ]; then echo "ok    no file named NUL left"; else
  echo "FAIL  outputs into NUL left files: $left"; failures=$((failures + 1)); fi

# The Windows ZIP, unpacked: the sample conversions with its programs give
# the native results, and its CMake package names the .exe files.
mkdir -p "$work/zip"
(cd "$work/zip" && unzip -q "$windows"/font-toolchain-*-windows-x64.zip)
zipped=$(echo "$work"/zip/font-toolchain-*-windows-x64)
# Each program stands alone: it needs no DLL beyond those of Windows itself
# (Wine would find a MinGW library's DLL in the distribution's tree, Windows would not).
for exe in "$zipped"/bin/*.exe; do
  extra=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\tDLL Name: //p' |
          grep -viE '^(kernel32|msvcrt|user32|advapi32|ws2_32|shell32|ole32|bcrypt)\.dll$' || true)
  if [ -z "$extra" ]; then echo "ok    $(basename "$exe") needs only Windows' DLLs"; else
    echo "FAIL  $(basename "$exe") needs $extra"; failures=$((failures + 1)); fi
done

for file in bin/Glyphwerk.exe bin/Zeichenwandler.exe bin/sumseal.exe bin/glyphview.exe bin/expfont.exe \
  share/font-toolchain/include/font_toolchain/renderer_font.h lib/cmake/FontToolchain/FontToolchainConfig.cmake \
  share/doc/font-toolchain/Glyphwerk.txt share/doc/font-toolchain/expfont.txt; do
  if [ -e "$zipped/$file" ]; then echo "ok    ZIP holds $file"; else echo "FAIL  ZIP has no $file"; failures=$((failures + 1)); fi
done
grep -q "^GLYPHWERK(1).*$(printf '\r')\$" "$zipped/share/doc/font-toolchain/Glyphwerk.txt" &&
  ! grep -q "$(printf '\342\200\220')" "$zipped"/share/doc/font-toolchain/*.txt &&
  echo "ok    the ZIP's manual pages are text with CR LF line ends, unhyphenated" ||
  { echo "FAIL  the ZIP's manual pages as text"; failures=$((failures + 1)); }
grep -q '_IMPORT_PREFIX}/bin/Glyphwerk.exe' "$zipped"/lib/cmake/FontToolchain/FontToolchainTargets-*.cmake &&
  echo "ok    the ZIP's CMake package names Glyphwerk.exe" || { echo "FAIL  ZIP CMake package"; failures=$((failures + 1)); }
# samples_with <label> <folder> <runner>: the sample conversions in <folder>, each program started by
# <runner> <program> <args...>; every output is compared with the native side's.
samples_with() {
  label=$1; folder=$2; runner=$3
  mkdir -p "$folder/fonts"
  cp "$top/samples/Musterschrift.exp" "$top/samples/Begruessung.prn" "$top/samples/firmware.bin" \
    "$work/native/6x13.bdf" "$folder/"
  touch -d @1600000000 "$folder/Musterschrift.exp"
  (cd "$folder" &&
   { $runner Glyphwerk -I Musterschrift.exp -O fonts -t  # as the native side's last conversion
     $runner Zeichenwandler -I Musterschrift.exp Begruessung.prn -O paket_ATMEGA_128 -G 4711 -F ATMEGA_128 EN_C
     $runner sumseal -input firmware.bin -output crc.ld
     $runner glyphview fonts/Musterschrift.addon -o addon.png
     $runner expfont import 6x13.bdf -o bdf.exp; } </dev/null >/dev/null 2>&1) || true
  for file in fonts/Musterschrift.addon paket_ATMEGA_128.bpk crc.ld addon.png bdf.exp; do
    if cmp -s "$work/native/$file" "$folder/$file"; then echo "ok    $label: $file"; else
      echo "FAIL  $label: $file differs"; failures=$((failures + 1)); fi
  done
}
zip_program() { program=$1; shift; timeout 300 "$wine" "$zipped/bin/$program.exe" "$@" || true; }
samples_with "ZIP program" "$work/zipped" zip_program

# The installer: installed silently, its programs started by name from the PATH it sets, the CMake
# package where find_package looks on Windows; uninstalled, nothing of it is left.
msi=$(echo "$windows"/font-toolchain-*-windows-x64.msi)
environment='HKLM\System\CurrentControlSet\Control\Session Manager\Environment'
system_path() { "$wine" reg query "$environment" /v PATH 2>/dev/null | tr -d '\r' | sed -n 's/^ *PATH *REG_[A-Z_]* *//p'; }
prefix_files() { timeout 120 "$wineserver" -w || true; (cd "$WINEPREFIX" && find . | LC_ALL=C sort); }
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
path_before=$(system_path)
prefix_files >"$work/prefix_before.txt"
installed="$WINEPREFIX/drive_c/Program Files/FontToolchain"
if timeout 600 "$wine" msiexec /i "$msi" /qn >/dev/null 2>&1; then echo "ok    MSI installed"; else
  echo "FAIL  msiexec /i"; failures=$((failures + 1)); fi
# The files are the ZIP's, byte for byte, under Program Files\FontToolchain.
if diff -r "$zipped" "$installed" >/dev/null; then echo "ok    MSI installs the ZIP's files under Program Files\\FontToolchain"; else
  echo "FAIL  MSI files differ from the ZIP's"; failures=$((failures + 1)); fi
if [ "$(system_path)" = "$path_before;C:\\Program Files\\FontToolchain\\bin" ]; then echo "ok    MSI appends its bin folder to PATH"; else
  echo "FAIL  PATH after install: $(system_path)"; failures=$((failures + 1)); fi
# A program named without its folder, as at a command prompt.
path_program() { timeout 300 "$wine" cmd /c "$@" || true; }
samples_with "program on the PATH" "$work/installed" path_program
# CMake on Windows searches Program Files (its system prefixes) for <name>*/lib/cmake/<name>*/: the
# package is found there with no CMAKE_PREFIX_PATH. The probe's system prefixes are Program Files alone,
# and it looks nowhere else (not the PATH's prefixes, not the package registries), so that a tool chain
# installed on this Linux machine (/usr/lib/cmake/FontToolchain of the Debian package) is not found instead.
mkdir -p "$work/cmake_find"
cat >"$work/cmake_find/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.16)
project(find_installed NONE)
set(CMAKE_SYSTEM_PREFIX_PATH "${PROGRAM_FILES}")
set(CMAKE_FIND_USE_SYSTEM_ENVIRONMENT_PATH OFF)
set(CMAKE_FIND_USE_CMAKE_ENVIRONMENT_PATH OFF)
set(CMAKE_FIND_USE_PACKAGE_REGISTRY OFF)
set(CMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY OFF)
find_package(FontToolchain 1.0 REQUIRED)
get_target_property(glyphwerk FontToolchain::Glyphwerk IMPORTED_LOCATION_RELEASE)
file(WRITE "${CMAKE_BINARY_DIR}/found.txt" "${FontToolchain_DIR}\n${glyphwerk}\n")
CMAKE
cmake -S "$work/cmake_find" -B "$work/cmake_find/build" -DPROGRAM_FILES="$WINEPREFIX/drive_c/Program Files" \
  >/dev/null 2>&1 || true
if [ "$(cat "$work/cmake_find/build/found.txt" 2>/dev/null)" = "$(printf '%s\n%s' "$installed/lib/cmake/FontToolchain" "$installed/bin/Glyphwerk.exe")" ]; then
  echo "ok    find_package finds the installed CMake package in Program Files"; else
  echo "FAIL  find_package of the installed package"; failures=$((failures + 1)); fi
# The CMake package on a Windows desk: Windows CMake and Ninja (npm's packages, fetched into the build's own
# folder) build a firmware project with every step, the MSI's package found in Program Files, in user folders
# named in German, Czech and Russian; every output is Linux's for the same project (text outputs whatever their
# line ends). A step that fails is not relied on: under Wine, cmd.exe runs a command after && all the same.
"$top/scripts/fetch-windows-cmake.sh" "$windows/tools"
windows_cmake="$windows/tools/cmake/bin/cmake.exe"
windows_ninja=$(LC_ALL=C.UTF-8 "$wine" winepath -w "$windows/tools/ninja/bin/ninja.exe" 2>/dev/null | tr -d '\r')
cmake --install "$native" --prefix "$work/linux_prefix" >/dev/null
desk_project() {  # desk_project <folder>: the project's files
  mkdir -p "$1/texts"
  cp "$top/samples/Musterschrift.exp" "$top/samples/firmware.bin" /usr/share/consolefonts/Lat2-Terminus16.psf.gz "$1/"
  touch -d @1600000000 "$1/Musterschrift.exp" "$1/Lat2-Terminus16.psf.gz"
  printf 'Příliš žluťoučký kůň\r\n' >"$1/texts/pozdrav.txt"
  cat >"$1/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.20)
project(firmware NONE)
find_package(FontToolchain 1.0 REQUIRED)
expfont_import(label_exp SOURCE Lat2-Terminus16.psf.gz OUTPUT fonts/Etikett.exp OPTIONS --charset CP852)
glyphwerk_font(system_font EXP Musterschrift.exp OUTPUT_DIR fonts)
prn_text(gruss_prn SOURCE texts/pozdrav.txt OUTPUT texts/pozdrav.prn CHARSET CP852 FONTS "${label_exp_EXP}")
zeichenwandler_package(avr_package OUTPUT avr/paket FONTS "${label_exp_EXP}" TEXTS "${gruss_prn_PRN}"
                       CONTROLLER ATMEGA_64 ZK 4711)
sumseal_script(firmware_crc IMAGE firmware.bin SCRIPT crc.ld)
CMAKE
}
for user in "Jörg Müller" "Jiří Dvořák" "Дмитрий"; do
  desk="$WINEPREFIX/drive_c/users/$user/Firmware Projekt"
  linux="$work/linux_desk/$user/Firmware Projekt"
  desk_project "$desk"
  desk_project "$linux"
  cmake -S "$linux" -B "$linux/build" -G Ninja -DCMAKE_PREFIX_PATH="$work/linux_prefix" >/dev/null 2>&1 &&
    cmake --build "$linux/build" >/dev/null 2>&1 || { echo "FAIL  the Linux build of the desk project"; failures=$((failures + 1)); }
  windows_desk="C:\\users\\$user\\Firmware Projekt"
  (cd "$work" && LC_ALL=C.UTF-8 timeout 600 "$wine" "$windows_cmake" -S "$windows_desk" -B "$windows_desk\\build" -G Ninja \
     "-DCMAKE_MAKE_PROGRAM=$windows_ninja" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF >"$work/desk.out" 2>&1 &&
   LC_ALL=C.UTF-8 timeout 600 "$wine" "$windows_cmake" --build "$windows_desk\\build" >>"$work/desk.out" 2>&1) ||
    echo "note  Windows CMake in $user's folder ended otherwise than with 0: $(tail -c 300 "$work/desk.out" | tr '\r\n' '  ')"
  for file in fonts/Etikett.exp fonts/Musterschrift.addon texts/pozdrav.prn avr/paket.bpk crc.ld; do
    if cmp -s "$linux/build/$file" "$desk/build/$file"; then echo "ok    Windows CMake in $user's folder: $file"; else
      echo "FAIL  Windows CMake in $user's folder: $file differs"; failures=$((failures + 1)); fi
  done
  for file in fonts/Musterschrift.font fonts/Musterschrift_font.h avr/paket.c; do
    same_lines "$linux/build/$file" "$desk/build/$file" "Windows CMake in $user's folder: $file"
  done
  rm -rf "$WINEPREFIX/drive_c/users/$user"  # the uninstall's check wants the prefix as the install found it
done
if timeout 600 "$wine" msiexec /x "$msi" /qn >/dev/null 2>&1; then echo "ok    MSI uninstalled"; else
  echo "FAIL  msiexec /x"; failures=$((failures + 1)); fi
# Left behind: nothing but Windows' own installer cache folder, which the first install makes. (Wine's
# msiexec leaves the separator it put before the PATH entry.)
prefix_files | grep -v '^\./drive_c/windows/Installer$' >"$work/prefix_after.txt"
if cmp -s "$work/prefix_before.txt" "$work/prefix_after.txt"; then echo "ok    uninstall leaves no file"; else
  echo "FAIL  uninstall leaves: $(diff "$work/prefix_before.txt" "$work/prefix_after.txt" | tr '\n' ' ')"; failures=$((failures + 1)); fi
path_after=$(system_path)
if [ "${path_after%;}" = "$path_before" ]; then echo "ok    uninstall takes its PATH entry back"; else
  echo "FAIL  PATH after uninstall: $path_after"; failures=$((failures + 1)); fi
if ! grep -qi 'FontToolchain\|Font Toolchain' "$WINEPREFIX"/*.reg; then echo "ok    uninstall leaves nothing in the registry"; else
  echo "FAIL  the registry still names the tool chain"; failures=$((failures + 1)); fi

if [ "$failures" -ne 0 ]; then
  echo "$failures difference(s) between the Windows and the native programs"
  exit 1
fi
echo "the Windows programs under Wine give the native results"
