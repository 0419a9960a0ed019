/* The firmware: reads the system font's descriptor, draws its greeting with
 * the font and keeps the CRC its linker script defines (start-up: startup.c). */
#include <stdint.h>
#include <string.h>

#include <font_toolchain/renderer_reader.h>

#include "Musterschrift_font.h" /* the font's arrays, declared by the build step beside Musterschrift.font */

extern const unsigned char MY_CRC[]; /* an absolute symbol: its address is the value */

volatile uint32_t firmware_crc;
volatile uint32_t font_height;
volatile uint32_t greeting_width;
static uint8_t display[8 * 16];  /* 64 x 16 dots */

int main(void) {
    firmware_crc = (uint32_t)(uintptr_t)MY_CRC;
    font_height = xRendererSysFont_Musterschrift.bHeightTotal;
    const renderer_font_view font = RENDERER_FONT_OF(Musterschrift);
    static const uint16_t greeting[] = {'H', 'A', 'L', 'L', 'O'};
    memset(display, 0, sizeof display); /* newlib's, linked through nano.specs */
    greeting_width = renderer_draw_text(&font, greeting, 5, display, 8, 64, 16, 0, 0, 0);
    return 0;
}
