# Installs the tool chain into a scratch prefix, builds a copy of
# examples/firmware with it and checks what the build steps made:
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... -P example_firmware.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
set(prefix "${WORK_DIR}/prefix")
set(example "${WORK_DIR}/example")
set(source "${WORK_DIR}/source")
file(COPY "${SOURCE_DIR}/examples/firmware/" DESTINATION "${source}")

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${result}):\n${out}\n${err}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

run("${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}")
run("${CMAKE_COMMAND}" -S "${source}" -B "${example}" "-DCMAKE_PREFIX_PATH=${prefix}")
run("${CMAKE_COMMAND}" --build "${example}")

foreach(file fonts/Musterschrift.font fonts/Musterschrift.addon fonts/Etikett.exp fonts/Etikett.addon avr/paket.c
             avr/paket.bpk firmware.bin my_crc.ld source_only/Musterschrift.font)
  if(NOT EXISTS "${example}/${file}")
    message(FATAL_ERROR "the example build made no ${file}")
  endif()
endforeach()
file(SIZE "${example}/avr/paket.bpk" bpk_size)
if(NOT bpk_size EQUAL 32533)
  message(FATAL_ERROR "paket.bpk has ${bpk_size} bytes, not the 32533 of an ATmega64 package")
endif()

# The relinked firmware reports the CRC sumseal computed for the stage-1 image.
file(STRINGS "${example}/my_crc.ld" crc_line REGEX "^MY_CRC = 0x")
string(REGEX MATCH "0x[0-9A-F]+" crc "${crc_line}")
run("${example}/firmware")
if(NOT output STREQUAL "MY_CRC=${crc}\n")
  message(FATAL_ERROR "the firmware reports '${output}', the linker script holds ${crc}")
endif()

# Nothing is rebuilt when nothing changed; a changed font reruns its steps.
run("${CMAKE_COMMAND}" --build "${example}")
if(output MATCHES "Glyphwerk|sumseal|Zeichenwandler|expfont")
  message(FATAL_ERROR "an unchanged example was rebuilt:\n${output}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E sleep 1)
file(TOUCH "${source}/fonts/Musterschrift.exp")
run("${CMAKE_COMMAND}" --build "${example}")
if(NOT output MATCHES "Glyphwerk: Musterschrift.font" OR NOT output MATCHES "sumseal: MY_CRC")
  message(FATAL_ERROR "a changed font did not rerun its steps:\n${output}")
endif()
message(STATUS "example firmware built, MY_CRC=${crc}")
