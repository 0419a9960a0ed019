/* The renderer font image (an add-on file's payload) as the firmware holds it in flash. */
    .section .rodata.font_image, "a"
    .balign 4
    .global font_image
font_image:
    .incbin "image.bin"
    .global font_image_end
font_image_end:
