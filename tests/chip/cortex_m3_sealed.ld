/* A sealed Cortex-M3 firmware: the start-up and the check at the start of
 * flash, then the image the CRC covers (a header word of all ones, then the
 * application's data), then RAM. MY_CRC comes from a further linker script:
 * sumseal's, or a placeholder in the first link. */
MEMORY {
  FLASH (rx) : ORIGIN = 0x00000000, LENGTH = 256K
  RAM (rwx)  : ORIGIN = 0x20000000, LENGTH = 64K
}
ENTRY(reset_handler)
SECTIONS {
  .text : {
    KEEP(*(.vectors))
    *(.text .text.*)
    *(.rodata .rodata.*)
    . = ALIGN(4);
  } > FLASH
  .image : {
    image_start = .;
    LONG(0xFFFFFFFF)
    KEEP(*(.application .application.*))
    . = ALIGN(4);
    image_end = .;
  } > FLASH
  .data : {
    _data_start = .;
    *(.data .data.*)
    . = ALIGN(4);
    _data_end = .;
  } > RAM AT > FLASH
  _data_load = LOADADDR(.data);
  .bss (NOLOAD) : {
    _bss_start = .;
    *(.bss .bss.* COMMON)
    . = ALIGN(4);
    _bss_end = .;
  } > RAM
  _stack_top = ORIGIN(RAM) + LENGTH(RAM);
}
