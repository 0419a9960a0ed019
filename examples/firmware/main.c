/* The firmware: starts from its vector table, reads the system font's
 * descriptor and keeps the CRC its linker script defines. */
#include <stdint.h>

#include <font_toolchain/renderer_font.h>

extern const RendererFontDescrType xRendererSysFont_Musterschrift;
extern const unsigned char MY_CRC[]; /* an absolute symbol: its address is the value */

volatile uint32_t firmware_crc;
volatile uint32_t font_height;

int main(void) {
    firmware_crc = (uint32_t)(uintptr_t)MY_CRC;
    font_height = xRendererSysFont_Musterschrift.bHeightTotal;
    return 0;
}

/* Start-up: initialised data from flash, zeroed data, main, then wait. */
extern uint32_t _data_start[], _data_end[], _data_load[], _bss_start[], _bss_end[], _stack_top[];

void reset_handler(void) {
    const uint32_t* from = _data_load;
    for (uint32_t* to = _data_start; to < _data_end;) *to++ = *from++;
    for (uint32_t* to = _bss_start; to < _bss_end;) *to++ = 0;
    main();
    for (;;) {
    }
}

__attribute__((section(".vectors"), used)) static void (*const vectors[2])(void) = {
    (void (*)(void))_stack_top, reset_handler};
