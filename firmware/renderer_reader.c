/* The renderer font reader (font_toolchain/renderer_reader.h). */
#include <font_toolchain/renderer_reader.h>

#include <stddef.h>

/* The descriptor's fields by the reference header's struct: an image is read byte by byte (it may lie at any
 * alignment), at the offsets the struct gives them. */
enum {
    DESCRIPTOR_SIZE = sizeof(RendererFontDescrType),
    CHAR_IDX_MAX = offsetof(RendererFontDescrType, sCharIdxMax),
    IDX_SCOPE = offsetof(RendererFontDescrType, wIdxPotpourriScope),
    IDX_CHAR_DESCR = offsetof(RendererFontDescrType, wIdxPotpourriCharDescr),
    IDX_DOT_DATA = offsetof(RendererFontDescrType, wIdxPotpourriDotData)
};

static uint32_t le32(const uint8_t* p) {
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

renderer_font_view renderer_font_from_arrays(const RendererFontDescrType* descr,
                                             const RendererCharMarginsType* margins, const void* scope,
                                             const void* char_descr, const uint8_t* dot_data) {
    renderer_font_view font;
    font.descr = descr;
    font.margins = margins;
    font.scope = (const uint8_t*)scope;
    font.char_descr = (const uint8_t*)char_descr;
    font.dot_data = dot_data;
    return font;
}

int renderer_font_from_image(renderer_font_view* font, const uint8_t* image, size_t size) {
    if (size < DESCRIPTOR_SIZE) return 0;
    const uint32_t characters = (uint32_t)(image[CHAR_IDX_MAX] | image[CHAR_IDX_MAX + 1] << 8) + 1u;
    const uint32_t scope = le32(image + IDX_SCOPE), char_descr = le32(image + IDX_CHAR_DESCR),
                   dot_data = le32(image + IDX_DOT_DATA);
    if (scope < sizeof(RendererCharMarginsType) * characters || char_descr < scope || dot_data < char_descr || dot_data > size - DESCRIPTOR_SIZE)
        return 0;
    font->descr = (const RendererFontDescrType*)(const void*)image;
    font->margins = (const RendererCharMarginsType*)(const void*)(image + DESCRIPTOR_SIZE);
    font->scope = image + DESCRIPTOR_SIZE + scope;
    font->char_descr = image + DESCRIPTOR_SIZE + char_descr;
    font->dot_data = image + DESCRIPTOR_SIZE + dot_data;
    return 1;
}

long renderer_char_index(const renderer_font_view* font, uint16_t code) {
    const uint8_t* s = font->scope;
    const uint8_t* entry;
    long index = 0;
    if (s[2] == 1) {  /* one code byte: one scope entry */
        if (code > 0xFF) return -1;
        entry = s + 3;
        return code >= entry[0] && code <= entry[1] ? (long)(code - entry[0]) : -1;
    }
    /* Two code bytes: the first and last page, the gap count and, when there
     * are gaps, a bit field of the pages present; one entry per page present. */
    const unsigned first = s[3], last = s[4], gaps = s[5], page = code >> 8, low = code & 0xFF;
    const unsigned field = gaps != 0 ? (last + 7) / 8 : 0;
    if (page < first || page > last) return -1;
    entry = s + 6 + field;
    for (unsigned p = first; p <= last; ++p) {
        const int present = gaps == 0 || p == first || p == last || (s[6 + p / 8] >> (p % 8) & 1);
        if (!present) {
            if (p == page) return -1;
            continue;
        }
        if (p == page) return low >= entry[0] && low <= entry[1] ? index + (long)(low - entry[0]) : -1;
        index += (long)entry[1] - (long)entry[0] + 1;
        entry += 3;
    }
    return -1;
}

static unsigned descr_bytes(const renderer_font_view* font) {
    return font->descr->bWidth == 0 ? RENDERERFONTCHARDESCR_NUMENUMS_PROPORTIONAL : RENDERERFONTCHARDESCR_NUMENUMS_MONOSPACE;
}

/* The index drawn for a code: its own, or the substitute's. */
static unsigned drawn_index(const renderer_font_view* font, uint16_t code) {
    const long index = renderer_char_index(font, code);
    return index >= 0 ? (unsigned)index : font->descr->sCharIdxSubstitute;
}

static unsigned advance_of(const renderer_font_view* font, unsigned index) {
    if (font->descr->bWidth != 0) return font->descr->bWidth;
    return font->char_descr[index * RENDERERFONTCHARDESCR_NUMENUMS_PROPORTIONAL + RENDERERFONTCHARDESCRENUM_WIDTH];
}

unsigned renderer_char_advance(const renderer_font_view* font, uint16_t code) {
    return advance_of(font, drawn_index(font, code));
}

unsigned renderer_text_width(const renderer_font_view* font, const uint16_t* codes, size_t count) {
    unsigned width = 0;
    for (size_t i = 0; i < count; ++i) width += renderer_char_advance(font, codes[i]);
    return width;
}

static void set_dot(uint8_t* buffer, size_t stride, unsigned columns, unsigned rows, long x, long y) {
    if (x < 0 || y < 0 || (unsigned long)x >= columns || (unsigned long)y >= rows) return;
    buffer[(size_t)y * stride + (size_t)x / 8] |= (uint8_t)(0x80u >> (x % 8));
}

/* One character's trimmed dots, a bit stream row by row, at its margins. */
static void draw_char(const renderer_font_view* font, unsigned index, uint8_t* buffer, size_t stride,
                      unsigned columns, unsigned rows, long x, long y) {
    const RendererCharMarginsType* m = &font->margins[index];
    const unsigned height = font->descr->bHeightTotal;
    const unsigned width = advance_of(font, index);
    if (m->bT >= height || (unsigned)m->bL + m->bR >= width) return;  /* blank, or no dots within the width */
    const unsigned net_rows = height - m->bT - m->bB, net_columns = width - m->bL - m->bR;
    const uint8_t* d = font->char_descr + (size_t)index * descr_bytes(font);
    const uint32_t offset = (uint32_t)d[0] | (uint32_t)d[1] << 8 | (uint32_t)d[2] << 16;
    if (index < font->descr->sCharIdxMax) {
        /* A code without a character inside the range has no dot bytes: the
         * next character starts where it does (in a monospaced font its
         * margins alone cannot tell). */
        const uint8_t* next = d + descr_bytes(font);
        if (((uint32_t)next[0] | (uint32_t)next[1] << 8 | (uint32_t)next[2] << 16) == offset) return;
    }
    const uint8_t* bits = font->dot_data + offset;
    uint32_t bit = 0;
    for (unsigned r = 0; r < net_rows; ++r) {
        for (unsigned c = 0; c < net_columns; ++c, ++bit) {
            if (bits[bit / 8] >> (7 - bit % 8) & 1) set_dot(buffer, stride, columns, rows, x + m->bL + c, y + m->bT + r);
        }
    }
}

unsigned renderer_draw_text(const renderer_font_view* font, const uint16_t* codes, size_t count, uint8_t* buffer,
                            size_t stride, unsigned columns, unsigned rows, int x, int y, int underline) {
    long pen = x;
    for (size_t i = 0; i < count; ++i) {
        const unsigned index = drawn_index(font, codes[i]);
        draw_char(font, index, buffer, stride, columns, rows, pen, y);
        pen += advance_of(font, index);
    }
    if (underline) {
        for (unsigned r = font->descr->bUnderliningStart; r < font->descr->bUnderliningEnded; ++r)
            for (long c = x; c < pen; ++c) set_dot(buffer, stride, columns, rows, c, (long)y + r);
    }
    return (unsigned)(pen - x);
}
