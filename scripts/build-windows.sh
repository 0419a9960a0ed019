#!/bin/sh
# Cross-builds the five programs for Windows with MinGW-w64 into a build
# directory (FreeType and libpng first, from the distribution's sources,
# once); with --package also the Windows ZIP there (CPack) and the installer
# made from it (scripts/build-msi.sh).
#   scripts/build-windows.sh [--package] [build dir, default build-windows]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
package=no
if [ "${1:-}" = "--package" ]; then package=yes; shift; fi
windows=${1:-$top/build-windows}
case $windows in /*) ;; *) windows="$PWD/$windows" ;; esac
"$top/scripts/build-windows-libs.sh" "$top/build-windows-libs"
# The code pages of this machine's iconv, as the table the Windows programs carry: written by a build for
# this machine (only the table's maker is built there).
host="$windows/host"
cmake -S "$top" -B "$host" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTS=OFF -DBUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$host" --target code_page_tables_source >/dev/null
cmake -S "$top" -B "$windows" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64.cmake" -DBUILD_TESTS=OFF \
  -DBUILD_BENCHMARKS=OFF -DBUILD_GLYPHVIEW=ON -DBUILD_EXPFONT=ON \
  -DFONT_TOOLCHAIN_WINDOWS_LIBS="$top/build-windows-libs" \
  -DCODE_PAGE_TABLES="$host/common/code_page_tables.cpp" >/dev/null
cmake --build "$windows" -j "$(nproc 2>/dev/null || echo 2)" >/dev/null
if [ "$package" = yes ]; then
  (cd "$windows" && cpack -G ZIP >/dev/null)
  ls "$windows"/font-toolchain-*-windows-x64.zip
  "$top/scripts/build-msi.sh" "$windows"
fi
