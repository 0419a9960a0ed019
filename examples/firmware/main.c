/* The firmware: reports the CRC its linker script defines. */
#include <stdint.h>
#include <stdio.h>

extern const unsigned char MY_CRC[]; /* an absolute symbol: its address is the value */

int main(void) {
    printf("MY_CRC=0x%08lX\n", (unsigned long)(uintptr_t)MY_CRC);
    return 0;
}
