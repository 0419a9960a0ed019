# Packs one file with gzip -9n: cmake -DGZIP=... -DINPUT=... -DOUTPUT=... -P gzip_file.cmake
execute_process(COMMAND "${GZIP}" -9 -n -c "${INPUT}" OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE "${OUTPUT}")
  message(FATAL_ERROR "gzip could not pack ${INPUT}")
endif()
