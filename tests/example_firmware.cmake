# Installs the tool chain into a scratch prefix, builds a copy of
# examples/firmware with it and checks what the build steps made:
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... -P example_firmware.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
set(prefix "${WORK_DIR}/prefix")

include("${CMAKE_CURRENT_LIST_DIR}/firmware_projects.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/step_outputs.cmake")

run("${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}")
plant_host_headers("${prefix}")
build_example_firmware("${prefix}" "${WORK_DIR}")
build_readme_block("${prefix}" "${WORK_DIR}")
compile_guide_blocks("${prefix}" "${WORK_DIR}")
build_avr_project("${prefix}" "${WORK_DIR}")
check_reproducible("${prefix}" "${WORK_DIR}")
check_outputs_are_outputs("${prefix}" "${WORK_DIR}")
check_per_configuration("${prefix}" "${WORK_DIR}")

# Words the steps do not know stop the configure, named with the known ones. A case is the calls, the message
# and the files the project's folder holds beside its CMakeLists.txt (comma-separated, none when not given).
set(bad "${WORK_DIR}/bad")
foreach(case
    "glyphwerk_font(f EXP a.exp FLAGS NO_FONTS)|glyphwerk_font: unknown flag 'NO_FONTS'; known: HALT_ON_EXIT QUIET"
    "glyphwerk_font(f EXP a.exp CODING 12)|glyphwerk_font: unknown CODING '12'; known: 8 16"
    "glyphwerk_font(f EXPS a.exp)|glyphwerk_font: 'EXPS' is no keyword of glyphwerk_font; did you mean EXP?"
    "zeichenwandler_package(p OUTPUT o FONTS a.exp CONTROLER ATMEGA_64)|zeichenwandler_package: 'CONTROLER' is no keyword of zeichenwandler_package; did you mean CONTROLLER? (its keywords: OUTPUT CONTROLLER ZK FONTS TEXTS FLAGS)"
    "zeichenwandler_package(p OUTPUT o FONTS a.exp ZK 1 CONTROLLER ATMEGA_64 TEXT t.prn)|'TEXT' is no keyword of zeichenwandler_package; did you mean TEXTS?"
    "expfont_import(i SOURCE a.bdf OUTPUT a.exp OPTIONS --name A KEEP_TXT t.prn)|'KEEP_TXT' is no keyword of expfont_import; did you mean KEEP_TEXT?"
    "prn_text(t SOURCE a.txt OUTPUT a.prn CHARSET cp-852)|CHARSET 'cp-852' for 'a.txt' is no code page expfont knows; did you mean CP852 IBM852"
    "prn_text(t SOURCE a.txt OUTPUT a.prn CHARSET IBM-850)|did you mean IBM850 CP850 "
    "get_target_property(configurations FontToolchain::expfont IMPORTED_CONFIGURATIONS)\nforeach(c IN LISTS configurations)\nset_property(TARGET FontToolchain::expfont PROPERTY IMPORTED_LOCATION_\${c} ${bad}/no-expfont)\nendforeach()\nprn_text(t SOURCE a.txt OUTPUT a.prn CHARSET CP850)|prn_text(t): could not run expfont here to check CHARSET 'CP850' for 'a.txt': "
    "zeichenwandler_package(p OUTPUT o TEXTS gruss.prn)\nprn_text(t SOURCE g.txt OUTPUT gruss.prn CHARSET CP850)|zeichenwandler_package(p): TEXTS 'gruss.prn' names two files: '${bad}/gruss.prn' in the source folder and '${bad}/build/gruss.prn', which the step t makes|gruss.prn,g.txt"
    "zeichenwandler_package(p OUTPUT o FONTS a.exp FLAGS ATMEGA128)|zeichenwandler_package: unknown flag 'ATMEGA128'; known: NO_MULTIPLE_FONTS"
    "zeichenwandler_package(p OUTPUT o FONTS a.exp CONTROLLER ATMEGA_65)|zeichenwandler_package: unknown CONTROLLER 'ATMEGA_65'; known: ATMEGA_32 ATMEGA_64 ATMEGA_128"
    "zeichenwandler_package(p OUTPUT o FONTS a.exp FLAGS ATMEGA_128)|the controller goes after CONTROLLER"
    "sumseal_script(s IMAGE f.bin)|sumseal_script: SCRIPT is missing"
    "prn_text(t SOURCE a.txt OUTPUT a.prn)|prn_text: CHARSET is missing"
    "prn_text(t SOURCE a.txt OUTPUT a.prn CHARSET CP825)|prn_text(t): CHARSET 'CP825' for 'a.txt' is no code page expfont knows; did you mean CP852"
    "expfont_import(i SOURCE a.bdf OUTPUT a.exp OPTIONS --source-charset=ISO-8859-99)|expfont_import(i): --source-charset 'ISO-8859-99' for 'a.bdf' is no code page"
    "zeichenwandler_package(p OUTPUT o FONTS f1.exp f2.exp f3.exp f4.exp f5.exp f6.exp f7.exp f8.exp f9.exp f10.exp f11.exp f12.exp f13.exp f14.exp f15.exp)|zeichenwandler_package(p): 15 FONTS, a package holds at most 14 (the first one over: 'f15.exp')"
    "zeichenwandler_package(p OUTPUT o FONTS f1.exp TEXTS t1.prn t2.prn t3.prn t4.prn t5.prn t6.prn t7.prn t8.prn t9.prn t10.prn t11.prn t12.prn t13.prn t14.prn t15.prn t16.prn t17.prn t18.prn t19.prn t20.prn t21.prn t22.prn t23.prn t24.prn t25.prn t26.prn t27.prn t28.prn t29.prn t30.prn t31.prn t32.prn t33.prn t34.prn t35.prn t36.prn t37.prn t38.prn t39.prn t40.prn t41.prn t42.prn t43.prn t44.prn t45.prn t46.prn t47.prn t48.prn t49.prn t50.prn t51.prn t52.prn t53.prn t54.prn t55.prn t56.prn t57.prn t58.prn t59.prn t60.prn t61.prn t62.prn t63.prn t64.prn t65.prn t66.prn t67.prn t68.prn t69.prn t70.prn t71.prn t72.prn t73.prn t74.prn t75.prn t76.prn t77.prn t78.prn t79.prn t80.prn t81.prn t82.prn t83.prn t84.prn t85.prn t86.prn t87.prn t88.prn t89.prn t90.prn t91.prn t92.prn t93.prn t94.prn t95.prn t96.prn t97.prn t98.prn t99.prn t100.prn t101.prn t102.prn t103.prn t104.prn t105.prn t106.prn t107.prn t108.prn t109.prn t110.prn t111.prn t112.prn t113.prn t114.prn t115.prn t116.prn t117.prn t118.prn t119.prn t120.prn t121.prn t122.prn t123.prn t124.prn t125.prn t126.prn t127.prn t128.prn t129.prn t130.prn t131.prn t132.prn t133.prn t134.prn t135.prn t136.prn t137.prn t138.prn t139.prn t140.prn t141.prn t142.prn t143.prn t144.prn t145.prn t146.prn t147.prn t148.prn t149.prn t150.prn t151.prn t152.prn t153.prn t154.prn t155.prn t156.prn t157.prn t158.prn t159.prn t160.prn t161.prn t162.prn t163.prn t164.prn t165.prn t166.prn t167.prn t168.prn t169.prn t170.prn t171.prn t172.prn t173.prn t174.prn t175.prn t176.prn t177.prn t178.prn t179.prn t180.prn t181.prn t182.prn t183.prn t184.prn t185.prn t186.prn t187.prn t188.prn t189.prn t190.prn t191.prn t192.prn t193.prn t194.prn t195.prn t196.prn t197.prn t198.prn t199.prn t200.prn t201.prn t202.prn t203.prn t204.prn t205.prn t206.prn t207.prn t208.prn t209.prn t210.prn t211.prn t212.prn t213.prn t214.prn t215.prn t216.prn t217.prn t218.prn t219.prn t220.prn t221.prn t222.prn t223.prn t224.prn t225.prn t226.prn t227.prn t228.prn t229.prn t230.prn t231.prn t232.prn t233.prn t234.prn t235.prn t236.prn t237.prn t238.prn t239.prn t240.prn t241.prn t242.prn t243.prn t244.prn t245.prn t246.prn t247.prn t248.prn t249.prn t250.prn t251.prn t252.prn t253.prn t254.prn t255.prn t256.prn)|zeichenwandler_package(p): 256 TEXTS, a package holds at most 255 (the first one over: 't256.prn')"
    "glyphwerk_font(f EXP fonts/missing.exp)|glyphwerk_font(f): EXP 'fonts/missing.exp' does not exist (there is no '${bad}/fonts/missing.exp'), and no step or custom command of the project makes it (called at ${bad}/CMakeLists.txt:4)"
    "zeichenwandler_package(p OUTPUT o FONTS made.exp\n                       TEXTS gone.prn)\nadd_custom_command(OUTPUT made.exp COMMAND x)|zeichenwandler_package(p): TEXTS 'gone.prn' does not exist (there is no '${bad}/gone.prn'), and no step or custom command of the project makes it (called at ${bad}/CMakeLists.txt:4)")
  string(REPLACE "|" ";" case "${case}")
  string(REPLACE "\\n" "\n" case "${case}")
  list(GET case 0 call)
  list(GET case 1 message)
  set(files "")
  list(LENGTH case fields)
  if(fields GREATER 2)
    list(GET case 2 files)
    string(REPLACE "," ";" files "${files}")
  endif()
  file(REMOVE_RECURSE "${bad}")
  foreach(file IN LISTS files)
    file(WRITE "${bad}/${file}" "x\n")
  endforeach()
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
