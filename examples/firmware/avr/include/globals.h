/* The firmware's globals as the package source needs them: the package types. */
#include <font_toolchain/avr_package.h>
