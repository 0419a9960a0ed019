# Makes the Debian package with CPack, lets lintian check it, unpacks it into
# a scratch root as dpkg would install it, runs the sample conversions with
# the unpacked programs (the same bytes as the build's programs give), builds
# the example firmware, the README's CMake block and an AVR project against the
# unpacked CMake package (its usr/include holding headers that fail to compile,
# as the build machine's would for a cross compiler), and lets apt check that
# the package installs with its dependencies:
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... -P debian_package.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/package" "${WORK_DIR}/root")

include("${CMAKE_CURRENT_LIST_DIR}/firmware_projects.cmake")

run(cpack -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK_DIR}/package")
file(GLOB deb "${WORK_DIR}/package/font-toolchain_*.deb")
if(NOT deb)
  message(FATAL_ERROR "cpack made no font-toolchain .deb")
endif()
run(dpkg-deb -f "${deb}" Package Version Depends)
if(NOT output MATCHES "Package: font-toolchain\nVersion: 1.0\n" OR NOT output MATCHES "libpng16-16")
  message(FATAL_ERROR "the package's control fields:\n${output}")
endif()
# Debian's package checker finds no error and no warning, and in a hardened build (not the sanitizers')
# none of its hardening notes.
execute_process(COMMAND lintian --fail-on warning --pedantic -I "${deb}" RESULT_VARIABLE result OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT result EQUAL 0 OR out MATCHES "(^|\n)[EW]: " OR (HARDENED AND out MATCHES "hardening-"))
  message(FATAL_ERROR "lintian finds errors, warnings or hardening notes in the package (${result}):\n${out}\n${err}")
endif()
run(dpkg-deb -x "${deb}" "${WORK_DIR}/root")
set(usr "${WORK_DIR}/root/usr")
foreach(file bin/Glyphwerk bin/Zeichenwandler bin/sumseal bin/glyphview bin/expfont share/man/man1/Glyphwerk.1.gz
             share/man/man1/expfont.1.gz share/font-toolchain/include/font_toolchain/renderer_font.h
             share/font-toolchain/firmware/renderer_reader.c lib/cmake/FontToolchain/FontToolchainConfig.cmake
             share/doc/font-toolchain/copyright share/doc/font-toolchain/changelog.gz)
  if(NOT EXISTS "${usr}/${file}")
    message(FATAL_ERROR "the package has no /usr/${file}")
  endif()
endforeach()

# The sample conversions, with the packaged and with the built programs.
foreach(side packaged built)
  set(dir "${WORK_DIR}/${side}")
  file(MAKE_DIRECTORY "${dir}/fonts")
  foreach(sample Musterschrift.exp Begruessung.prn firmware.bin)
    configure_file("${SOURCE_DIR}/samples/${sample}" "${dir}/${sample}" COPYONLY)
  endforeach()
  if(side STREQUAL packaged)
    set(bin "${usr}/bin")
    set(programs Glyphwerk Zeichenwandler sumseal glyphview expfont)
    foreach(program ${programs})
      set(${program} "${bin}/${program}")
    endforeach()
  else()
    set(Glyphwerk "${BUILD_DIR}/glyphwerk/Glyphwerk")
    set(Zeichenwandler "${BUILD_DIR}/zeichenwandler/Zeichenwandler")
    set(sumseal "${BUILD_DIR}/sumseal/sumseal")
    set(glyphview "${BUILD_DIR}/glyphview/glyphview")
    set(expfont "${BUILD_DIR}/expfont/expfont")
  endif()
  set(env "${CMAKE_COMMAND}" -E env SOURCE_DATE_EPOCH=1700000000 TZ=UTC)
  execute_process(COMMAND ${env} "${Glyphwerk}" -I Musterschrift.exp -O fonts WORKING_DIRECTORY "${dir}"
                  RESULT_VARIABLE r1 OUTPUT_QUIET)
  execute_process(COMMAND ${env} "${Zeichenwandler}" -I Musterschrift.exp Begruessung.prn -O paket -G 4711 -F EN_C
                  WORKING_DIRECTORY "${dir}" RESULT_VARIABLE r2 OUTPUT_QUIET)
  execute_process(COMMAND "${sumseal}" -input firmware.bin -output crc.ld WORKING_DIRECTORY "${dir}"
                  RESULT_VARIABLE r3 OUTPUT_QUIET)
  execute_process(COMMAND "${glyphview}" fonts/Musterschrift.addon -o font.png WORKING_DIRECTORY "${dir}"
                  RESULT_VARIABLE r4 OUTPUT_QUIET)
  execute_process(COMMAND "${expfont}" import /usr/share/fonts/X11/misc/6x13-ISO8859-1.pcf.gz -o Fixed.exp
                  WORKING_DIRECTORY "${dir}" RESULT_VARIABLE r5 OUTPUT_QUIET)
  if(NOT "${r1}${r2}${r3}${r4}${r5}" STREQUAL "00000")
    message(FATAL_ERROR "a ${side} program failed: ${r1} ${r2} ${r3} ${r4} ${r5}")
  endif()
endforeach()
foreach(file fonts/Musterschrift.font fonts/Musterschrift.addon paket.c paket.bpk crc.ld font.png Fixed.exp)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK_DIR}/packaged/${file}" "${WORK_DIR}/built/${file}"
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "the packaged programs' ${file} differs from the built programs'")
  endif()
endforeach()
run(man -l "${usr}/share/man/man1/Glyphwerk.1.gz")
if(NOT output MATCHES "Glyphwerk")
  message(FATAL_ERROR "the packaged manual page does not render")
endif()

# The firmware projects, cross-compiled, find the unpacked package and nothing else of its root.
plant_host_headers("${usr}")
build_example_firmware("${usr}" "${WORK_DIR}")
build_readme_block("${usr}" "${WORK_DIR}")
compile_guide_blocks("${usr}" "${WORK_DIR}")
build_avr_project("${usr}" "${WORK_DIR}")
check_reproducible("${usr}" "${WORK_DIR}")
file(READ "${WORK_DIR}/example/CMakeCache.txt" cache)
if(NOT cache MATCHES "FontToolchain_DIR:PATH=${usr}/lib/cmake/FontToolchain")
  message(FATAL_ERROR "the example did not find the package in the unpacked root")
endif()

# apt resolves the package's dependencies (a simulation: nothing is installed), also where the package is
# installed already.
find_program(APT_GET apt-get)
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(APT_GET AND uid STREQUAL "0")
  run("${APT_GET}" install -s -y --reinstall "${deb}")
  if(NOT output MATCHES "Inst font-toolchain ")
    message(FATAL_ERROR "apt would not install the package:\n${output}")
  endif()
  message(STATUS "apt installs ${deb}")
else()
  message(STATUS "apt's check left out: needs root and apt-get")
endif()
