/* The firmware: draws the package's first text with its first font into a
 * line buffer, reading the package where the boot loader flashed it. */
#include <stdint.h>

#include <font_toolchain/avr_package_reader.h>

enum { STRIDE = 16, ROWS = 24 };
static uint8_t line[STRIDE * ROWS]; /* 128 x 24 dots */
volatile unsigned text_width;

int main(void) {
    const avr_package package = AVR_PACKAGE_OF(ATMEGA_64);
    const uint32_t font = avr_package_font(&package, 0);
    uint16_t length = 0;
    const uint32_t text = avr_package_text(&package, 0, &length);
    if (font != 0 && text != 0)
        text_width = avr_draw_flash_codes(font, text, length, line, STRIDE, STRIDE * 8, ROWS, 0, 0, 0);
    for (;;) {
    }
}
