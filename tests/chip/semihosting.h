/* The test firmware's line to the host under QEMU: ARM semihosting. */
#ifndef TEST_FIRMWARE_SEMIHOSTING_H
#define TEST_FIRMWARE_SEMIHOSTING_H

#include <stdint.h>

static inline int semihosting(int operation, const void* argument) {
    register int r0 __asm__("r0") = operation;
    register const void* r1 __asm__("r1") = argument;
    __asm__ volatile("bkpt 0xAB" : "+r"(r0) : "r"(r1) : "memory");
    return r0;
}

/* SYS_WRITE0: a zero-terminated text to the host's console. */
static inline void semihosting_write(const char* text) { semihosting(0x04, text); }

/* SYS_EXIT_EXTENDED: ends the emulator with an exit code. */
static inline void semihosting_exit(int code) {
    static uint32_t block[2];
    block[0] = 0x20026; /* ADP_Stopped_ApplicationExit */
    block[1] = (uint32_t)code;
    semihosting(0x20, block);
}

#endif
