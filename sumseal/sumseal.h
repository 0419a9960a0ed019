// sumseal: stamps the CRC of a Cortex-M3 firmware image into a linker script.
#pragma once

// The whole program; returns the exit code (0 or 1).
int sumseal_main(int argc, char** argv);
