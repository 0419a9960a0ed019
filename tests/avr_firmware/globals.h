/* The firmware header the tests compile Zeichenwandler's C source against. */
#include <font_toolchain/avr_package.h>
