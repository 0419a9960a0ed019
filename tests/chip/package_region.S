/* The package region of a boot package, placed by the link where the boot
 * loader writes it (--section-start=.package=<region>). */
    .section .package, "a"
    .incbin "region.bin"
