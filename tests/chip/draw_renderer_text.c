/* Draws the test text with a renderer font twice, from the arrays of its
 * linked .font and from its add-on image, each plainly and underlined, and
 * hands every row to emit() as '#' and '.' characters:
 *   "<source> <underline> width <advance>" and then the cell's rows.
 * Built with -DFONT=<name> (the font's base name), -DTEXT_CODES=<codes> and
 * -DFONT_SOURCE=\"<name>.font\"; the caller supplies emit() and the image. */
#include <font_toolchain/renderer_reader.h>

#include "decimal.h"

#include FONT_SOURCE

void emit(const char* text);
const uint8_t* addon_image(size_t* size);

static const uint16_t TEXT[] = {TEXT_CODES};
/* Room for a whole font's repertoire in one line: 1600 dots of 64 rows. */
enum { STRIDE = 200, ROWS = 64 };
static uint8_t buffer[STRIDE * ROWS];
static char line[8 * STRIDE + 2];

static void show(const renderer_font_view* font, const char* source, int underline) {
    for (unsigned i = 0; i < sizeof buffer; ++i) buffer[i] = 0;
    const size_t count = sizeof TEXT / sizeof TEXT[0];
    const unsigned width = renderer_draw_text(font, TEXT, count, buffer, STRIDE, 8 * STRIDE, ROWS, 0, 0, underline);
    unsigned at = 0;
    for (const char* s = source; *s != '\0'; ++s) line[at++] = *s;
    for (const char* s = underline ? " underlined width " : " plain width "; *s != '\0'; ++s) line[at++] = *s;
    decimal_text(line + at, width);
    emit(line);
    emit("\n");
    if (renderer_text_width(font, TEXT, count) != width) emit("renderer_text_width differs\n");
    for (unsigned r = 0; r < font->descr->bHeightTotal && r < ROWS; ++r) {
        unsigned c = 0;
        for (; c < width && c < 8 * STRIDE; ++c) line[c] = (buffer[r * STRIDE + c / 8] >> (7 - c % 8) & 1) ? '#' : '.';
        line[c++] = '\n';
        line[c] = '\0';
        emit(line);
    }
}

/* The reference header's macro, as the firmware names a linked font (FONT expanded first). */
#define LINKED_FONT(font) RENDERER_FONT_OF(font)

int draw_all(void) {
    const renderer_font_view linked = LINKED_FONT(FONT);
    show(&linked, "arrays", 0);
    show(&linked, "arrays", 1);
    size_t size = 0;
    const uint8_t* image = addon_image(&size);
    renderer_font_view loaded;
    if (!renderer_font_from_image(&loaded, image, size)) {
        emit("the add-on image is refused\n");
        return 1;
    }
    show(&loaded, "image", 0);
    show(&loaded, "image", 1);
    return 0;
}
