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
       "cmake_minimum_required(VERSION 3.16)\nproject(snippet C)\n${CMAKE_MATCH_1}")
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
