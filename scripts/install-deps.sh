#!/bin/sh
# Installs the distribution packages the build needs when they are missing.
# Extra package names may be given (with the command they provide, as
# "package:command" or "package:/path/to/file").
set -eu
need=""
check() {  # check <package> <command or file>
  case "$2" in
    /*) [ -e "$2" ] || need="$need $1" ;;
    *) command -v "$2" >/dev/null 2>&1 || need="$need $1" ;;
  esac
}
check cmake cmake
check g++ g++
check make make
check libgtest-dev /usr/include/gtest/gtest.h
check libgmock-dev /usr/include/gmock/gmock.h
check libbenchmark-dev /usr/include/benchmark/benchmark.h
check libpng-dev /usr/include/png.h
# expfont: FreeType and zlib; the fonts and font tools its tests read and run.
check libfreetype-dev /usr/include/freetype2/ft2build.h
check zlib1g-dev /usr/include/zlib.h
check xfonts-base /usr/share/fonts/X11/misc/6x13-ISO8859-1.pcf.gz
check unifont /usr/share/unifont/unifont.hex
check console-setup-linux /usr/share/consolefonts/Lat2-Terminus16.psf.gz
check xfonts-utils bdftopcf
check pcf2bdf pcf2bdf
check fonts-dejavu-core /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
check python3-freetype /usr/lib/python3/dist-packages/freetype/__init__.py
check otf2bdf otf2bdf
check fontforge-nox fontforge
check man-db man
# The target compilers the tests build the generated sources with.
check gcc-avr avr-gcc
check binutils-avr avr-objcopy
check avr-libc /usr/lib/avr/include/stdint.h
check gcc-arm-none-eabi arm-none-eabi-gcc
check binutils-arm-none-eabi arm-none-eabi-objcopy
# The emulated controllers that run firmware reading the generated fonts.
check qemu-system-arm qemu-system-arm
check simavr simavr
for extra in "$@"; do check "${extra%%:*}" "${extra#*:}"; done
[ -z "$need" ] && exit 0
if [ "$(id -u)" -ne 0 ] || ! command -v apt-get >/dev/null 2>&1; then
  echo "missing packages:$need (install them, then run again)" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update
# shellcheck disable=SC2086
apt-get install -y --no-install-recommends $need
