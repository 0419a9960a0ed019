# Build steps of the printer firmware tool chain for firmware projects.
#
#   glyphwerk_font(<target> EXP <font.exp> [OUTPUT_DIR <dir>] [CODING 8|16] [FLAGS <flag>...])
#       <dir>/<font>.font and <dir>/<font>.addon; sets <target>_FONT and <target>_ADDON. Beside the
#       .font, <dir>/<font>_font.h declares its arrays for the firmware's other files (<target>_HEADER).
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
# Each step is one custom command, owned by a custom target of the given
# name: the command has its inputs and the program as dependencies, so it runs
# again whenever one of them changes, and it writes a stamp of its own; the
# files it makes are its byproducts. No other target can take a copy of the
# rule, so no generator runs a step twice, even under make -j. Whatever uses a
# step's output depends on the step's target:
#   - a step whose input is another step's output, and any target that lists
#     an output among its sources, in a source's OBJECT_DEPENDS or in its
#     LINK_DEPENDS, gets the dependency when the project's configure ends;
#   - an add_custom_command of the project that reads an output names the
#     step's target in its DEPENDS beside the file (a Makefile build without
#     it stops with "No rule to make target").
# The programs are the imported targets FontToolchain::Glyphwerk,
# ::Zeichenwandler, ::sumseal and ::expfont; FontToolchain::headers gives a
# firmware target the reference headers (#include <font_toolchain/...>).
#
# The steps run with SOURCE_DATE_EPOCH set, so that two builds of the same
# sources give the same bytes whatever the files' times: the value in the
# environment when the project is configured, else FONT_TOOLCHAIN_SOURCE_DATE_EPOCH
# if the project sets it, else 315532800 (1980-01-01 00:00:00 UTC).
#
# Mistakes stop the configure with a message naming the step, the argument
# and the file: a flag, controller or coding the step does not know, a code
# page expfont does not know (with the closest names it does), more fonts or
# texts than a package holds, and an input that neither exists nor is made by
# a step or a custom command of the project.

if(CMAKE_VERSION VERSION_LESS 3.19)
  message(FATAL_ERROR "FontToolchain needs CMake 3.19 or newer (this is ${CMAKE_VERSION})")
endif()

set(_FONT_TOOLCHAIN_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(_FONT_TOOLCHAIN_DEFAULT_EPOCH 315532800)
# A package holds at most this many fonts and texts (Zeichenwandler's limits).
set(_FONT_TOOLCHAIN_MAX_FONTS 14)
set(_FONT_TOOLCHAIN_MAX_TEXTS 255)

# Every input of a list, each found as _font_toolchain_input finds it.
function(_font_toolchain_inputs out)
  set(found "")
  foreach(path IN LISTS ARGN)
    _font_toolchain_input(full "${path}")
    list(APPEND found "${full}")
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# A relative output (a file or a folder) is in the current build folder.
function(_font_toolchain_output out path)
  get_filename_component(full "${path}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
  set(${out} "${full}" PARENT_SCOPE)
endfunction()

# The expfont steps need an installation that has it.
function(_font_toolchain_need_expfont step)
  if(NOT TARGET FontToolchain::expfont)
    message(FATAL_ERROR "${step}: this installation of the tool chain has no expfont")
  endif()
endfunction()

# A relative input is taken from the current source folder when it is there,
# else from the current build folder (where the steps before it write).
function(_font_toolchain_input out path)
  _font_toolchain_named_file(full "${path}" "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_BINARY_DIR}")
  set(${out} "${full}" PARENT_SCOPE)
endfunction()

# A file named relative to a source folder and its build folder, as an absolute
# path: the source folder's when it is there, else the build folder's.
function(_font_toolchain_named_file out name source_dir binary_dir)
  if(IS_ABSOLUTE "${name}")
    set(full "${name}")
  elseif(EXISTS "${source_dir}/${name}")
    set(full "${source_dir}/${name}")
  else()
    set(full "${binary_dir}/${name}")
  endif()
  get_filename_component(full "${full}" ABSOLUTE)
  set(${out} "${full}" PARENT_SCOPE)
endfunction()

# The time the steps give their outputs (see the top of this file).
function(_font_toolchain_epoch out)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(epoch "$ENV{SOURCE_DATE_EPOCH}")
  elseif(DEFINED FONT_TOOLCHAIN_SOURCE_DATE_EPOCH)
    set(epoch "${FONT_TOOLCHAIN_SOURCE_DATE_EPOCH}")
  else()
    set(epoch ${_FONT_TOOLCHAIN_DEFAULT_EPOCH})
  endif()
  if(NOT epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH '${epoch}' is no number of seconds since 1970")
  endif()
  set(${out} "${epoch}" PARENT_SCOPE)
endfunction()

# One step: the custom command that runs PROGRAM with ARGUMENTS (and then the
# command THEN, if given), makes the folders of its OUTPUTS and stamps its run,
# and the target that owns it.
# INPUTS are the files it reads, each described by its argument in
# INPUT_ARGUMENTS (for the messages of the end-of-configure check).
function(_font_toolchain_step step target)
  cmake_parse_arguments(STEP "" "PROGRAM;COMMENT" "OUTPUTS;INPUTS;INPUT_ARGUMENTS;ARGUMENTS;THEN" ${ARGN})
  set(then "")
  if(STEP_THEN)
    set(then COMMAND ${STEP_THEN})
  endif()
  set(stamp "${CMAKE_CURRENT_BINARY_DIR}/font_toolchain_steps/${target}.done")
  set(folders "${CMAKE_CURRENT_BINARY_DIR}/font_toolchain_steps")
  foreach(output IN LISTS STEP_OUTPUTS)
    get_filename_component(folder "${output}" DIRECTORY)
    list(APPEND folders "${folder}")
  endforeach()
  list(REMOVE_DUPLICATES folders)
  _font_toolchain_epoch(epoch)
  add_custom_command(
    OUTPUT "${stamp}"
    BYPRODUCTS ${STEP_OUTPUTS}
    COMMAND "${CMAKE_COMMAND}" -E make_directory ${folders}
    COMMAND "${CMAKE_COMMAND}" -E env "SOURCE_DATE_EPOCH=${epoch}"
            "$<TARGET_FILE:FontToolchain::${STEP_PROGRAM}>" ${STEP_ARGUMENTS}
    ${then}
    COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
    DEPENDS ${STEP_INPUTS} FontToolchain::${STEP_PROGRAM}
    COMMENT "${STEP_COMMENT}"
    VERBATIM)
  add_custom_target(${target} DEPENDS "${stamp}")
  set_property(TARGET ${target} PROPERTY _FONT_TOOLCHAIN_STEP "${step}")
  set_property(TARGET ${target} PROPERTY _FONT_TOOLCHAIN_INPUTS "${STEP_INPUTS}")
  set_property(TARGET ${target} PROPERTY _FONT_TOOLCHAIN_INPUT_ARGUMENTS "${STEP_INPUT_ARGUMENTS}")
  foreach(output IN LISTS STEP_OUTPUTS)
    get_property(earlier GLOBAL PROPERTY "_FONT_TOOLCHAIN_MADE_BY:${output}")
    if(earlier)
      message(FATAL_ERROR "${step}(${target}): ${output} is made by ${earlier} already")
    endif()
    set_property(GLOBAL PROPERTY "_FONT_TOOLCHAIN_MADE_BY:${output}" ${target})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY _FONT_TOOLCHAIN_STEPS ${target})
  get_property(scheduled GLOBAL PROPERTY _FONT_TOOLCHAIN_LINK_SCHEDULED)
  if(NOT scheduled)
    # At the end of the top folder, every folder's targets are known.
    cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL _font_toolchain_link_steps)
    set_property(GLOBAL PROPERTY _FONT_TOOLCHAIN_LINK_SCHEDULED TRUE)
  endif()
endfunction()

# The step target that makes file, or "" when no step does.
function(_font_toolchain_maker out file)
  get_property(maker GLOBAL PROPERTY "_FONT_TOOLCHAIN_MADE_BY:${file}")
  set(${out} "${maker}" PARENT_SCOPE)
endfunction()

# Every folder of the project below dir, dir included.
function(_font_toolchain_folders out dir)
  set(folders "${dir}")
  get_property(subdirectories DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirectories)
    _font_toolchain_folders(below "${sub}")
    list(APPEND folders ${below})
  endforeach()
  set(${out} "${folders}" PARENT_SCOPE)
endfunction()

# Run once when the project's configure ends: each step depends on the steps
# that make its inputs, every target that names a step's output depends on
# that step, and an input that nothing makes and that does not exist stops the
# configure.
function(_font_toolchain_link_steps)
  get_property(steps GLOBAL PROPERTY _FONT_TOOLCHAIN_STEPS)
  foreach(target IN LISTS steps)
    get_target_property(step ${target} _FONT_TOOLCHAIN_STEP)
    get_target_property(inputs ${target} _FONT_TOOLCHAIN_INPUTS)
    get_target_property(arguments ${target} _FONT_TOOLCHAIN_INPUT_ARGUMENTS)
    get_target_property(folder ${target} SOURCE_DIR)
    set(index 0)
    foreach(input IN LISTS inputs)
      list(GET arguments ${index} argument)
      math(EXPR index "${index} + 1")
      _font_toolchain_maker(maker "${input}")
      if(maker)
        add_dependencies(${target} ${maker})
        continue()
      endif()
      get_source_file_property(generated "${input}" DIRECTORY "${folder}" GENERATED)
      if(NOT EXISTS "${input}" AND NOT generated)
        message(FATAL_ERROR "${step}(${target}): ${argument} '${input}' does not exist, and no step or custom "
                            "command of the project makes it")
      endif()
    endforeach()
  endforeach()

  _font_toolchain_folders(folders "${CMAKE_SOURCE_DIR}")
  foreach(folder IN LISTS folders)
    get_property(targets DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(consumer IN LISTS targets)
      get_target_property(source_dir ${consumer} SOURCE_DIR)
      get_target_property(binary_dir ${consumer} BINARY_DIR)
      get_target_property(sources ${consumer} SOURCES)
      get_target_property(link_depends ${consumer} LINK_DEPENDS)
      set(named "")
      foreach(source IN LISTS sources)
        if(source MATCHES "\\$<")
          continue()
        endif()
        list(APPEND named "${source}")
        get_source_file_property(object_depends "${source}" TARGET_DIRECTORY ${consumer} OBJECT_DEPENDS)
        if(object_depends)
          list(APPEND named ${object_depends})
        endif()
      endforeach()
      if(link_depends)
        list(APPEND named ${link_depends})
      endif()
      foreach(name IN LISTS named)
        _font_toolchain_named_file(file "${name}" "${source_dir}" "${binary_dir}")
        _font_toolchain_maker(maker "${file}")
        if(maker AND NOT maker STREQUAL consumer)
          add_dependencies(${consumer} ${maker})
        endif()
      endforeach()
    endforeach()
  endforeach()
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

# A package holds at most <limit> of a kind: more stop the configure, naming
# the count, the limit and the first file left over.
function(_font_toolchain_check_count step target argument limit)
  list(LENGTH ARGN count)
  if(count GREATER limit)
    list(GET ARGN ${limit} first_over)
    message(FATAL_ERROR "${step}(${target}): ${count} ${argument}, a package holds at most ${limit} "
                        "(the first one over: '${first_over}')")
  endif()
endfunction()

# A code page's name as names are compared: upper case, without '-' and '_'.
function(_font_toolchain_code_page_key out name)
  string(TOUPPER "${name}" key)
  string(REGEX REPLACE "[-_]" "" key "${key}")
  set(${out} "${key}" PARENT_SCOPE)
endfunction()

# Whether two keys are one edit apart: one character changed, added, taken out,
# or two neighbours swapped.
function(_font_toolchain_one_edit out a b)
  set(${out} FALSE PARENT_SCOPE)
  string(LENGTH "${a}" la)
  string(LENGTH "${b}" lb)
  if(la LESS lb)
    set(t "${a}")
    set(a "${b}")
    set(b "${t}")
    set(t ${la})
    set(la ${lb})
    set(lb ${t})
  endif()
  math(EXPR difference "${la} - ${lb}")
  if(difference GREATER 1 OR la EQUAL 0)
    return()
  endif()
  math(EXPR last "${la} - 1")
  foreach(i RANGE ${last})
    string(SUBSTRING "${a}" ${i} 1 ca)
    string(SUBSTRING "${b}" ${i} 1 cb)
    if(ca STREQUAL cb AND i LESS lb)
      continue()
    endif()
    # The first difference: the rest must agree after one edit here.
    math(EXPR next "${i} + 1")
    string(SUBSTRING "${a}" ${next} -1 a_rest)
    if(difference EQUAL 1)
      string(SUBSTRING "${b}" ${i} -1 b_rest)
      if(a_rest STREQUAL b_rest)
        set(${out} TRUE PARENT_SCOPE)
      endif()
      return()
    endif()
    string(SUBSTRING "${b}" ${next} -1 b_rest)
    if(a_rest STREQUAL b_rest)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    # Two neighbours swapped.
    if(next LESS la)
      string(SUBSTRING "${a}" ${next} 1 a_next)
      string(SUBSTRING "${b}" ${next} 1 b_next)
      math(EXPR after "${i} + 2")
      string(SUBSTRING "${a}" ${after} -1 a_after)
      string(SUBSTRING "${b}" ${after} -1 b_after)
      if(ca STREQUAL b_next AND cb STREQUAL a_next AND a_after STREQUAL b_after)
        set(${out} TRUE PARENT_SCOPE)
      endif()
    endif()
    return()
  endforeach()
endfunction()

# The code page names the installed programs know one edit away from name: from the list installed with
# the package (the iconv names the tool chain was built with, on Windows too).
function(_font_toolchain_close_code_pages out name)
  set(close "")
  set(list_file "${_FONT_TOOLCHAIN_DIR}/FontToolchainCodePages.txt")
  if(EXISTS "${list_file}")
    file(READ "${list_file}" listed)
    string(REGEX REPLACE "[ \r\n]+" ";" listed "${listed}")
    _font_toolchain_code_page_key(key "${name}")
    set(seen "")
    foreach(known IN LISTS listed)
      _font_toolchain_code_page_key(known_key "${known}")
      if(known_key IN_LIST seen)
        continue()
      endif()
      list(APPEND seen "${known_key}")
      _font_toolchain_one_edit(near "${key}" "${known_key}")
      if(near)
        list(APPEND close "${known}")
      endif()
    endforeach()
  endif()
  set(${out} "${close}" PARENT_SCOPE)
endfunction()

# A code page name expfont does not know stops the configure, naming the
# step, the argument, the file it is for and the closest names expfont knows.
# expfont itself decides: an empty text is converted into that code page.
function(_font_toolchain_check_code_page step target argument name file)
  get_property(known GLOBAL PROPERTY "_FONT_TOOLCHAIN_CODE_PAGE:${name}")
  if(known)
    return()
  endif()
  get_target_property(expfont FontToolchain::expfont LOCATION)
  set(probe "${CMAKE_BINARY_DIR}/CMakeFiles/font_toolchain_code_page")
  file(WRITE "${probe}.txt" "")
  execute_process(COMMAND "${expfont}" text "${probe}.txt" -o "${probe}.prn" --charset "${name}"
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE why)
  file(REMOVE "${probe}.txt" "${probe}.prn")
  if(result EQUAL 0)
    set_property(GLOBAL PROPERTY "_FONT_TOOLCHAIN_CODE_PAGE:${name}" TRUE)
    return()
  endif()
  _font_toolchain_close_code_pages(close "${name}")
  if(close)
    string(REPLACE ";" " " close_text "${close}")
    set(hint "; did you mean ${close_text}?")
  else()
    set(hint "; FontToolchainCodePages.txt beside this file lists the names")
  endif()
  string(STRIP "${why}" why)
  message(FATAL_ERROR "${step}(${target}): ${argument} '${name}' for '${file}' is no code page expfont knows"
                      "${hint}\n(${why})")
endfunction()

# The code pages an expfont import names in its options, each checked.
function(_font_toolchain_check_option_code_pages step target file)
  set(next "")
  foreach(option IN LISTS ARGN)
    if(next)
      _font_toolchain_check_code_page(${step} ${target} "${next}" "${option}" "${file}")
      set(next "")
    elseif(option MATCHES "^(--charset|--source-charset)$")
      set(next "${option}")
    elseif(option MATCHES "^(--charset|--source-charset)=(.*)$")
      _font_toolchain_check_code_page(${step} ${target} "${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}" "${file}")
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
    _font_toolchain_output(dir "${ARG_OUTPUT_DIR}")
  else()
    set(dir "${CMAKE_CURRENT_BINARY_DIR}/fonts")
  endif()
  set(coding "")
  if(ARG_CODING)
    set(coding "-${ARG_CODING}")
  endif()
  # Only the outputs the flags keep; beside the C source, the header that declares its arrays.
  set(outputs "")
  set(header "")
  if(NOT "NO_FONT" IN_LIST ARG_FLAGS)
    list(APPEND outputs "${dir}/${base}.font" "${dir}/${base}_font.h")
    set(header "${CMAKE_COMMAND}" "-DFONT=${dir}/${base}.font" "-DHEADER=${dir}/${base}_font.h"
               -P "${_FONT_TOOLCHAIN_DIR}/renderer_font_header.cmake")
  endif()
  if(NOT "NO_ADDON" IN_LIST ARG_FLAGS)
    list(APPEND outputs "${dir}/${base}.addon")
  endif()
  _font_toolchain_step(glyphwerk_font ${target} PROGRAM Glyphwerk OUTPUTS ${outputs}
    INPUTS "${exp}" INPUT_ARGUMENTS EXP
    ARGUMENTS -I "${exp}" -O "${dir}" ${coding} -F QUIET ${ARG_FLAGS} THEN ${header}
    COMMENT "Glyphwerk: ${base}.font and ${base}.addon")
  set(${target}_FONT "${dir}/${base}.font" PARENT_SCOPE)
  set(${target}_ADDON "${dir}/${base}.addon" PARENT_SCOPE)
  set(${target}_HEADER "${dir}/${base}_font.h" PARENT_SCOPE)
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
  _font_toolchain_check_count(zeichenwandler_package ${target} FONTS ${_FONT_TOOLCHAIN_MAX_FONTS} ${ARG_FONTS})
  _font_toolchain_check_count(zeichenwandler_package ${target} TEXTS ${_FONT_TOOLCHAIN_MAX_TEXTS} ${ARG_TEXTS})
  _font_toolchain_output(base "${ARG_OUTPUT}")
  _font_toolchain_inputs(inputs ${ARG_FONTS} ${ARG_TEXTS})
  set(input_arguments "")
  foreach(font IN LISTS ARG_FONTS)
    list(APPEND input_arguments FONTS)
  endforeach()
  foreach(text IN LISTS ARG_TEXTS)
    list(APPEND input_arguments TEXTS)
  endforeach()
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
  _font_toolchain_step(zeichenwandler_package ${target} PROGRAM Zeichenwandler OUTPUTS ${outputs}
    INPUTS ${inputs} INPUT_ARGUMENTS ${input_arguments}
    ARGUMENTS -I ${inputs} -O "${base}" ${zk} -F ${controller} EN_C QUIET ${ARG_FLAGS}
    COMMENT "Zeichenwandler: ${base}.c and ${base}.bpk")
  set(${target}_C "${base}.c" PARENT_SCOPE)
  set(${target}_BPK "${base}.bpk" PARENT_SCOPE)
endfunction()

function(sumseal_script target)
  cmake_parse_arguments(ARG "" "IMAGE;SCRIPT" "" ${ARGN})
  _font_toolchain_check_arguments(sumseal_script "${ARG_UNPARSED_ARGUMENTS}" IMAGE SCRIPT)
  _font_toolchain_input(image "${ARG_IMAGE}")
  _font_toolchain_output(script "${ARG_SCRIPT}")
  _font_toolchain_step(sumseal_script ${target} PROGRAM sumseal OUTPUTS "${script}"
    INPUTS "${image}" INPUT_ARGUMENTS IMAGE
    ARGUMENTS -input "${image}" -output "${script}"
    COMMENT "sumseal: MY_CRC of ${image}")
  set(${target}_SCRIPT "${script}" PARENT_SCOPE)
endfunction()

function(expfont_import target)
  cmake_parse_arguments(ARG "" "SOURCE;OUTPUT" "OPTIONS;KEEP_TEXT" ${ARGN})
  _font_toolchain_check_arguments(expfont_import "${ARG_UNPARSED_ARGUMENTS}" SOURCE OUTPUT)
  _font_toolchain_need_expfont(expfont_import)
  _font_toolchain_input(source "${ARG_SOURCE}")
  _font_toolchain_output(output "${ARG_OUTPUT}")
  _font_toolchain_inputs(texts ${ARG_KEEP_TEXT})
  _font_toolchain_check_option_code_pages(expfont_import ${target} "${ARG_SOURCE}" ${ARG_OPTIONS})
  set(keep "")
  set(input_arguments SOURCE)
  if(texts)
    set(keep --keep-text ${texts})
    foreach(text IN LISTS texts)
      list(APPEND input_arguments KEEP_TEXT)
    endforeach()
  endif()
  _font_toolchain_step(expfont_import ${target} PROGRAM expfont OUTPUTS "${output}"
    INPUTS "${source}" ${texts} INPUT_ARGUMENTS ${input_arguments}
    ARGUMENTS import "${source}" -o "${output}" ${ARG_OPTIONS} ${keep}
    COMMENT "expfont: ${output}")
  set(${target}_EXP "${output}" PARENT_SCOPE)
endfunction()

function(prn_text target)
  cmake_parse_arguments(ARG "" "SOURCE;OUTPUT;CHARSET" "FONTS" ${ARGN})
  _font_toolchain_check_arguments(prn_text "${ARG_UNPARSED_ARGUMENTS}" SOURCE OUTPUT CHARSET)
  _font_toolchain_need_expfont(prn_text)
  _font_toolchain_input(source "${ARG_SOURCE}")
  _font_toolchain_output(output "${ARG_OUTPUT}")
  _font_toolchain_inputs(fonts ${ARG_FONTS})
  _font_toolchain_check_code_page(prn_text ${target} CHARSET "${ARG_CHARSET}" "${ARG_SOURCE}")
  set(font_options "")
  set(input_arguments SOURCE)
  foreach(font IN LISTS fonts)
    list(APPEND font_options --font "${font}")
    list(APPEND input_arguments FONTS)
  endforeach()
  _font_toolchain_step(prn_text ${target} PROGRAM expfont OUTPUTS "${output}"
    INPUTS "${source}" ${fonts} INPUT_ARGUMENTS ${input_arguments}
    ARGUMENTS text "${source}" -o "${output}" --charset "${ARG_CHARSET}" ${font_options}
    COMMENT "expfont text: ${output}")
  set(${target}_PRN "${output}" PARENT_SCOPE)
endfunction()
