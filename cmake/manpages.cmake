# Splits MANUAL.roff into one manual page per program: cmake -DSOURCE=... -DOUTPUT_DIR=...
# -DCONTROLLER_FLAGS=... -DCONTROLLER_NAMES=... -P manpages.cmake; the controller
# table's words and names stand where the source says @CONTROLLER_FLAGS@ and @CONTROLLER_NAMES@.
# The text is split into lines by hand: a CMake list would take the ';' and
# the brackets of roff lines ("[-F ...]") for list syntax.
cmake_minimum_required(VERSION 3.16)  # a placeholder in quotes is text, not a variable
file(READ "${SOURCE}" source)
string(REPLACE "@CONTROLLER_FLAGS@" "${CONTROLLER_FLAGS}" source "${source}")
string(REPLACE "@CONTROLLER_NAMES@" "${CONTROLLER_NAMES}" source "${source}")
set(page "")
set(text "")
while(NOT source STREQUAL "")
  string(FIND "${source}" "\n" end)
  if(end EQUAL -1)
    set(line "${source}")
    set(source "")
  else()
    string(SUBSTRING "${source}" 0 ${end} line)
    math(EXPR next "${end} + 1")
    string(SUBSTRING "${source}" ${next} -1 source)
  endif()
  if(line MATCHES "^\\.\\\\\" page (.+)$")
    if(page)
      file(WRITE "${OUTPUT_DIR}/${page}.1" "${text}")
    endif()
    set(page "${CMAKE_MATCH_1}")
    set(text "")
  elseif(page)
    string(APPEND text "${line}\n")
  endif()
endwhile()
if(page)
  file(WRITE "${OUTPUT_DIR}/${page}.1" "${text}")
endif()
