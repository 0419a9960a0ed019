# Firmware projects built against an installed tool chain, shared by the
# test of an installed tree and the test of the Debian package. Each takes the
# prefix the tool chain lies under and a scratch folder of its own.
include("${CMAKE_CURRENT_LIST_DIR}/script_support.cmake")

# Headers that stop any compile that reads them, in the prefix's include
# folder: an exported include directory there would put the build machine's
# headers (as /usr/include holds them) before a cross compiler's own.
function(plant_host_headers prefix)
  foreach(header stdint.h stddef.h stdbool.h string.h)
    file(WRITE "${prefix}/include/${header}" "#error the build machine's ${header} reached a cross compile\n")
  endforeach()
endfunction()

# examples/firmware for the Cortex-M3, configured as a firmware project is: with the toolchain file of its chip.
function(build_example_firmware prefix work)
  set(source "${work}/source")
  set(example "${work}/example")
  file(COPY "${SOURCE_DIR}/examples/firmware/" DESTINATION "${source}")
  set(toolchain "${source}/arm-none-eabi-cortex-m3.cmake")
  run("${CMAKE_COMMAND}" -S "${source}" -B "${example}" "-DCMAKE_PREFIX_PATH=${prefix}"
      "-DCMAKE_TOOLCHAIN_FILE=${toolchain}")
  run("${CMAKE_COMMAND}" --build "${example}")
  check_each_step_runs_once(example "${source}" "${work}" "Glyphwerk=3;Zeichenwandler=1;sumseal=1;expfont=2"
                            "-DCMAKE_PREFIX_PATH=${prefix}" "-DCMAKE_TOOLCHAIN_FILE=${toolchain}")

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

  # The firmware is a Cortex-M3 program that links the renderer font, and the
  # relinked one holds the CRC sumseal computed for the stage-1 image.
  run(arm-none-eabi-readelf -h "${example}/firmware")
  if(NOT output MATCHES "Machine: +ARM")
    message(FATAL_ERROR "the firmware is no ARM program:\n${output}")
  endif()
  file(STRINGS "${example}/my_crc.ld" crc_line REGEX "^MY_CRC = 0x")
  string(REGEX MATCH "0x([0-9A-F]+)" crc "${crc_line}")
  string(TOLOWER "${CMAKE_MATCH_1}" crc_digits)
  run(arm-none-eabi-nm "${example}/firmware")
  if(NOT output MATCHES "${crc_digits} A MY_CRC\n" OR NOT output MATCHES " T xRendererSysFont_Musterschrift\n")
    message(FATAL_ERROR "the firmware does not hold MY_CRC=${crc} and the font:\n${output}")
  endif()
  # The image starts with the header word and holds the add-on file.
  file(READ "${example}/firmware.bin" image HEX)
  file(READ "${example}/fonts/Musterschrift.addon" addon HEX)
  string(FIND "${image}" "${addon}" addon_at)
  if(NOT image MATCHES "^ffffffff" OR addon_at EQUAL -1)
    message(FATAL_ERROR "firmware.bin is not the header word, the program and the add-on file")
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
endfunction()

# The README's CMake block, as it stands, in a new project with input files of those names.
function(build_readme_block prefix work)
  set(toolchain "${SOURCE_DIR}/examples/firmware/arm-none-eabi-cortex-m3.cmake")
  file(READ "${SOURCE_DIR}/README.md" readme)
  string(REGEX MATCH "```cmake\n([^`]*)```" block "${readme}")
  if(NOT CMAKE_MATCH_1)
    message(FATAL_ERROR "README.md has no cmake block")
  endif()
  set(snippet "${work}/snippet")
  file(MAKE_DIRECTORY "${snippet}/fonts" "${snippet}/texts")
  file(WRITE "${snippet}/CMakeLists.txt"
       "cmake_minimum_required(VERSION 3.20)\nproject(snippet C)\n${CMAKE_MATCH_1}")
  foreach(exp fonts/Schrift.exp a.exp b.exp)
    configure_file("${SOURCE_DIR}/samples/Musterschrift.exp" "${snippet}/${exp}" COPYONLY)
  endforeach()
  file(WRITE "${snippet}/texts/gruss.txt" "WILLKOMMEN!\r\n")
  file(WRITE "${snippet}/fonts.c" "#include <font_toolchain/renderer_font.h>\n#include \"Schrift.font\"\n")
  configure_file("${SOURCE_DIR}/samples/Begruessung.prn" "${snippet}/texts/hinweis.prn" COPYONLY)
  configure_file("${SOURCE_DIR}/samples/firmware.bin" "${snippet}/firmware.bin" COPYONLY)
  configure_file("${SOURCE_DIR}/examples/firmware/fonts/Muster.bdf" "${snippet}/fonts/Muster.bdf" COPYONLY)
  run("${CMAKE_COMMAND}" -S "${snippet}" -B "${snippet}/build" "-DCMAKE_PREFIX_PATH=${prefix}"
      "-DCMAKE_TOOLCHAIN_FILE=${toolchain}")
  run("${CMAKE_COMMAND}" --build "${snippet}/build")
  check_each_step_runs_once(readme "${snippet}" "${work}" "Glyphwerk=1;Zeichenwandler=1;sumseal=1;expfont=2"
                            "-DCMAKE_PREFIX_PATH=${prefix}" "-DCMAKE_TOOLCHAIN_FILE=${toolchain}")
  foreach(file fonts/Schrift.font fonts/Schrift.addon avr/paket.c avr/paket.bpk my_crc.ld fonts/Etikett.exp texts/gruss.prn
               libfonts.a)
    if(NOT EXISTS "${snippet}/build/${file}")
      message(FATAL_ERROR "the README's block made no ${file}")
    endif()
  endforeach()
  message(STATUS "the README's CMake block builds")
endfunction()

# examples/firmware/avr, an 8-bit printer's project configured with its avr-gcc toolchain file: it compiles the
# package's C source against the reference declarations (and the example firmware's headers of the names the
# source includes) and links a firmware that reads the package.
function(build_avr_project prefix work)
  set(source "${work}/avr_source")
  set(avr "${work}/avr")
  file(COPY "${SOURCE_DIR}/examples/firmware/" DESTINATION "${source}")
  run("${CMAKE_COMMAND}" -S "${source}/avr" -B "${avr}" "-DCMAKE_PREFIX_PATH=${prefix}"
      "-DCMAKE_TOOLCHAIN_FILE=${source}/avr/avr-atmega64.cmake")
  run("${CMAKE_COMMAND}" --build "${avr}")
  check_each_step_runs_once(avr "${source}/avr" "${work}" "Zeichenwandler=1;expfont=1"
                            "-DCMAKE_PREFIX_PATH=${prefix}" "-DCMAKE_TOOLCHAIN_FILE=${source}/avr/avr-atmega64.cmake")
  foreach(file libpackage.a firmware)
    run(avr-objdump -f "${avr}/${file}")
    if(NOT output MATCHES "architecture: avr:5")
      message(FATAL_ERROR "${file} was not built for the ATmega64:\n${output}")
    endif()
  endforeach()
  # The firmware reads the package through the reader; the package is the 32-bit example's ATmega64 one.
  run(avr-nm "${avr}/firmware")
  if(NOT output MATCHES " T avr_draw_flash_codes\n" OR NOT output MATCHES " T main\n")
    message(FATAL_ERROR "the AVR firmware does not hold main and the package reader:\n${output}")
  endif()
  file(SIZE "${avr}/paket.bpk" bpk_size)
  if(NOT bpk_size EQUAL 32533)
    message(FATAL_ERROR "the AVR example's paket.bpk has ${bpk_size} bytes, not the 32533 of an ATmega64 package")
  endif()
  message(STATUS "examples/firmware/avr compiles its package and its firmware for the ATmega64")
endfunction()

# Builds the project in <source> from clean with the Makefile and the Ninja generator, 16 jobs at a time, under
# strace, and checks that every step ran its program exactly once (no two runs with the same arguments) and that
# a second build runs none. <expected> lists how many runs of each program the build makes: "Glyphwerk=2;...".
function(check_each_step_runs_once name source work expected)
  foreach(generator "Unix Makefiles" Ninja)
    string(MAKE_C_IDENTIFIER "${generator}" tag)
    set(build "${work}/${name}_${tag}")
    file(REMOVE_RECURSE "${build}")
    run("${CMAKE_COMMAND}" -S "${source}" -B "${build}" -G "${generator}" ${ARGN})
    foreach(round first second)
      set(log "${build}/execve_${round}.log")
      # LeakSanitizer cannot work under ptrace: a sanitized tool chain checks its leaks in the other tests.
      run("${CMAKE_COMMAND}" -E env "ASAN_OPTIONS=$ENV{ASAN_OPTIONS}:detect_leaks=0"
          strace -f -qq -s 4096 -e trace=execve -o "${log}" "${CMAKE_COMMAND}" --build "${build}" -j 16)
      # Program starts: execve("<path>/<program>", [<arguments>], ...), its result on the line ("= 0") or, when
      # another process's line came between, on a "resumed" line of its own; a failed one ends "= -1 ...".
      file(STRINGS "${log}" starts REGEX "execve\\(\"[^\"]*/(Glyphwerk|Zeichenwandler|sumseal|expfont)\", ")
      list(FILTER starts EXCLUDE REGEX " = -1 ")
      set(runs "")
      foreach(start IN LISTS starts)
        string(REGEX REPLACE "^[0-9]+ +execve\\(\"[^\"]*/([A-Za-z]+)\", \\[(.*)\\], 0x[0-9a-f]+.*$" "\\1 \\2" run_line
               "${start}")
        list(APPEND runs "${run_line}")
      endforeach()
      if(round STREQUAL "second")
        if(runs)
          message(FATAL_ERROR "${name} (${generator}): a second build ran the programs again:\n${runs}")
        endif()
        continue()
      endif()
      set(distinct ${runs})
      list(REMOVE_DUPLICATES distinct)
      list(LENGTH runs run_count)
      list(LENGTH distinct distinct_count)
      if(NOT run_count EQUAL distinct_count)
        string(REPLACE ";" "\n" runs_text "${runs}")
        message(FATAL_ERROR "${name} (${generator}): a step ran twice with the same arguments:\n${runs_text}")
      endif()
      foreach(program_count IN LISTS expected)
        string(REPLACE "=" ";" program_count "${program_count}")
        list(GET program_count 0 program)
        list(GET program_count 1 want)
        list(FILTER distinct INCLUDE REGEX "^${program} ")
        list(LENGTH distinct got)
        set(distinct ${runs})
        if(NOT got EQUAL want)
          message(FATAL_ERROR "${name} (${generator}): ${got} runs of ${program}, not ${want}:\n${runs}")
        endif()
      endforeach()
    endforeach()
  endforeach()
  message(STATUS "${name}: each step ran once under make -j16 and Ninja, and none on a second build")
endfunction()

# Two copies of examples/firmware whose files carry different times, built a few seconds apart, give the same
# bytes in every output of the steps and in the firmware image.
function(check_reproducible prefix work)
  set(outputs fonts/Musterschrift.font fonts/Musterschrift.addon fonts/Etikett.exp fonts/Etikett.font
              fonts/Etikett.addon source_only/Musterschrift.font texts/hinweis.prn avr/paket.c avr/paket.bpk
              firmware.bin my_crc.ld)
  foreach(copy a b)
    file(REMOVE_RECURSE "${work}/same_${copy}")
    file(COPY "${SOURCE_DIR}/examples/firmware/" DESTINATION "${work}/same_${copy}/source")
  endforeach()
  file(GLOB_RECURSE files "${work}/same_b/source/*")
  run(touch -d "2011-06-17 12:00:00 UTC" ${files})
  foreach(copy a b)
    set(source "${work}/same_${copy}/source")
    run("${CMAKE_COMMAND}" -S "${source}" -B "${work}/same_${copy}/build" "-DCMAKE_PREFIX_PATH=${prefix}"
        "-DCMAKE_TOOLCHAIN_FILE=${source}/arm-none-eabi-cortex-m3.cmake")
    run("${CMAKE_COMMAND}" --build "${work}/same_${copy}/build")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E sleep 2)
  endforeach()
  foreach(file IN LISTS outputs)
    file(SHA256 "${work}/same_a/build/${file}" a)
    file(SHA256 "${work}/same_b/build/${file}" b)
    if(NOT a STREQUAL b)
      message(FATAL_ERROR "two builds of the same sources made different ${file}")
    endif()
  endforeach()
  # The add-on files hold the fixed time of the steps, 1980-01-01 00:00:00 UTC, in both date fields.
  file(READ "${work}/same_a/build/fonts/Musterschrift.addon" header LIMIT 39 HEX)
  string(SUBSTRING "${header}" 8 30 date_font)
  string(SUBSTRING "${header}" 48 30 date_addon)
  set(date "313938303031303130303030303030")  # "198001010000000"
  if(NOT date_font STREQUAL date OR NOT date_addon STREQUAL date)
    message(FATAL_ERROR "the add-on file's dates are ${date_font} and ${date_addon} (hex), not 1980-01-01")
  endif()
  message(STATUS "two builds from copies with other file times give the same bytes")
endfunction()

# Every C block of docs/firmware-build.md, as it stands, compiles for its family: a block that reads a package
# with avr-gcc for the ATmega64, the others with arm-none-eabi-gcc for the Cortex-M3, against the installed
# headers and the fonts of the README's block (build_readme_block first).
function(compile_guide_blocks prefix work)
  file(READ "${SOURCE_DIR}/docs/firmware-build.md" guide)
  string(REPLACE ";" "<semicolon>" guide "${guide}")  # the blocks' semicolons, kept out of CMake's lists
  string(REGEX MATCHALL "\n *```c\n[^`]*```" blocks "${guide}")
  set(headers "${prefix}/share/font-toolchain/include")
  set(number 0)
  foreach(block IN LISTS blocks)
    math(EXPR number "${number} + 1")
    string(REGEX REPLACE "^\n *```c\n" "" block "${block}")
    string(REGEX REPLACE "```$" "" block "${block}")
    string(REGEX REPLACE "(^|\n)  " "\\1" block "${block}")
    string(REPLACE "<semicolon>" ";" block "${block}")
    set(file "${work}/guide_block_${number}.c")
    file(WRITE "${file}" "${block}")
    if(block MATCHES "avr_package_reader")
      run(avr-gcc -mmcu=atmega64 -std=c99 -Os -Wall -Wextra -Werror -I "${headers}" -c "${file}" -o "${file}.o")
    else()
      run(arm-none-eabi-gcc -mcpu=cortex-m3 -mthumb -std=c99 -O2 -Wall -Wextra -Werror -I "${headers}"
          -I "${work}/snippet/build/fonts" -c "${file}" -o "${file}.o")
    endif()
  endforeach()
  if(number LESS 2)
    message(FATAL_ERROR "docs/firmware-build.md has ${number} C blocks, not the two readers' examples")
  endif()
  message(STATUS "the ${number} C blocks of docs/firmware-build.md compile")
endfunction()
