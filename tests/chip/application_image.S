/* The application's data in the sealed image: a font's add-on image. */
    .section .application, "a"
    .balign 4
    .incbin "image.bin"
