# The image the controller checks: a header word of all ones, the linked
# program and the font add-on file, filled with zero bytes to whole words.
#   cmake -DOBJCOPY=... -DPROGRAM=<elf> -DADDON=<file.addon> -DIMAGE=<out.bin> -P make_image.cmake
string(ASCII 255 ff)
file(WRITE "${IMAGE}.header" "${ff}${ff}${ff}${ff}")
execute_process(COMMAND "${OBJCOPY}" -O binary "${PROGRAM}" "${IMAGE}.program" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${OBJCOPY} could not copy ${PROGRAM}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E cat "${IMAGE}.header" "${IMAGE}.program" "${ADDON}"
                OUTPUT_FILE "${IMAGE}.joined" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "could not join the image")
endif()
file(SIZE "${IMAGE}.joined" size)
math(EXPR words "(${size} + 3) / 4")
math(EXPR padded "${words} * 4")
execute_process(COMMAND "${OBJCOPY}" -I binary -O binary --pad-to=${padded} "${IMAGE}.joined" "${IMAGE}"
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${OBJCOPY} could not fill ${IMAGE}")
endif()
file(REMOVE "${IMAGE}.header" "${IMAGE}.program" "${IMAGE}.joined")
