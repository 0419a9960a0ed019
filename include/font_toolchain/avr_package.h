/*
 * What a firmware of the 8-bit (Tern) printers declares for the C source of a
 * Zeichenwandler package (<name>.c), written from the package format.
 *
 * The generated source includes the firmware's headers <version.h>,
 * <globals.h>, <hardware.h>, <params.h>, <spi.h>, <sci.h>, <escapes.h>,
 * <zeile.h> and <prn_int.h>; one of them must declare fnt_typ and makro_typ
 * as below (including this file does).
 *
 * Sections, and where the boot package puts their data (ATmega32 / ATmega64;
 * the region starts at AVR_PACKAGE_REGION_<controller> of
 * font_toolchain/avr_controllers.h, 0x4000 / 0x6000):
 *   .FNT_PTR      region start: 15 pointers to the fonts, the last 0
 *   .FNT_ZK_NR    region start + 30: pointer to the ZK number string (or 0)
 *   .TEXT_PTR     region start + 32: one makro_typ per text and a {0, 0}
 *   .FNT_DESCR    behind the text table: one fnt_typ (791 bytes) per font
 *   .FNT_GRAPHIK  behind the descriptors: the ZK string, the glyph bitmaps and the texts
 * A build that links these sections there (and compiles with
 * -fno-toplevel-reorder, so that avr-gcc keeps the arrays in source order)
 * gives the boot package's region byte for byte when the package has no
 * texts; the source places texts before the ZK string and ends each with a
 * zero, the image does not.
 *
 * ATmega128 packages are laid out across the 64 KiB boundary with 32-bit
 * pointers: their C source cannot be placed like the image (Zeichenwandler
 * warns when a font lies at or above 0x10000).
 */
#ifndef FONT_TOOLCHAIN_AVR_PACKAGE_H
#define FONT_TOOLCHAIN_AVR_PACKAGE_H

#include <stdint.h>

/* One character: blank rows trimmed (top in the low, bottom in the high
 * nibble) and the address of its first stored glyph byte. */
typedef struct {
    uint8_t trim;
    uint8_t *graphik;
} fnt_chr_typ;

/* A font descriptor: 7 + 16 + 256 x 3 = 791 bytes on the AVR. */
typedef struct {
    uint8_t hoehe;          /* glyph rows */
    uint8_t linestart;      /* first underline row */
    uint8_t lineende;       /* end of the underline (exclusive) */
    uint8_t fontbreite;     /* 1 for 8 pixels, else the width negated */
    uint8_t first_chr;
    uint8_t last_chr;
    uint8_t repl_chr;
    char name[16];          /* at most 15 characters and a zero */
    fnt_chr_typ chr[256];
} fnt_typ;

/* A canned text: its address and its length. */
typedef struct {
    uint8_t *text;
    uint16_t length;
} makro_typ;

#endif
