# The steps' outputs as a firmware project meets them: a project used as a subproject whose fonts are compiled in
# a folder of their own, a stale source-folder file of an output's name, outputs deleted by hand, a changed font,
# and each configuration of a multi-config generator with its own outputs. Included by example_firmware.cmake.
include("${CMAKE_CURRENT_LIST_DIR}/script_support.cmake")

# The SHA-256 of each file below folder, in the variable named out, as "<file>=<hash>" items.
function(hash_files out folder)
  set(hashes "")
  foreach(file IN LISTS ARGN)
    if(NOT EXISTS "${folder}/${file}")
      message(FATAL_ERROR "there is no ${folder}/${file}")
    endif()
    file(SHA256 "${folder}/${file}" hash)
    list(APPEND hashes "${file}=${hash}")
  endforeach()
  set(${out} "${hashes}" PARENT_SCOPE)
endfunction()

# A parent project that takes the firmware project in with add_subdirectory. The firmware project makes its
# fonts, text and package in its top folder, and compiles fonts.c in its folder fonts/, which names the font
# in OBJECT_DEPENDS (and includes it from the folder it names), and label.c, which gets the folder and the order
# by linking the step. Its source folder holds a stale texts/gruss.prn beside the text prn_text makes of that
# name.
function(write_subproject source font)
  file(REMOVE_RECURSE "${source}")
  file(WRITE "${source}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.20)\nproject(parent C)\n"
             "add_subdirectory(firmware)\n")
  set(firmware "${source}/firmware")
  file(WRITE "${firmware}/CMakeLists.txt"
       "project(firmware C)\n"
       "find_package(FontToolchain 1.0 REQUIRED NO_CMAKE_FIND_ROOT_PATH)\n"
       "glyphwerk_font(system_font EXP fonts/Schrift.exp OUTPUT_DIR gen)\n"
       "prn_text(gruss_prn SOURCE texts/gruss.txt OUTPUT texts/gruss.prn CHARSET CP850)\n"
       "zeichenwandler_package(avr_package OUTPUT avr/paket FONTS fonts/Schrift.exp TEXTS texts/gruss.prn\n"
       "                       CONTROLLER ATMEGA_64 ZK 4711)\n"
       "add_subdirectory(fonts)\n")
  file(WRITE "${firmware}/fonts/CMakeLists.txt"
       "add_library(fonts STATIC fonts.c)\n"
       "target_link_libraries(fonts PRIVATE FontToolchain::headers)\n"
       "target_include_directories(fonts PRIVATE \"\${CMAKE_CURRENT_BINARY_DIR}/../gen\")\n"
       "set_source_files_properties(fonts.c PROPERTIES COMPILE_OPTIONS -O2 OBJECT_DEPENDS \"\${system_font_FONT}\")\n"
       "add_library(label STATIC label.c)\n"
       "target_link_libraries(label PRIVATE FontToolchain::headers system_font)\n")
  file(WRITE "${firmware}/fonts/fonts.c" "#include <font_toolchain/renderer_font.h>\n#include \"Schrift.font\"\n")
  file(WRITE "${firmware}/fonts/label.c"
       "#include \"Schrift_font.h\"\nconst void* label_font(void) { return &xRendererSysFont_Schrift; }\n")
  configure_file("${font}" "${firmware}/fonts/Schrift.exp" COPYONLY)
  file(WRITE "${firmware}/texts/gruss.txt" "WILLKOMMEN!\r\n")
  file(WRITE "${firmware}/texts/gruss.prn" "VERALTET\r\n")
endfunction()

# Under Makefiles (make -j8) and Ninja: a clean build of the subproject works; the package holds the text the
# step made, not the stale file; outputs deleted by hand come back with the same bytes; a changed font compiles
# fonts.c again, into the object a clean build with that font makes.
function(check_outputs_are_outputs prefix work)
  set(toolchain "${SOURCE_DIR}/examples/firmware/arm-none-eabi-cortex-m3.cmake")
  set(first_font "${SOURCE_DIR}/samples/Musterschrift.exp")
  set(second_font "${work}/Zweitschrift.exp")
  # The same font with fewer characters.
  run("${prefix}/bin/expfont" import "${SOURCE_DIR}/examples/firmware/fonts/Muster.bdf" --range U+0020-U+004D
      -o "${second_font}")
  set(outputs firmware/gen/Schrift.font firmware/gen/Schrift_font.h firmware/gen/Schrift.addon
              firmware/texts/gruss.prn firmware/avr/paket.c firmware/avr/paket.bpk)
  set(object firmware/fonts/CMakeFiles/fonts.dir/fonts.c.obj)
  foreach(generator "Unix Makefiles" Ninja)
    string(MAKE_C_IDENTIFIER "${generator}" tag)
    set(source "${work}/outputs_${tag}")
    set(build "${source}/build")
    write_subproject("${source}" "${first_font}")
    run("${CMAKE_COMMAND}" -S "${source}" -B "${build}" -G "${generator}" "-DCMAKE_PREFIX_PATH=${prefix}"
        "-DCMAKE_TOOLCHAIN_FILE=${toolchain}")
    run("${CMAKE_COMMAND}" --build "${build}" -j 8)

    # The package's text is the one the step wrote from gruss.txt.
    file(READ "${build}/firmware/texts/gruss.prn" prn HEX)
    if(NOT prn STREQUAL "57494c4c4b4f4d4d454e210d0a")  # "WILLKOMMEN!\r\n"
      message(FATAL_ERROR "${generator}: texts/gruss.prn holds ${prn} (hex), not the text of gruss.txt")
    endif()
    file(READ "${build}/firmware/avr/paket.bpk" bpk HEX)
    string(HEX "WILLKOMMEN!" made)
    string(HEX "VERALTET" stale)
    string(FIND "${bpk}" "${made}" made_at)
    string(FIND "${bpk}" "${stale}" stale_at)
    if(made_at EQUAL -1 OR NOT stale_at EQUAL -1)
      message(FATAL_ERROR "${generator}: the package does not hold the text the step made, or holds the stale one")
    endif()

    # Deleted by hand, every output comes back as it was.
    hash_files(before "${build}" ${outputs})
    foreach(output IN LISTS outputs)
      file(REMOVE "${build}/${output}")
    endforeach()
    run("${CMAKE_COMMAND}" --build "${build}" -j 8)
    hash_files(after "${build}" ${outputs})
    if(NOT before STREQUAL after)
      message(FATAL_ERROR "${generator}: the outputs made again differ from the first ones:\n${before}\n${after}")
    endif()

    # A changed font reaches the object of fonts.c, in the build that sees the change.
    file(SHA256 "${build}/${object}" first_object)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E sleep 1)
    configure_file("${second_font}" "${source}/firmware/fonts/Schrift.exp" COPYONLY)
    run("${CMAKE_COMMAND}" --build "${build}" -j 8)
    file(SHA256 "${build}/${object}" changed_object)
    set(clean "${source}/clean")
    run("${CMAKE_COMMAND}" -S "${source}" -B "${clean}" -G "${generator}" "-DCMAKE_PREFIX_PATH=${prefix}"
        "-DCMAKE_TOOLCHAIN_FILE=${toolchain}")
    run("${CMAKE_COMMAND}" --build "${clean}" -j 8)
    file(SHA256 "${clean}/${object}" clean_object)
    if(changed_object STREQUAL first_object OR NOT changed_object STREQUAL clean_object)
      message(FATAL_ERROR "${generator}: after the font changed, fonts.c's object is not the one a clean build with "
                          "the new font makes")
    endif()
  endforeach()
  message(STATUS "a subproject's outputs: made in a clean build, never a stale file, made again when deleted, "
                 "a changed font compiled in, under make -j8 and Ninja")
endfunction()

# Under Ninja Multi-Config, each configuration has its own image, CRC script, renderer font and text; building
# one configuration after the other runs no step again.
function(check_per_configuration prefix work)
  set(source "${work}/configurations")
  set(build "${source}/build")
  file(REMOVE_RECURSE "${source}")
  # The image of a configuration: the sample image (its header word and whole words), then a word of its own.
  file(WRITE "${source}/make_image.cmake"
       "get_filename_component(folder \"\${IMAGE}\" DIRECTORY)\nfile(MAKE_DIRECTORY \"\${folder}\")\n"
       "execute_process(COMMAND \"\${CMAKE_COMMAND}\" -E cat \"\${BASE}\" \"\${WORD}\" OUTPUT_FILE \"\${IMAGE}\"\n"
       "                RESULT_VARIABLE result)\n"
       "if(NOT result EQUAL 0)\n  message(FATAL_ERROR \"no image\")\nendif()\n")
  configure_file("${SOURCE_DIR}/samples/firmware.bin" "${source}/firmware.bin" COPYONLY)
  file(WRITE "${source}/Debug.word" "Debug...")
  file(WRITE "${source}/Release.word" "Release.")
  file(WRITE "${source}/CMakeLists.txt"
       "cmake_minimum_required(VERSION 3.20)\nproject(configurations NONE)\n"
       "find_package(FontToolchain 1.0 REQUIRED)\n"
       "add_custom_command(OUTPUT \"\${CMAKE_CURRENT_BINARY_DIR}/$<CONFIG>/image.bin\"\n"
       "  COMMAND \"\${CMAKE_COMMAND}\" \"-DBASE=\${CMAKE_CURRENT_SOURCE_DIR}/firmware.bin\"\n"
       "          \"-DWORD=\${CMAKE_CURRENT_SOURCE_DIR}/$<CONFIG>.word\"\n"
       "          \"-DIMAGE=\${CMAKE_CURRENT_BINARY_DIR}/$<CONFIG>/image.bin\"\n"
       "          -P \"\${CMAKE_CURRENT_SOURCE_DIR}/make_image.cmake\" VERBATIM)\n"
       "sumseal_script(crc IMAGE \"\${CMAKE_CURRENT_BINARY_DIR}/$<CONFIG>/image.bin\" SCRIPT \"$<CONFIG>/crc.ld\")\n"
       "glyphwerk_font(font EXP Schrift.exp OUTPUT_DIR \"$<CONFIG>/fonts\")\n"
       "prn_text(text SOURCE \"texts/$<CONFIG>.txt\" OUTPUT \"$<CONFIG>/text.prn\" CHARSET CP850)\n")
  configure_file("${SOURCE_DIR}/samples/Musterschrift.exp" "${source}/Schrift.exp" COPYONLY)
  file(WRITE "${source}/texts/Debug.txt" "PROBE\r\n")
  file(WRITE "${source}/texts/Release.txt" "AUSGABE\r\n")
  run("${CMAKE_COMMAND}" -S "${source}" -B "${build}" -G "Ninja Multi-Config" "-DCMAKE_PREFIX_PATH=${prefix}")
  foreach(config Debug Release)
    run("${CMAKE_COMMAND}" --build "${build}" --config ${config})
  endforeach()
  foreach(config Debug Release)
    run("${CMAKE_COMMAND}" --build "${build}" --config ${config})
    if(output MATCHES "sumseal|Glyphwerk|expfont")
      message(FATAL_ERROR "building ${config} again ran a step:\n${output}")
    endif()
  endforeach()
  set(scripts "")
  foreach(config Debug Release)
    # The image is the one its configuration makes, and its script holds the CRC sumseal gives for that image.
    file(READ "${build}/${config}/image.bin" image HEX)
    file(READ "${source}/${config}.word" word HEX)
    if(NOT image MATCHES "^ffffffff.*${word}$")
      message(FATAL_ERROR "${config}/image.bin is not the ${config} image: ${image}")
    endif()
    run("${prefix}/bin/sumseal" -input "${build}/${config}/image.bin" -output "${source}/${config}_crc.ld")
    file(READ "${source}/${config}_crc.ld" want)
    file(READ "${build}/${config}/crc.ld" got)
    if(NOT got STREQUAL want)
      message(FATAL_ERROR "${config}/crc.ld is not the script of ${config}'s image:\n${got}\nnot\n${want}")
    endif()
    list(APPEND scripts "${got}")
    foreach(file fonts/Schrift.font fonts/Schrift.addon text.prn)
      if(NOT EXISTS "${build}/${config}/${file}")
        message(FATAL_ERROR "the ${config} build made no ${config}/${file}")
      endif()
    endforeach()
  endforeach()
  list(GET scripts 0 debug_script)
  list(GET scripts 1 release_script)
  if(debug_script STREQUAL release_script)
    message(FATAL_ERROR "Debug and Release have one CRC script:\n${debug_script}")
  endif()
  file(READ "${build}/Debug/text.prn" debug_text HEX)
  file(READ "${build}/Release/text.prn" release_text HEX)
  if(NOT debug_text STREQUAL "50524f42450d0a" OR NOT release_text STREQUAL "415553474142450d0a")
    message(FATAL_ERROR "the configurations' texts are ${debug_text} and ${release_text} (hex), not PROBE and "
                        "AUSGABE")
  endif()
  message(STATUS "Ninja Multi-Config: each configuration its own outputs, and none made again")
endfunction()
