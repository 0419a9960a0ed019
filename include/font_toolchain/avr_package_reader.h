/*
 * A small reader of the flash packages Zeichenwandler makes, for the firmware
 * of the 8-bit (Tern) printers: C99, no allocation. It finds the fonts, the
 * texts and the ZK number string of a package by number, as the package's
 * pointer tables give them, and draws a string or a package text with a
 * package font into a caller's 1-bit buffer (rows of bytes, the most
 * significant bit the leftmost dot).
 *
 * Flash is read by address: on the AVR through avr-libc's program memory
 * reads, far reads (ELPM) on controllers that have more than 64 KiB of flash
 * (the ATmega128, whose fonts may lie above 64 KiB), near reads elsewhere.
 * Built for another processor (the tests), the caller supplies
 * avr_package_flash_byte().
 *
 * How the reader reads what the package leaves open:
 *   - A font's characters all advance by the font's one width (the widest of
 *     its EXP font); a glyph's trimmed rows (top count in the low, bottom
 *     count in the high nibble of its trim byte) are blank.
 *   - The underline covers the rows linestart up to, not including, lineende.
 *   - A glyph's stored bytes lie in the same 64 KiB as its font's descriptor
 *     (the descriptor holds their addresses' low 16 bits).
 *   - Dots that fall outside the buffer are not drawn.
 */
#ifndef FONT_TOOLCHAIN_AVR_PACKAGE_READER_H
#define FONT_TOOLCHAIN_AVR_PACKAGE_READER_H

#include <stddef.h>
#include <stdint.h>

#include <font_toolchain/avr_controllers.h>

#ifdef __cplusplus
extern "C" {
#endif

/* How a package lies in its region: its tables at the region's start with
 * 16-bit pointers (ATmega32, ATmega64), or the ATmega128's linked layout
 * across the 64 KiB boundary with 32-bit pointers. */
typedef enum { AVR_LAYOUT_ONE_REGION = 0, AVR_LAYOUT_TWO_HALVES = 1 } avr_package_layout;

typedef struct {
    uint32_t region; /* the package region's first address */
    uint8_t layout;  /* an avr_package_layout */
} avr_package;

#if !defined(__AVR__)
/* The flash byte at an address: supplied by the caller off the AVR. */
uint8_t avr_package_flash_byte(uint32_t address);
#endif

/* The package at a region laid out as layout; for a controller of the tool
 * chain, AVR_PACKAGE_OF(ATMEGA_64) gives its region and layout from
 * font_toolchain/avr_controllers.h (the controller's word as in
 * Zeichenwandler's flags). */
avr_package avr_package_at(uint32_t region, avr_package_layout layout);
#define AVR_PACKAGE_OF(controller) AVR_PACKAGE_OF_WORD(controller)
#define AVR_PACKAGE_OF_WORD(word) avr_package_at(AVR_PACKAGE_REGION_##word, AVR_PACKAGE_LAYOUT_##word)

/* Font number n's descriptor address; 0 when the package has no such font. */
uint32_t avr_package_font(const avr_package* package, unsigned n);
/* Text number n's address and length; 0 when the package has no such text. */
uint32_t avr_package_text(const avr_package* package, unsigned n, uint16_t* length);
/* The ZK number string's address (zero-terminated); 0 when there is none. */
uint32_t avr_package_zk(const avr_package* package);
/* Byte i of a string in flash (a text or the ZK number). */
uint8_t avr_package_byte(uint32_t address);

unsigned avr_font_height(uint32_t font);
unsigned avr_font_width(uint32_t font);

/* Draws count codes (in RAM) with a font, the pen at column x and the cell's
 * top at row y; returns the advance. */
unsigned avr_draw_codes(uint32_t font, const uint8_t* codes, size_t count, uint8_t* buffer, size_t stride,
                        unsigned columns, unsigned rows, int x, int y, int underline);
/* The same for count bytes of flash at address (a package text). */
unsigned avr_draw_flash_codes(uint32_t font, uint32_t address, size_t count, uint8_t* buffer, size_t stride,
                              unsigned columns, unsigned rows, int x, int y, int underline);

#ifdef __cplusplus
}
#endif

#endif
