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
# Relative names are read as CMake reads them, against the folder of the call:
# an input (EXP, FONTS, TEXTS, IMAGE, SOURCE, KEEP_TEXT) is the build folder's
# file when a step or a custom command of the project makes it there, else the
# source folder's; an output is in the build folder. A source-folder file of
# the same name as a step's output never stands in for it: the configure stops
# and names both. Paths may hold generator expressions such as $<CONFIG>, so
# that each configuration of a multi-config generator has its own outputs.
#
# Each step is one custom command whose OUTPUTs are the files it makes, owned
# by the step's target, an INTERFACE library of the given name: a target that
# links it (target_link_libraries(firmware PRIVATE system_font)) is built after
# the step and gets the folder of its C sources to include. So no generator
# runs a step twice, even under make -j, and a deleted output is made again.
# A target that names an output among its sources, in a source's
# OBJECT_DEPENDS or in its LINK_DEPENDS, from any folder of the project, and a
# step that reads another step's output, depend on that step when the
# project's configure ends; an add_custom_command of the project that reads an
# output in another folder names the step's target in its DEPENDS beside the
# file, as CMake asks for any file generated in another folder.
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
# and the file: a keyword, flag, controller or coding the step does not know,
# a code page expfont does not know (with the closest names it does), more
# fonts or texts than a package holds, and an input that neither exists nor is
# made by a step or a custom command of the project (named with the line of
# the call).

if(CMAKE_VERSION VERSION_LESS 3.20)
  message(FATAL_ERROR "FontToolchain needs CMake 3.20 or newer (this is ${CMAKE_VERSION})")
endif()

set(_FONT_TOOLCHAIN_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(_FONT_TOOLCHAIN_DEFAULT_EPOCH 315532800)
# The programs' flags, controllers and a package's limits, written from their sources when the tool chain was
# built.
include("${CMAKE_CURRENT_LIST_DIR}/FontToolchainProgramWords.cmake")

# The step target that makes file, or "" when no step does.
function(_font_toolchain_maker out file)
  get_property(maker GLOBAL PROPERTY "_FONT_TOOLCHAIN_MADE_BY:${file}")
  set(${out} "${maker}" PARENT_SCOPE)
endfunction()

# A path joined to a folder when it is relative. A path with a generator
# expression is joined as written (it is read when the build is generated).
function(_font_toolchain_join out folder path)
  if(path MATCHES "^\\$<" OR IS_ABSOLUTE "${path}")
    set(full "${path}")
  else()
    set(full "${folder}/${path}")
  endif()
  if(NOT full MATCHES "\\$<")
    get_filename_component(full "${full}" ABSOLUTE)
  endif()
  set(${out} "${full}" PARENT_SCOPE)
endfunction()

# What a relative name means in a folder, as an absolute path: the build
# folder's file when a step or a custom command of the project makes it, else
# the source folder's file when it is there (or when the name holds a
# generator expression, as CMake reads a relative input), else the build
# folder's (made by a step or a command declared later, or missing). other_out
# is the build folder's file when the source folder's was taken, so that a
# later maker of it can still be found; else "".
function(_font_toolchain_resolve out other_out name source_dir binary_dir)
  set(other "")
  if(name MATCHES "^\\$<" OR IS_ABSOLUTE "${name}")
    _font_toolchain_join(full "${binary_dir}" "${name}")
  else()
    _font_toolchain_join(in_source "${source_dir}" "${name}")
    _font_toolchain_join(in_build "${binary_dir}" "${name}")
    _font_toolchain_maker(maker "${in_build}")
    set(generated FALSE)
    if(NOT maker AND NOT in_build MATCHES "\\$<")
      get_source_file_property(generated "${in_build}" DIRECTORY "${source_dir}" GENERATED)
    endif()
    if(maker OR generated)
      set(full "${in_build}")
    elseif(in_source MATCHES "\\$<" OR EXISTS "${in_source}")
      set(full "${in_source}")
      set(other "${in_build}")
    else()
      set(full "${in_build}")
    endif()
  endif()
  set(${out} "${full}" PARENT_SCOPE)
  set(${other_out} "${other}" PARENT_SCOPE)
endfunction()

# A relative output (a file or a folder) is in the current build folder.
function(_font_toolchain_output out path)
  _font_toolchain_join(full "${CMAKE_CURRENT_BINARY_DIR}" "${path}")
  set(${out} "${full}" PARENT_SCOPE)
endfunction()

# The expfont steps need an installation that has it.
function(_font_toolchain_need_expfont step)
  if(NOT TARGET FontToolchain::expfont)
    message(FATAL_ERROR "${step}: this installation of the tool chain has no expfont")
  endif()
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

# Where a step was called, for messages given when the configure ends: the
# list file and, when the call is found in it, its line ("<file>:<line>").
function(_font_toolchain_call_site out target)
  get_target_property(file ${target} _FONT_TOOLCHAIN_CALL_FILE)
  get_target_property(step ${target} _FONT_TOOLCHAIN_STEP)
  set(site "${file}")
  # The target's name as a pattern: its characters stand for themselves.
  string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" target_pattern "${target}")
  if(EXISTS "${file}")
    file(STRINGS "${file}" lines)
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      string(TOLOWER "${line}" lower)
      if(lower MATCHES "^[ \t]*${step}[ \t]*\\(" AND line MATCHES "\\([ \t]*${target_pattern}([ \t)]|$)")
        set(site "${file}:${number}")
        break()
      endif()
    endforeach()
  endif()
  set(${out} "${site}" PARENT_SCOPE)
endfunction()

# One step: the custom command that runs PROGRAM with ARGUMENTS (and then the
# command THEN, if given) and makes the folders of its OUTPUTS, and the
# INTERFACE library that owns it; INCLUDE_DIRS are the folders a target that
# links it includes from. Its inputs are those _font_toolchain_add_inputs
# collected in the calling step's lists.
function(_font_toolchain_step step target)
  cmake_parse_arguments(STEP "" "PROGRAM;COMMENT" "OUTPUTS;ARGUMENTS;THEN;INCLUDE_DIRS" ${ARGN})
  set(STEP_INPUTS ${inputs})
  set(then "")
  if(STEP_THEN)
    set(then COMMAND ${STEP_THEN})
  endif()
  set(folders "")
  foreach(output IN LISTS STEP_OUTPUTS)
    get_filename_component(folder "${output}" DIRECTORY)
    list(APPEND folders "${folder}")
  endforeach()
  list(REMOVE_DUPLICATES folders)
  _font_toolchain_epoch(epoch)
  foreach(output IN LISTS STEP_OUTPUTS)
    _font_toolchain_maker(earlier "${output}")
    if(earlier)
      message(FATAL_ERROR "${step}(${target}): ${output} is made by ${earlier} already")
    endif()
  endforeach()
  add_custom_command(
    OUTPUT ${STEP_OUTPUTS}
    COMMAND "${CMAKE_COMMAND}" -E make_directory ${folders}
    COMMAND "${CMAKE_COMMAND}" -E env "SOURCE_DATE_EPOCH=${epoch}"
            "$<TARGET_FILE:FontToolchain::${STEP_PROGRAM}>" ${STEP_ARGUMENTS}
    ${then}
    DEPENDS ${STEP_INPUTS} FontToolchain::${STEP_PROGRAM}
    COMMENT "${STEP_COMMENT}"
    VERBATIM)
  add_library(${target} INTERFACE ${STEP_OUTPUTS})
  if(STEP_INCLUDE_DIRS)
    target_include_directories(${target} INTERFACE ${STEP_INCLUDE_DIRS})
  endif()
  set_target_properties(${target} PROPERTIES
    _FONT_TOOLCHAIN_STEP "${step}"
    _FONT_TOOLCHAIN_CALL_FILE "${CMAKE_CURRENT_LIST_FILE}"
    _FONT_TOOLCHAIN_INPUTS "${STEP_INPUTS}"
    _FONT_TOOLCHAIN_INPUT_NAMES "${input_names}"
    _FONT_TOOLCHAIN_INPUT_ARGUMENTS "${input_arguments}"
    _FONT_TOOLCHAIN_INPUT_OTHERS "${input_others}")
  foreach(output IN LISTS STEP_OUTPUTS)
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

# The lists of a step's inputs, emptied (a caller's variables of these names
# must not leak in): inputs as resolved, input_names as the call wrote them,
# input_arguments their arguments and input_others each one's build-folder file
# of the same name where the source folder's was taken ("-" else), for the
# checks when the configure ends.
macro(_font_toolchain_no_inputs)
  set(inputs "")
  set(input_names "")
  set(input_arguments "")
  set(input_others "")
endmacro()

# The inputs of one step, resolved in the current folder: appends to the
# step's lists (_font_toolchain_no_inputs) each of the names given after the
# argument.
macro(_font_toolchain_add_inputs argument)
  foreach(_name IN ITEMS ${ARGN})
    _font_toolchain_resolve(_full _other "${_name}" "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_BINARY_DIR}")
    list(APPEND inputs "${_full}")
    list(APPEND input_names "${_name}")
    list(APPEND input_arguments "${argument}")
    if(_other)
      list(APPEND input_others "${_other}")
    else()
      list(APPEND input_others "-")
    endif()
  endforeach()
endmacro()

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

# Whether a custom command of any of the folders makes file.
function(_font_toolchain_generated out file folders)
  set(${out} FALSE PARENT_SCOPE)
  foreach(folder IN LISTS folders)
    get_source_file_property(generated "${file}" DIRECTORY "${folder}" GENERATED)
    if(generated)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# A step's inputs when the configure ends: each one another step makes orders
# the steps; a source-folder file that a step or custom command also makes in
# the build folder, and an input that nothing makes and that does not exist,
# stop the configure.
function(_font_toolchain_check_inputs target folders)
  get_target_property(step ${target} _FONT_TOOLCHAIN_STEP)
  get_target_property(inputs ${target} _FONT_TOOLCHAIN_INPUTS)
  get_target_property(names ${target} _FONT_TOOLCHAIN_INPUT_NAMES)
  get_target_property(arguments ${target} _FONT_TOOLCHAIN_INPUT_ARGUMENTS)
  get_target_property(others ${target} _FONT_TOOLCHAIN_INPUT_OTHERS)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(index 0)
  foreach(input IN LISTS inputs)
    list(GET names ${index} name)
    list(GET arguments ${index} argument)
    list(GET others ${index} other)
    math(EXPR index "${index} + 1")
    _font_toolchain_maker(maker "${input}")
    if(maker)
      add_dependencies(${target} ${maker})
      continue()
    endif()
    if(NOT other STREQUAL "-")
      _font_toolchain_maker(other_maker "${other}")
      if(other_maker)
        set(other_maker "the step ${other_maker}")
      else()
        _font_toolchain_generated(generated "${other}" "${folders}")
        if(generated)
          set(other_maker "a custom command of the project")
        endif()
      endif()
      if(other_maker)
        _font_toolchain_call_site(site ${target})
        message(FATAL_ERROR "${step}(${target}): ${argument} '${name}' names two files: '${input}' in the "
                            "source folder and '${other}', which ${other_maker} makes; write the one meant with its "
                            "folder (called at ${site})")
      endif()
    endif()
    if(input MATCHES "\\$<" OR EXISTS "${input}")
      continue()
    endif()
    _font_toolchain_generated(generated "${input}" "${folders}")
    if(NOT generated)
      _font_toolchain_join(in_source "${source_dir}" "${name}")
      _font_toolchain_call_site(site ${target})
      message(FATAL_ERROR "${step}(${target}): ${argument} '${name}' does not exist (there is no '${in_source}'), "
                          "and no step or custom command of the project makes it (called at ${site})")
    endif()
  endforeach()
endfunction()

# The files a target names: its sources, each source's OBJECT_DEPENDS and its
# LINK_DEPENDS, each as written and with the folder it is relative to.
function(_font_toolchain_named_files out_sources out_others consumer)
  get_target_property(source_dir ${consumer} SOURCE_DIR)
  get_target_property(sources ${consumer} SOURCES)
  get_target_property(link_depends ${consumer} LINK_DEPENDS)
  if(NOT sources)
    set(sources "")
  endif()
  set(named_sources "")
  set(named_others "")
  foreach(source IN LISTS sources)
    if(source MATCHES "\\$<")
      continue()
    endif()
    list(APPEND named_sources "${source}")
    _font_toolchain_join(full "${source_dir}" "${source}")
    get_source_file_property(object_depends "${full}" TARGET_DIRECTORY ${consumer} OBJECT_DEPENDS)
    if(object_depends)
      list(APPEND named_others ${object_depends})
    endif()
  endforeach()
  if(link_depends)
    list(APPEND named_others ${link_depends})
  endif()
  set(${out_sources} "${named_sources}" PARENT_SCOPE)
  set(${out_others} "${named_others}" PARENT_SCOPE)
endfunction()

# Run once when the project's configure ends: each step depends on the steps
# that make its inputs, and every target of any folder that names a step's
# output depends on that step; an output listed among a target's sources in
# another folder is marked generated there too.
function(_font_toolchain_link_steps)
  _font_toolchain_folders(folders "${CMAKE_SOURCE_DIR}")
  get_property(steps GLOBAL PROPERTY _FONT_TOOLCHAIN_STEPS)
  foreach(target IN LISTS steps)
    _font_toolchain_check_inputs(${target} "${folders}")
  endforeach()

  foreach(folder IN LISTS folders)
    get_property(targets DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(consumer IN LISTS targets)
      get_target_property(step ${consumer} _FONT_TOOLCHAIN_STEP)
      if(step)
        continue()
      endif()
      get_target_property(source_dir ${consumer} SOURCE_DIR)
      get_target_property(binary_dir ${consumer} BINARY_DIR)
      _font_toolchain_named_files(sources others ${consumer})
      foreach(kind sources others)
        foreach(name IN LISTS ${kind})
          _font_toolchain_resolve(file ignored "${name}" "${source_dir}" "${binary_dir}")
          _font_toolchain_maker(maker "${file}")
          if(NOT maker)
            continue()
          endif()
          add_dependencies(${consumer} ${maker})
          if(kind STREQUAL "sources")
            set_source_files_properties("${file}" DIRECTORY "${source_dir}" PROPERTIES GENERATED TRUE)
          endif()
        endforeach()
      endforeach()
    endforeach()
  endforeach()
endfunction()

# The programs ignore what they do not know with a warning that a build log
# hides; the steps stop the configure instead, naming the word and the words
# they know.
function(_font_toolchain_check step what values known)
  foreach(value IN LISTS values)
    if(NOT value IN_LIST known)
      string(REPLACE ";" " " known_text "${known}")
      message(FATAL_ERROR "${step}: unknown ${what} '${value}'; known: ${known_text}")
    endif()
  endforeach()
endfunction()

# A word where a keyword of the step belongs, or among its files, that is no
# keyword of the step stops the configure as a misspelt keyword, with the
# keyword it is closest to: cmake_parse_arguments would take it as one more
# file of the list before it, or as an unknown argument. single and lists are
# the step's keywords of one value and of several; among the values of the
# lists in files, a word in capitals that is no file is taken for a keyword;
# among the other lists' values, a word one edit away from a keyword.
function(_font_toolchain_check_keywords step single lists files)
  set(keywords ${single} ${lists})
  set(context "")
  set(taken FALSE)
  foreach(word IN LISTS ARGN)
    if(word IN_LIST keywords)
      set(context "${word}")
      set(taken FALSE)
      continue()
    endif()
    if(context IN_LIST single AND NOT taken)
      set(taken TRUE)
      continue()
    endif()
    set(near "")
    foreach(keyword IN LISTS keywords)
      _font_toolchain_one_edit(close "${word}" "${keyword}")
      if(close)
        set(near "${keyword}")
        break()
      endif()
    endforeach()
    set(misspelt FALSE)
    if(near)
      set(misspelt TRUE)
    elseif(context IN_LIST files)
      if(word MATCHES "^[A-Z][A-Z0-9_]*$" AND NOT EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${word}")
        set(misspelt TRUE)
      endif()
    elseif(NOT context IN_LIST lists AND word MATCHES "^[A-Z][A-Z0-9_]*$")
      set(misspelt TRUE)
    endif()
    if(misspelt)
      string(REPLACE ";" " " keywords_text "${keywords}")
      set(hint "")
      if(near)
        set(hint "; did you mean ${near}?")
      endif()
      message(FATAL_ERROR "${step}: '${word}' is no keyword of ${step}${hint} (its keywords: ${keywords_text})")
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

# The code page names the installed programs know that are closest to name,
# from the list installed with the package (the iconv names the tool chain was
# built with, on Windows too): first those that differ only in case, '-' and
# '_' (cp-852 for CP852), then those of the same number under IBM or CP
# (IBM-852 for CP852), then those one edit away.
function(_font_toolchain_close_code_pages out name)
  set(same "")
  set(numbered "")
  set(close "")
  set(list_file "${_FONT_TOOLCHAIN_DIR}/FontToolchainCodePages.txt")
  if(EXISTS "${list_file}")
    file(READ "${list_file}" listed)
    string(REGEX REPLACE "[ \r\n]+" ";" listed "${listed}")
    _font_toolchain_code_page_key(key "${name}")
    string(REGEX REPLACE "^(IBM|CP)([0-9]+)$" "CP\\2" number_key "${key}")
    set(seen "")
    foreach(known IN LISTS listed)
      _font_toolchain_code_page_key(known_key "${known}")
      if(known_key IN_LIST seen)
        continue()
      endif()
      list(APPEND seen "${known_key}")
      if(known_key STREQUAL key)
        list(APPEND same "${known}")
        continue()
      endif()
      string(REGEX REPLACE "^(IBM|CP)([0-9]+)$" "CP\\2" known_number_key "${known_key}")
      if(known_number_key STREQUAL number_key)
        list(APPEND numbered "${known}")
        continue()
      endif()
      _font_toolchain_one_edit(near "${key}" "${known_key}")
      if(near)
        list(APPEND close "${known}")
      endif()
    endforeach()
  endif()
  set(${out} ${same} ${numbered} ${close} PARENT_SCOPE)
endfunction()

# A code page name expfont does not know stops the configure, naming the
# step, the argument, the file it is for and the closest names expfont knows.
# expfont itself decides: an empty text is converted into that code page. A
# probe that fails for another reason (expfont cannot be started, or cannot
# read or write its probe files here) says so, with expfont's or the
# system's words.
function(_font_toolchain_check_code_page step target argument name file)
  get_property(known GLOBAL PROPERTY "_FONT_TOOLCHAIN_CODE_PAGE:${name}")
  if(known)
    return()
  endif()
  get_target_property(expfont FontToolchain::expfont LOCATION)
  set(probe "${CMAKE_BINARY_DIR}/CMakeFiles/font_toolchain_code_page")
  file(WRITE "${probe}.txt" "")
  execute_process(COMMAND "${expfont}" text "${probe}.txt" -o "${probe}.prn" --charset "${name}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE why)
  file(REMOVE "${probe}.txt" "${probe}.prn")
  if(result EQUAL 0)
    set_property(GLOBAL PROPERTY "_FONT_TOOLCHAIN_CODE_PAGE:${name}" TRUE)
    return()
  endif()
  string(STRIP "${why}" why)
  string(FIND "${why}" "Zeichensatz '${name}' ist unbekannt" unknown)
  if(unknown EQUAL -1)
    string(STRIP "${said}" said)
    if(NOT result MATCHES "^[0-9]+$")
      set(reason "${result}")        # the system's words: the program could not be started
    elseif(why)
      set(reason "${why}")
    elseif(said)
      set(reason "${said}")
    else()
      set(reason "exit code ${result}")
    endif()
    message(FATAL_ERROR "${step}(${target}): could not run expfont here to check ${argument} '${name}' for "
                        "'${file}': ${reason}\n(${expfont})")
  endif()
  _font_toolchain_close_code_pages(close "${name}")
  if(close)
    string(REPLACE ";" " " close_text "${close}")
    set(hint "; did you mean ${close_text}?")
  else()
    set(hint "; FontToolchainCodePages.txt beside this file lists the names")
  endif()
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
  _font_toolchain_check_keywords(glyphwerk_font "EXP;OUTPUT_DIR;CODING" "FLAGS" "" ${ARGN})
  cmake_parse_arguments(ARG "" "EXP;OUTPUT_DIR;CODING" "FLAGS" ${ARGN})
  _font_toolchain_check_arguments(glyphwerk_font "${ARG_UNPARSED_ARGUMENTS}" EXP)
  _font_toolchain_check(glyphwerk_font flag "${ARG_FLAGS}" "${_FONT_TOOLCHAIN_GLYPHWERK_FLAGS}")
  _font_toolchain_check(glyphwerk_font CODING "${ARG_CODING}" "8;16")
  _font_toolchain_no_inputs()
  _font_toolchain_add_inputs(EXP "${ARG_EXP}")
  set(exp "${inputs}")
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
  _font_toolchain_step(glyphwerk_font ${target} PROGRAM Glyphwerk OUTPUTS ${outputs} INCLUDE_DIRS "${dir}"
    ARGUMENTS -I "${exp}" -O "${dir}" ${coding} -F QUIET ${ARG_FLAGS} THEN ${header}
    COMMENT "Glyphwerk: ${base}.font and ${base}.addon")
  set(${target}_FONT "${dir}/${base}.font" PARENT_SCOPE)
  set(${target}_ADDON "${dir}/${base}.addon" PARENT_SCOPE)
  set(${target}_HEADER "${dir}/${base}_font.h" PARENT_SCOPE)
endfunction()

function(zeichenwandler_package target)
  _font_toolchain_check_keywords(zeichenwandler_package "OUTPUT;CONTROLLER;ZK" "FONTS;TEXTS;FLAGS" "FONTS;TEXTS"
                                 ${ARGN})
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
  _font_toolchain_no_inputs()
  _font_toolchain_add_inputs(FONTS ${ARG_FONTS})
  _font_toolchain_add_inputs(TEXTS ${ARG_TEXTS})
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
  get_filename_component(folder "${base}" DIRECTORY)
  _font_toolchain_step(zeichenwandler_package ${target} PROGRAM Zeichenwandler OUTPUTS ${outputs}
    INCLUDE_DIRS "${folder}"
    ARGUMENTS -I ${inputs} -O "${base}" ${zk} -F ${controller} EN_C QUIET ${ARG_FLAGS}
    COMMENT "Zeichenwandler: ${base}.c and ${base}.bpk")
  set(${target}_C "${base}.c" PARENT_SCOPE)
  set(${target}_BPK "${base}.bpk" PARENT_SCOPE)
endfunction()

function(sumseal_script target)
  _font_toolchain_check_keywords(sumseal_script "IMAGE;SCRIPT" "" "" ${ARGN})
  cmake_parse_arguments(ARG "" "IMAGE;SCRIPT" "" ${ARGN})
  _font_toolchain_check_arguments(sumseal_script "${ARG_UNPARSED_ARGUMENTS}" IMAGE SCRIPT)
  _font_toolchain_no_inputs()
  _font_toolchain_add_inputs(IMAGE "${ARG_IMAGE}")
  _font_toolchain_output(script "${ARG_SCRIPT}")
  _font_toolchain_step(sumseal_script ${target} PROGRAM sumseal OUTPUTS "${script}"
    ARGUMENTS -input "${inputs}" -output "${script}"
    COMMENT "sumseal: MY_CRC of ${inputs}")
  set(${target}_SCRIPT "${script}" PARENT_SCOPE)
endfunction()

function(expfont_import target)
  _font_toolchain_check_keywords(expfont_import "SOURCE;OUTPUT" "OPTIONS;KEEP_TEXT" "KEEP_TEXT" ${ARGN})
  cmake_parse_arguments(ARG "" "SOURCE;OUTPUT" "OPTIONS;KEEP_TEXT" ${ARGN})
  _font_toolchain_check_arguments(expfont_import "${ARG_UNPARSED_ARGUMENTS}" SOURCE OUTPUT)
  _font_toolchain_need_expfont(expfont_import)
  _font_toolchain_no_inputs()
  _font_toolchain_add_inputs(SOURCE "${ARG_SOURCE}")
  set(source "${inputs}")
  _font_toolchain_add_inputs(KEEP_TEXT ${ARG_KEEP_TEXT})
  set(texts "${inputs}")
  list(REMOVE_AT texts 0)
  _font_toolchain_output(output "${ARG_OUTPUT}")
  _font_toolchain_check_option_code_pages(expfont_import ${target} "${ARG_SOURCE}" ${ARG_OPTIONS})
  set(keep "")
  if(texts)
    set(keep --keep-text ${texts})
  endif()
  _font_toolchain_step(expfont_import ${target} PROGRAM expfont OUTPUTS "${output}"
    ARGUMENTS import "${source}" -o "${output}" ${ARG_OPTIONS} ${keep}
    COMMENT "expfont: ${output}")
  set(${target}_EXP "${output}" PARENT_SCOPE)
endfunction()

function(prn_text target)
  _font_toolchain_check_keywords(prn_text "SOURCE;OUTPUT;CHARSET" "FONTS" "FONTS" ${ARGN})
  cmake_parse_arguments(ARG "" "SOURCE;OUTPUT;CHARSET" "FONTS" ${ARGN})
  _font_toolchain_check_arguments(prn_text "${ARG_UNPARSED_ARGUMENTS}" SOURCE OUTPUT CHARSET)
  _font_toolchain_need_expfont(prn_text)
  _font_toolchain_no_inputs()
  _font_toolchain_add_inputs(SOURCE "${ARG_SOURCE}")
  set(source "${inputs}")
  _font_toolchain_add_inputs(FONTS ${ARG_FONTS})
  set(fonts "${inputs}")
  list(REMOVE_AT fonts 0)
  _font_toolchain_output(output "${ARG_OUTPUT}")
  _font_toolchain_check_code_page(prn_text ${target} CHARSET "${ARG_CHARSET}" "${ARG_SOURCE}")
  set(font_options "")
  foreach(font IN LISTS fonts)
    list(APPEND font_options --font "${font}")
  endforeach()
  _font_toolchain_step(prn_text ${target} PROGRAM expfont OUTPUTS "${output}"
    ARGUMENTS text "${source}" -o "${output}" --charset "${ARG_CHARSET}" ${font_options}
    COMMENT "expfont text: ${output}")
  set(${target}_PRN "${output}" PARENT_SCOPE)
endfunction()
