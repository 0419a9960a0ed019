/*
 * A small reader of the renderer fonts Glyphwerk makes, for the firmware of
 * the 32-bit (Vela) printers: C99, no allocation, nothing from a library but
 * <stdint.h> and <stddef.h>. It reads a font either from the arrays a linked
 * <font>.font defines or from a renderer font image in memory (the payload of
 * an add-on file), finds a character's index through the scope cascade,
 * measures strings and draws them into a caller's 1-bit buffer: rows of bytes,
 * the most significant bit the leftmost dot, a set bit a black dot.
 *
 * How the reader reads what the image leaves open:
 *   - A code the font lacks is drawn as the substitute character the
 *     descriptor names (sCharIdxSubstitute).
 *   - A character's advance is its width byte in a proportional font (bWidth
 *     0), else the descriptor's bWidth.
 *   - Control characters (flag RENDERER_CHARPROPERTIESFLAG_CTRLCHAR) are
 *     drawn and advance like any other character: the image holds them only
 *     when the font has pictures for them.
 *   - The underline covers the rows bUnderliningStart up to, not including,
 *     bUnderliningEnded of the cell, across the string's whole advance.
 *   - A code inside a block's range that has no character (no dot bytes: the
 *     next character's dots start where its would) draws nothing; its advance
 *     is its width (0) in a proportional font and bWidth in a monospaced one.
 *   - Dots that fall outside the buffer are not drawn.
 */
#ifndef FONT_TOOLCHAIN_RENDERER_READER_H
#define FONT_TOOLCHAIN_RENDERER_READER_H

#include <stddef.h>
#include <stdint.h>

#include "renderer_font.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The parts of one renderer font. */
typedef struct {
    const RendererFontDescrType* descr;
    const RendererCharMarginsType* margins;  /* one per character */
    const uint8_t* scope;                    /* the scope cascade */
    const uint8_t* char_descr;               /* 4 or 5 bytes per character */
    const uint8_t* dot_data;
} renderer_font_view;

/* The font of a linked <font>.font: its five arrays as Glyphwerk names them
 * (xRendererSysFont_<font>, ..._PotpourriMargins, ..._FontScopeDescriptor,
 * ..._PotpourriCharDescr, bRendererSysFont_<font>_font_grafik). */
renderer_font_view renderer_font_from_arrays(const RendererFontDescrType* descr,
                                             const RendererCharMarginsType* margins, const void* scope,
                                             const void* char_descr, const uint8_t* dot_data);

/* The font of a linked <font>.font by the font's name, its arrays declared
 * (the build step's <font>_font.h declares them): RENDERER_FONT_OF(Schrift). */
#define RENDERER_FONT_OF(font)                                                                            \
    renderer_font_from_arrays(&xRendererSysFont_##font, xRendererSysFont_##font##_PotpourriMargins,     \
                              &xRendererSysFont_##font##_FontScopeDescriptor,                            \
                              xRendererSysFont_##font##_PotpourriCharDescr, bRendererSysFont_##font##_font_grafik)

/* The font of a renderer font image of size bytes (an add-on file's payload,
 * 4-byte aligned); 0 when the image is too short for what its descriptor
 * says, 1 otherwise. */
int renderer_font_from_image(renderer_font_view* font, const uint8_t* image, size_t size);

/* The character index of a code (one byte, or page * 256 + code in a 16-bit
 * font); -1 when the font lacks it. */
long renderer_char_index(const renderer_font_view* font, uint16_t code);

/* The advance of a code (of the substitute when the font lacks it). */
unsigned renderer_char_advance(const renderer_font_view* font, uint16_t code);

/* The advance of count codes. */
unsigned renderer_text_width(const renderer_font_view* font, const uint16_t* codes, size_t count);

/* Draws count codes with the pen starting at column x, the cell's top row at
 * row y, into buffer (rows of stride bytes, columns and rows as given); with
 * underline the underline rows too. Returns the advance. */
unsigned renderer_draw_text(const renderer_font_view* font, const uint16_t* codes, size_t count, uint8_t* buffer,
                            size_t stride, unsigned columns, unsigned rows, int x, int y, int underline);

#ifdef __cplusplus
}
#endif

#endif
