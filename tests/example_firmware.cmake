# Installs the tool chain into a scratch prefix, builds a copy of
# examples/firmware with it and checks what the build steps made:
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... -P example_firmware.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
set(prefix "${WORK_DIR}/prefix")

include("${CMAKE_CURRENT_LIST_DIR}/firmware_projects.cmake")

run("${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}")
plant_host_headers("${prefix}")
build_example_firmware("${prefix}" "${WORK_DIR}")
build_readme_block("${prefix}" "${WORK_DIR}")
build_avr_project("${prefix}" "${WORK_DIR}")
check_reproducible("${prefix}" "${WORK_DIR}")

# Words the steps do not know stop the configure, named with the known ones.
set(bad "${WORK_DIR}/bad")
foreach(case
    "glyphwerk_font(f EXP a.exp FLAGS NO_FONTS)|glyphwerk_font: unknown flag 'NO_FONTS'; known: HALT_ON_EXIT QUIET"
    "glyphwerk_font(f EXP a.exp CODING 12)|glyphwerk_font: unknown CODING '12'; known: 8 16"
    "glyphwerk_font(f EXPS a.exp)|glyphwerk_font: unknown arguments 'EXPS a.exp'"
    "zeichenwandler_package(p OUTPUT o FONTS a.exp FLAGS ATMEGA128)|zeichenwandler_package: unknown flag 'ATMEGA128'; known: NO_MULTIPLE_FONTS"
    "zeichenwandler_package(p OUTPUT o FONTS a.exp CONTROLLER ATMEGA_65)|zeichenwandler_package: unknown CONTROLLER 'ATMEGA_65'; known: ATMEGA_32 ATMEGA_64 ATMEGA_128"
    "zeichenwandler_package(p OUTPUT o FONTS a.exp FLAGS ATMEGA_128)|the controller goes after CONTROLLER"
    "sumseal_script(s IMAGE f.bin)|sumseal_script: SCRIPT is missing"
    "prn_text(t SOURCE a.txt OUTPUT a.prn)|prn_text: CHARSET is missing")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 call)
  list(GET case 1 message)
  file(REMOVE_RECURSE "${bad}")
  file(WRITE "${bad}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.16)\nproject(bad NONE)\n"
             "find_package(FontToolchain 1.0 REQUIRED)\n${call}\n")
  execute_process(COMMAND "${CMAKE_COMMAND}" -S "${bad}" -B "${bad}/build" "-DCMAKE_PREFIX_PATH=${prefix}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REPLACE "\n  " " " err "${err}")  # CMake folds long messages
  string(FIND "${err}" "${message}" at)
  if(result EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "${call} configured (${result}) without '${message}':\n${err}")
  endif()
endforeach()
message(STATUS "the steps refuse unknown words")
