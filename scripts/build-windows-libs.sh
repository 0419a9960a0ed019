#!/bin/sh
# Cross-builds the libraries expfont and glyphview link on Windows, as static
# MinGW-w64 libraries in a prefix: zlib from the distribution's MinGW package,
# FreeType and libpng from the distribution's source packages (their Debian
# patches applied). A prefix already built from the same source versions is
# kept as it is.
#   scripts/build-windows-libs.sh <prefix>
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
prefix=${1:?usage: build-windows-libs.sh <prefix>}
mkdir -p "$prefix"
prefix=$(cd "$prefix" && pwd)
toolchain="$top/cmake/mingw-w64.cmake"
sysroot=/usr/x86_64-w64-mingw32

"$top/scripts/install-deps.sh" --windows

versions=$(apt-cache showsrc freetype libpng1.6 2>/dev/null | sed -n 's/^Version: //p' | sort -u | tr '\n' ' ')
stamp="$prefix/built-from"
if [ -e "$stamp" ] && [ "$(cat "$stamp")" = "$versions" ]; then
  exit 0
fi

work="$prefix/src"
rm -rf "$work"
mkdir -p "$work"
(cd "$work" && apt-get source -q freetype libpng1.6 >/dev/null 2>&1) || {
  echo "build-windows-libs: apt-get source freetype libpng1.6 failed" >&2
  exit 1
}

build() {  # build <source dir> <cmake options...>
  src=$1; shift
  cmake -S "$src" -B "$src/build-mingw" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$sysroot;$prefix" "$@" >/dev/null
  cmake --build "$src/build-mingw" -j "$(nproc 2>/dev/null || echo 2)" >/dev/null
  cmake --install "$src/build-mingw" >/dev/null
}

zlib="-DZLIB_INCLUDE_DIR=$sysroot/include -DZLIB_LIBRARY=$sysroot/lib/libz.a"
# shellcheck disable=SC2086
build "$(echo "$work"/libpng1.6-*/)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF $zlib
# shellcheck disable=SC2086
build "$(echo "$work"/freetype-*/)" -DBUILD_SHARED_LIBS=OFF -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON $zlib
echo "$versions" >"$stamp"
rm -rf "$work"
