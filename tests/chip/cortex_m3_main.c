/* The drawing on an emulated Cortex-M3 (QEMU's lm3s6965evb): rows through
 * semihosting to the host's console, the add-on image linked in by
 * font_image.S, and the run's end reported to the emulator. */
#include <stddef.h>
#include <stdint.h>

extern const uint8_t font_image[], font_image_end[];
int draw_all(void);

static int semihosting(int operation, const void* argument) {
    register int r0 __asm__("r0") = operation;
    register const void* r1 __asm__("r1") = argument;
    __asm__ volatile("bkpt 0xAB" : "+r"(r0) : "r"(r1) : "memory");
    return r0;
}

void emit(const char* text) { semihosting(0x04, text); } /* SYS_WRITE0 */

const uint8_t* addon_image(size_t* size) {
    *size = (size_t)(font_image_end - font_image);
    return font_image;
}

int main(void) {
    const int failed = draw_all();
    /* SYS_EXIT_EXTENDED: ADP_Stopped_ApplicationExit with the exit code. */
    static uint32_t block[2] = {0x20026, 0};
    block[1] = (uint32_t)failed;
    semihosting(0x20, block);
    return failed;
}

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
