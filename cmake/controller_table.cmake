# The controller table Zeichenwandler reads, for those outside the C++ build:
# the controller words (for the CMake package's words), each controller's package region and
# layout for the firmware's package reader, and the controllers the manual
# pages name. Included by the top-level CMakeLists.txt.
set(CONTROLLER_ROW "^    {\"([^\"]+)\", \"([A-Z0-9_]+)\", (0x[0-9A-Fa-f]+), (0x[0-9A-Fa-f]+), package_layout::([a-z_]+), (true|false)},")
file(STRINGS "${CMAKE_CURRENT_SOURCE_DIR}/formats/avr_controllers.h" CONTROLLER_ROWS REGEX "${CONTROLLER_ROW}")
# Every row of the table must be read: one written otherwise would be a
# controller Zeichenwandler knows and the CMake step and the header do not.
file(STRINGS "${CMAKE_CURRENT_SOURCE_DIR}/formats/avr_controllers.h" TABLE_ROWS REGEX "^ *{\"")
list(LENGTH CONTROLLER_ROWS read_rows)
list(LENGTH TABLE_ROWS table_rows)
if(read_rows EQUAL 0 OR NOT read_rows EQUAL table_rows)
  message(FATAL_ERROR "formats/avr_controllers.h: ${read_rows} of ${table_rows} controller rows read; each row stands "
                      "on one line as {\"Name\", \"FLAG\", 0xSTART, 0xEND, package_layout::kind, far_reads},")
endif()
set(CONTROLLER_WORDS "")
set(CONTROLLER_NAMES "")
set(CONTROLLER_DEFINES "")
foreach(row IN LISTS CONTROLLER_ROWS)
  string(REGEX MATCH "${CONTROLLER_ROW}" row "${row}")
  set(word "${CMAKE_MATCH_2}")
  string(TOUPPER "${CMAKE_MATCH_5}" layout)
  # A region above 64 KiB is read with far addresses (pgm_read_byte_far) on the controller.
  if(CMAKE_MATCH_6 STREQUAL "true")
    set(far 1)
  else()
    set(far 0)
  endif()
  list(APPEND CONTROLLER_WORDS "${word}")
  list(APPEND CONTROLLER_NAMES "${CMAKE_MATCH_1}")
  string(APPEND CONTROLLER_DEFINES
         "\n/* ${CMAKE_MATCH_1} */\n"
         "#define AVR_PACKAGE_REGION_${word} ${CMAKE_MATCH_3}UL\n"
         "#define AVR_PACKAGE_REGION_END_${word} ${CMAKE_MATCH_4}UL\n"
         "#define AVR_PACKAGE_LAYOUT_${word} AVR_LAYOUT_${layout}\n"
         "#define AVR_PACKAGE_FAR_READS_${word} ${far}\n")
endforeach()
string(REPLACE ";" " " CONTROLLER_WORDS_TEXT "${CONTROLLER_WORDS}")
# For the manual pages: "ATMEGA_32 (default), ATMEGA_64, ATMEGA_128" (the first
# row is the default) and "ATmega32, ATmega64 or ATmega128".
string(REPLACE ";" ", " CONTROLLER_FLAGS_TEXT "${CONTROLLER_WORDS}")
string(REGEX REPLACE "^([A-Z0-9_]+)" "\\1 (default)" CONTROLLER_FLAGS_TEXT "${CONTROLLER_FLAGS_TEXT}")
string(REPLACE ";" ", " CONTROLLER_NAMES_TEXT "${CONTROLLER_NAMES}")
string(REGEX REPLACE ", ([^,]+)$" " or \\1" CONTROLLER_NAMES_TEXT "${CONTROLLER_NAMES_TEXT}")
set(GENERATED_INCLUDE_DIR "${CMAKE_CURRENT_BINARY_DIR}/include")
file(WRITE "${GENERATED_INCLUDE_DIR}/font_toolchain/avr_controllers.h"
     "/*\n"
     " * The 8-bit printers' controllers: each one's package region (end\n"
     " * exclusive), layout, and whether the firmware reads the region with far\n"
     " * addresses (1: it reaches above 64 KiB), named by the word that picks it in\n"
     " * Zeichenwandler's flags. Written from the tool chain's controller table when it was built;\n"
     " * font_toolchain/avr_package_reader.h includes it.\n"
     " */\n"
     "#ifndef FONT_TOOLCHAIN_AVR_CONTROLLERS_H\n"
     "#define FONT_TOOLCHAIN_AVR_CONTROLLERS_H\n"
     "${CONTROLLER_DEFINES}\n"
     "#endif\n")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/formats/avr_controllers.h")
