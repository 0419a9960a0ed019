/* Start-up of the Cortex-M3 firmware: the vector table's stack and reset
 * entries, initialised data from flash, zeroed data, then main(). */
#include <stdint.h>

int main(void);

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
