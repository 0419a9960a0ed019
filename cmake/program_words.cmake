# The words and limits the CMake package checks a step's arguments against, read from the programs' own
# sources so that the package knows exactly what the programs know: each converter's flags (the words its
# apply_flag compares, and the console flags both share), the controllers (the controller table, read by
# controller_table.cmake before this file), and a package's limits of fonts and texts. Written into
# FontToolchainProgramWords.cmake, which the package includes. Included by the top-level CMakeLists.txt.
function(_program_flags out)
  set(flags "")
  foreach(file IN LISTS ARGN)
    file(STRINGS "${CMAKE_CURRENT_SOURCE_DIR}/${file}" lines REGEX "flag == \"[A-Z0-9_]+\"")
    foreach(line IN LISTS lines)
      string(REGEX MATCHALL "flag == \"[A-Z0-9_]+\"" compared "${line}")
      foreach(word IN LISTS compared)
        string(REGEX REPLACE "^flag == \"(.*)\"$" "\\1" word "${word}")
        list(APPEND flags "${word}")
      endforeach()
    endforeach()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${file}")
  endforeach()
  list(REMOVE_DUPLICATES flags)
  if(NOT flags)
    message(FATAL_ERROR "no flags read from ${ARGN}: each flag is compared as flag == \"WORD\"")
  endif()
  string(REPLACE ";" " " flags "${flags}")
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()

# A package's limit, as records.h declares it: "inline constexpr int NAME = N;".
function(_program_limit out name)
  set(file "${CMAKE_CURRENT_SOURCE_DIR}/zeichenwandler/records.h")
  file(STRINGS "${file}" line REGEX "constexpr int ${name} = [0-9]+;")
  if(NOT line MATCHES "${name} = ([0-9]+)")
    message(FATAL_ERROR "zeichenwandler/records.h declares no ${name} as \"inline constexpr int ${name} = N;\"")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
  set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

_program_flags(glyphwerk_flags common/console/console_page.h glyphwerk/command_line.cpp)
_program_flags(zeichenwandler_flags zeichenwandler/command_line.cpp common/console/console_page.h)
_program_limit(max_fonts FONT_ANZ)
_program_limit(max_texts TEXT_ANZ)
file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/FontToolchainProgramWords.cmake"
     "# Written from the programs' sources when the tool chain was built.\n"
     "set(_FONT_TOOLCHAIN_GLYPHWERK_FLAGS ${glyphwerk_flags})\n"
     "set(_FONT_TOOLCHAIN_ZEICHENWANDLER_FLAGS ${zeichenwandler_flags})\n"
     "set(_FONT_TOOLCHAIN_CONTROLLERS ${CONTROLLER_WORDS_TEXT})\n"
     "set(_FONT_TOOLCHAIN_MAX_FONTS ${max_fonts})\n"
     "set(_FONT_TOOLCHAIN_MAX_TEXTS ${max_texts})\n")
