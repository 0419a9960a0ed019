# Renders every installed manual page as man does and checks what a reader
# sees: no roff markup left over, and the synopses and sections the pages promise.
#   cmake -DMAN_DIR=... -P manual_pages.cmake
set(expect_Glyphwerk "Glyphwerk -I font.exp -O directory [-8|-16] [-t] [-F flag ...]" "OPTIONS" "EXIT STATUS")
set(expect_Zeichenwandler "OPTIONS" "EXIT STATUS")
set(expect_sumseal "sumseal -input image.bin -output script.ld [-v]" "EXIT STATUS")
set(expect_glyphview "OPTIONS" "--scale n" "--force" "--charset name")
set(expect_expfont "expfont import source -o font.exp [options]" "--fallback source" "EXIT STATUS"
    "expfont text text.txt -o text.prn" "--overhang move|clip")
foreach(page Glyphwerk Zeichenwandler sumseal glyphview expfont)
  execute_process(COMMAND man -l "${MAN_DIR}/${page}.1" RESULT_VARIABLE result OUTPUT_VARIABLE text
                  ERROR_VARIABLE errors)
  if(NOT result EQUAL 0 OR text STREQUAL "")
    message(FATAL_ERROR "man -l ${page}.1 failed (${result}): ${errors}")
  endif()
  string(ASCII 8 backspace)
  string(REGEX REPLACE ".${backspace}" "" text "${text}")  # overstrike bold and underline, if any
  if(text MATCHES "(^|[ \n;])\\.(B|I|BR|IR|RB|BI|TP|SH|PP|br)( |\n)" OR text MATCHES "\\\\f")
    message(FATAL_ERROR "${page}.1 shows roff markup:\n${text}")
  endif()
  foreach(expected IN LISTS expect_${page})
    string(FIND "${text}" "${expected}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${page}.1 lacks '${expected}':\n${text}")
    endif()
  endforeach()
endforeach()
message(STATUS "manual pages render cleanly")
