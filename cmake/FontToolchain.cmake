# Build steps of the printer firmware tool chain for firmware projects.
#
#   glyphwerk_font(<target> EXP <font.exp> [OUTPUT_DIR <dir>] [CODING 8|16] [FLAGS <flag>...])
#       <dir>/<font>.font and <dir>/<font>.addon; sets <target>_FONT and <target>_ADDON.
#   zeichenwandler_package(<target> OUTPUT <base> [FONTS <exp>...] [TEXTS <prn>...]
#                          [CONTROLLER ATMEGA_32|ATMEGA_64|ATMEGA_128] [ZK <string>] [FLAGS <flag>...])
#       <base>.c and <base>.bpk; sets <target>_C and <target>_BPK.
#   sumseal_script(<target> IMAGE <image.bin> SCRIPT <script.ld>)
#       the linker script defining MY_CRC for the image; sets <target>_SCRIPT.
#   expfont_import(<target> SOURCE <font> OUTPUT <font.exp> [OPTIONS <expfont option>...] [KEEP_TEXT <file>...])
#       an EXP font from a BDF, PCF, PSF, Unifont hex, yaff, Windows .fon/.fnt or EXP font; sets <target>_EXP.
#       The source and KEEP_TEXT files are inputs of the step, so it runs again when they change.
#   prn_text(<target> SOURCE <text.txt> OUTPUT <text.prn> CHARSET <code page> [FONTS <font.exp>...])
#       a text written in UTF-8 as the code page's bytes, ready for zeichenwandler_package's TEXTS;
#       with FONTS, a character none of them draws stops the build. Sets <target>_PRN.
#
# Relative inputs (EXP, FONTS, TEXTS, IMAGE, SOURCE, KEEP_TEXT) are taken from the
# current source folder when they are there, else from the current build folder;
# relative outputs are in the current build folder.
#
# Each step is a custom command with its inputs and the program as
# dependencies, so it runs again whenever one of them changes, and a custom
# target of the given name that other targets can depend on. The programs are
# the imported targets FontToolchain::Glyphwerk, ::Zeichenwandler, ::sumseal
# and ::expfont; FontToolchain::headers gives a firmware target the reference
# headers (#include <font_toolchain/...>).
#
# Flags, controllers and codings are checked when the project is configured:
# a word the step does not know stops the configure with a message.

# Every input of a list, each found as _font_toolchain_input finds it.
function(_font_toolchain_inputs out)
  set(found "")
  foreach(path IN LISTS ARGN)
    _font_toolchain_input(full "${path}")
    list(APPEND found "${full}")
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# A relative output is in the current build folder; <dir_out> is its folder.
function(_font_toolchain_output out dir_out path)
  get_filename_component(full "${path}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
  get_filename_component(dir "${full}" DIRECTORY)
  set(${out} "${full}" PARENT_SCOPE)
  set(${dir_out} "${dir}" PARENT_SCOPE)
endfunction()

# The expfont steps need an installation that has it.
function(_font_toolchain_need_expfont step)
  if(NOT TARGET FontToolchain::expfont)
    message(FATAL_ERROR "${step}: this installation of the tool chain has no expfont")
  endif()
endfunction()

# An expfont step: the command that makes <output> (in <dir>) from INPUTS
# with expfont's ARGUMENTS, and the step's target.
function(_font_toolchain_expfont_step target output dir comment)
  cmake_parse_arguments(STEP "" "" "INPUTS;ARGUMENTS" ${ARGN})
  add_custom_command(
    OUTPUT "${output}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${dir}"
    COMMAND FontToolchain::expfont ${STEP_ARGUMENTS}
    DEPENDS ${STEP_INPUTS} FontToolchain::expfont
    COMMENT "${comment}: ${output}"
    VERBATIM)
  add_custom_target(${target} DEPENDS "${output}")
endfunction()

# A relative input is taken from the current source folder when it is there,
# else from the current build folder (where the steps before it write).
function(_font_toolchain_input out path)
  if(IS_ABSOLUTE "${path}")
    set(full "${path}")
  elseif(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${path}")
    set(full "${CMAKE_CURRENT_SOURCE_DIR}/${path}")
  else()
    set(full "${CMAKE_CURRENT_BINARY_DIR}/${path}")
  endif()
  get_filename_component(full "${full}" ABSOLUTE)
  set(${out} "${full}" PARENT_SCOPE)
endfunction()

# The programs ignore what they do not know with a warning that a build log
# hides; the steps stop the configure instead, naming the word and the words
# they know.
set(_FONT_TOOLCHAIN_GLYPHWERK_FLAGS HALT_ON_EXIT QUIET SMALL_OUTPUT NO_FONT NO_ADDON NO_BOOT_START NO_BOOT_END
    NO_BOOT_HEADER)
set(_FONT_TOOLCHAIN_ZEICHENWANDLER_FLAGS NO_MULTIPLE_FONTS NO_BOOT_START NO_BOOT_END NO_BOOT_HEADER NO_FONT_COMPRESS
    HALT_ON_EXIT QUIET SMALL_OUTPUT EN_C NO_BPK)
# The controllers' words, written from the controller table when the tool chain was built.
include("${CMAKE_CURRENT_LIST_DIR}/FontToolchainControllers.cmake")

function(_font_toolchain_check step what values known)
  foreach(value IN LISTS values)
    if(NOT value IN_LIST known)
      string(REPLACE ";" " " known_text "${known}")
      message(FATAL_ERROR "${step}: unknown ${what} '${value}'; known: ${known_text}")
    endif()
  endforeach()
endfunction()

# Stops at arguments no keyword took and at a missing required keyword.
function(_font_toolchain_check_arguments step unparsed)
  if(unparsed)
    string(REPLACE ";" " " unparsed_text "${unparsed}")
    message(FATAL_ERROR "${step}: unknown arguments '${unparsed_text}'")
  endif()
  foreach(required IN LISTS ARGN)
    if(NOT ARG_${required})
      message(FATAL_ERROR "${step}: ${required} is missing")
    endif()
  endforeach()
endfunction()

function(glyphwerk_font target)
  cmake_parse_arguments(ARG "" "EXP;OUTPUT_DIR;CODING" "FLAGS" ${ARGN})
  _font_toolchain_check_arguments(glyphwerk_font "${ARG_UNPARSED_ARGUMENTS}" EXP)
  _font_toolchain_check(glyphwerk_font flag "${ARG_FLAGS}" "${_FONT_TOOLCHAIN_GLYPHWERK_FLAGS}")
  _font_toolchain_check(glyphwerk_font CODING "${ARG_CODING}" "8;16")
  _font_toolchain_input(exp "${ARG_EXP}")
  get_filename_component(base "${exp}" NAME)
  string(REGEX REPLACE "\\..*$" "" base "${base}")  # the name up to its first dot
  if(ARG_OUTPUT_DIR)
    get_filename_component(dir "${ARG_OUTPUT_DIR}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
  else()
    set(dir "${CMAKE_CURRENT_BINARY_DIR}/fonts")
  endif()
  set(coding "")
  if(ARG_CODING)
    set(coding "-${ARG_CODING}")
  endif()
  # Only the outputs the flags keep: a declared output that never appears would rerun the step every build.
  set(outputs "")
  if(NOT "NO_FONT" IN_LIST ARG_FLAGS)
    list(APPEND outputs "${dir}/${base}.font")
  endif()
  if(NOT "NO_ADDON" IN_LIST ARG_FLAGS)
    list(APPEND outputs "${dir}/${base}.addon")
  endif()
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${dir}"
    COMMAND FontToolchain::Glyphwerk -I "${exp}" -O "${dir}" ${coding} -F QUIET ${ARG_FLAGS}
    DEPENDS "${exp}" FontToolchain::Glyphwerk
    COMMENT "Glyphwerk: ${base}.font and ${base}.addon"
    VERBATIM)
  add_custom_target(${target} DEPENDS ${outputs})
  set(${target}_FONT "${dir}/${base}.font" PARENT_SCOPE)
  set(${target}_ADDON "${dir}/${base}.addon" PARENT_SCOPE)
endfunction()

function(zeichenwandler_package target)
  cmake_parse_arguments(ARG "" "OUTPUT;CONTROLLER;ZK" "FONTS;TEXTS;FLAGS" ${ARGN})
  _font_toolchain_check_arguments(zeichenwandler_package "${ARG_UNPARSED_ARGUMENTS}" OUTPUT)
  foreach(flag IN LISTS ARG_FLAGS)
    if(flag IN_LIST _FONT_TOOLCHAIN_CONTROLLERS)
      message(FATAL_ERROR "zeichenwandler_package: the controller goes after CONTROLLER, not among the FLAGS ('${flag}')")
    endif()
  endforeach()
  _font_toolchain_check(zeichenwandler_package flag "${ARG_FLAGS}" "${_FONT_TOOLCHAIN_ZEICHENWANDLER_FLAGS}")
  _font_toolchain_check(zeichenwandler_package CONTROLLER "${ARG_CONTROLLER}" "${_FONT_TOOLCHAIN_CONTROLLERS}")
  _font_toolchain_output(base dir "${ARG_OUTPUT}")
  _font_toolchain_inputs(inputs ${ARG_FONTS} ${ARG_TEXTS})
  list(GET _FONT_TOOLCHAIN_CONTROLLERS 0 controller)  # the first row is Zeichenwandler's default
  if(ARG_CONTROLLER)
    set(controller ${ARG_CONTROLLER})
  endif()
  set(zk "")
  if(DEFINED ARG_ZK)
    set(zk -G "${ARG_ZK}")
  endif()
  set(outputs "${base}.c")
  if(NOT "NO_BPK" IN_LIST ARG_FLAGS)
    list(APPEND outputs "${base}.bpk")
  endif()
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${dir}"
    COMMAND FontToolchain::Zeichenwandler -I ${inputs} -O "${base}" ${zk} -F ${controller} EN_C QUIET ${ARG_FLAGS}
    DEPENDS ${inputs} FontToolchain::Zeichenwandler
    COMMENT "Zeichenwandler: ${base}.c and ${base}.bpk"
    VERBATIM)
  add_custom_target(${target} DEPENDS ${outputs})
  set(${target}_C "${base}.c" PARENT_SCOPE)
  set(${target}_BPK "${base}.bpk" PARENT_SCOPE)
endfunction()

function(sumseal_script target)
  cmake_parse_arguments(ARG "" "IMAGE;SCRIPT" "" ${ARGN})
  _font_toolchain_check_arguments(sumseal_script "${ARG_UNPARSED_ARGUMENTS}" IMAGE SCRIPT)
  _font_toolchain_input(image "${ARG_IMAGE}")
  get_filename_component(script "${ARG_SCRIPT}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
  add_custom_command(
    OUTPUT "${script}"
    COMMAND FontToolchain::sumseal -input "${image}" -output "${script}"
    DEPENDS "${image}" FontToolchain::sumseal
    COMMENT "sumseal: MY_CRC of ${image}"
    VERBATIM)
  add_custom_target(${target} DEPENDS "${script}")
  set(${target}_SCRIPT "${script}" PARENT_SCOPE)
endfunction()

function(expfont_import target)
  cmake_parse_arguments(ARG "" "SOURCE;OUTPUT" "OPTIONS;KEEP_TEXT" ${ARGN})
  _font_toolchain_check_arguments(expfont_import "${ARG_UNPARSED_ARGUMENTS}" SOURCE OUTPUT)
  _font_toolchain_need_expfont(expfont_import)
  _font_toolchain_input(source "${ARG_SOURCE}")
  _font_toolchain_output(output dir "${ARG_OUTPUT}")
  _font_toolchain_inputs(texts ${ARG_KEEP_TEXT})
  set(keep "")
  if(texts)
    set(keep --keep-text ${texts})
  endif()
  _font_toolchain_expfont_step(${target} "${output}" "${dir}" "expfont"
    INPUTS "${source}" ${texts} ARGUMENTS import "${source}" -o "${output}" ${ARG_OPTIONS} ${keep})
  set(${target}_EXP "${output}" PARENT_SCOPE)
endfunction()

function(prn_text target)
  cmake_parse_arguments(ARG "" "SOURCE;OUTPUT;CHARSET" "FONTS" ${ARGN})
  _font_toolchain_check_arguments(prn_text "${ARG_UNPARSED_ARGUMENTS}" SOURCE OUTPUT CHARSET)
  _font_toolchain_need_expfont(prn_text)
  _font_toolchain_input(source "${ARG_SOURCE}")
  _font_toolchain_output(output dir "${ARG_OUTPUT}")
  _font_toolchain_inputs(fonts ${ARG_FONTS})
  set(font_options "")
  foreach(font IN LISTS fonts)
    list(APPEND font_options --font "${font}")
  endforeach()
  _font_toolchain_expfont_step(${target} "${output}" "${dir}" "expfont text"
    INPUTS "${source}" ${fonts} ARGUMENTS text "${source}" -o "${output}" --charset "${ARG_CHARSET}" ${font_options})
  set(${target}_PRN "${output}" PARENT_SCOPE)
endfunction()
