/* The drawing on an emulated Cortex-M3 (QEMU's lm3s6965evb): rows through
 * semihosting to the host's console, the add-on image linked in by
 * font_image.S, and the run's end reported to the emulator. */
#include <stddef.h>
#include <stdint.h>

#include "semihosting.h"

extern const uint8_t font_image[], font_image_end[];
int draw_all(void);

void emit(const char* text) { semihosting_write(text); }

const uint8_t* addon_image(size_t* size) {
    *size = (size_t)(font_image_end - font_image);
    return font_image;
}

int main(void) {
    semihosting_exit(draw_all());
    return 0;
}
