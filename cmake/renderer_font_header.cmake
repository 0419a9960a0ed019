# Writes the declarations of a renderer font C source's arrays as a header, so
# that any C file of the firmware can use the font that one file compiles:
#   cmake -DFONT=<dir>/<font>.font -DHEADER=<dir>/<font>_font.h -P renderer_font_header.cmake
# Each array the source defines ("const <type> <name>[...] =") is declared
# extern with the same type; the character count stands in for NUMBEROFCHARS.
file(STRINGS "${FONT}" count_line REGEX "^#define NUMBEROFCHARS +[0-9]+")
file(STRINGS "${FONT}" definitions REGEX "^const [A-Za-z_][A-Za-z0-9_]* [A-Za-z_][A-Za-z0-9_]*(\\[[A-Za-z0-9_]*\\])* *=")
if(NOT count_line MATCHES "NUMBEROFCHARS +([0-9]+)" OR NOT definitions)
  message(FATAL_ERROR "${FONT} is no renderer font C source: no NUMBEROFCHARS or no arrays")
endif()
set(count "${CMAKE_MATCH_1}")
get_filename_component(font_file "${FONT}" NAME)
get_filename_component(header_file "${HEADER}" NAME)
string(MAKE_C_IDENTIFIER "FONT_TOOLCHAIN_${header_file}" guard)
string(TOUPPER "${guard}" guard)
string(CONCAT text "/* The arrays of ${font_file}, declared for the firmware's other C files; written from\n"
         " * that file by the build. */\n#ifndef ${guard}\n#define ${guard}\n\n"
         "#include <font_toolchain/renderer_font.h>\n\n")
foreach(definition IN LISTS definitions)
  string(REGEX REPLACE " *=.*$" "" declaration "${definition}")
  string(REPLACE "NUMBEROFCHARS" "${count}" declaration "${declaration}")
  string(APPEND text "extern ${declaration};\n")
endforeach()
string(APPEND text "\n#endif\n")
# Written only when it changes, so that the files that include it are not compiled again for nothing.
set(old "")
if(EXISTS "${HEADER}")
  file(READ "${HEADER}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${HEADER}" "${text}")
endif()
