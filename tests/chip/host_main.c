/* The drawing on the build machine: rows to standard output, the renderer
 * font image (an add-on file's payload) read from the file named first. */
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

void emit(const char* text) { fputs(text, stdout); }

static uint32_t image_words[1 << 18];  /* 1 MiB, 4-byte aligned */
static size_t image_size;

const uint8_t* addon_image(size_t* size) {
    *size = image_size;
    return (const uint8_t*)image_words;
}

int draw_all(void);

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    FILE* f = fopen(argv[1], "rb");
    if (f == NULL) return 2;
    image_size = fread(image_words, 1, sizeof image_words, f);
    fclose(f);
    return draw_all();
}
