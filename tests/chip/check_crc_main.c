/* A sealed firmware's check at start: the CRC of its image as the
 * controller's CRC unit computes it (polynomial 0x04C11DB7, start value
 * 0xFFFFFFFF, each 32-bit word from bit 31 down, no reflection, no final
 * XOR), here in software, over every word after the image's header word,
 * compared with MY_CRC from the linker script. The result goes to the host
 * through semihosting; the run ends with 0 on a match and 1 otherwise. */
#include <stdint.h>

extern const uint32_t image_start[], image_end[];
extern const unsigned char MY_CRC[]; /* an absolute symbol: its address is the value */

static int semihosting(int operation, const void* argument) {
    register int r0 __asm__("r0") = operation;
    register const void* r1 __asm__("r1") = argument;
    __asm__ volatile("bkpt 0xAB" : "+r"(r0) : "r"(r1) : "memory");
    return r0;
}

static void emit(const char* text) { semihosting(0x04, text); }

static void put_hex(char* at, uint32_t value) {
    for (int i = 7; i >= 0; --i, value >>= 4) at[i] = "0123456789ABCDEF"[value & 15];
}

static uint32_t crc_unit(const uint32_t* words, const uint32_t* end) {
    uint32_t crc = 0xFFFFFFFFu;
    for (; words < end; ++words) {
        crc ^= *words;
        for (int bit = 0; bit < 32; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

int main(void) {
    const uint32_t linked = (uint32_t)(uintptr_t)MY_CRC;
    const uint32_t computed = crc_unit(image_start + 1, image_end);
    static char line[] = "MY_CRC=0x........ computed=0x........ ";
    put_hex(line + 9, linked);
    put_hex(line + 29, computed);
    emit(line);
    emit(linked == computed ? "match\n" : "mismatch\n");
    static uint32_t block[2] = {0x20026, 0};
    block[1] = linked == computed ? 0 : 1;
    semihosting(0x20, block); /* SYS_EXIT_EXTENDED */
    return 0;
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
