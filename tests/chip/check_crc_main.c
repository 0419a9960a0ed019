/* A sealed firmware's check at start: the CRC of its image as the
 * controller's CRC unit computes it (polynomial 0x04C11DB7, start value
 * 0xFFFFFFFF, each 32-bit word from bit 31 down, no reflection, no final
 * XOR), here in software, over every word after the image's header word,
 * compared with MY_CRC from the linker script. The result goes to the host
 * through semihosting; the run ends with 0 on a match and 1 otherwise. */
#include <stdint.h>

#include "semihosting.h"

extern const uint32_t image_start[], image_end[];
extern const unsigned char MY_CRC[]; /* an absolute symbol: its address is the value */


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
    semihosting_write(line);
    semihosting_write(linked == computed ? "match\n" : "mismatch\n");
    semihosting_exit(linked == computed ? 0 : 1);
    return 0;
}
