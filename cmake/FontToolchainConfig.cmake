# Found by find_package(FontToolchain): the installed programs as imported
# targets and the build-step functions of FontToolchain.cmake.
include("${CMAKE_CURRENT_LIST_DIR}/FontToolchainTargets.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/FontToolchain.cmake")
