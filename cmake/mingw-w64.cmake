# Cross-compiling the programs for Windows with MinGW-w64 (Debian's
# g++-mingw-w64-x86-64-posix): cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
# FONT_TOOLCHAIN_WINDOWS_LIBS: the prefix scripts/build-windows-libs.sh fills
# with FreeType and libpng for expfont and glyphview.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${FONT_TOOLCHAIN_WINDOWS_LIBS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Self-contained programs: no MinGW runtime DLLs needed beside them (the
# project also finds libraries as static archives there).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
