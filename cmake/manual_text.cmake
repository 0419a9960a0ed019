# A manual page as a text file a Windows user can read: groff's plain UTF-8
# text without overstriking and without hyphenation (whose hyphen is not
# ASCII), CR LF line ends.
#   cmake -DGROFF=<groff> -DPAGE=<page.1> -DOUTPUT=<page.txt> -P manual_text.cmake
execute_process(COMMAND "${GROFF}" -man -rHY=0 -Tutf8 -P-c -P-b -P-u "${PAGE}"
                OUTPUT_VARIABLE text RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "groff ${PAGE}: ${errors}")
endif()
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${OUTPUT}" "${text}")
