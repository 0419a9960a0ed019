/* The flash package reader (font_toolchain/avr_package_reader.h). */
#include <font_toolchain/avr_package_reader.h>

#if defined(__AVR__)
#include <avr/pgmspace.h>
/* All flash access of the reader goes through read8, so addresses are 32-bit byte addresses
   everywhere else. */
static uint8_t read8(uint32_t address) {
#if defined(__AVR_HAVE_ELPM__)
    /* The far read takes the whole address and so reaches beyond the first 64 KiB. */
    return pgm_read_byte_far(address);
#else
    /* Without ELPM a flash address has 16 bits; the upper half is dropped. */
    return pgm_read_byte((uint16_t)address);
#endif
}
#else
/* Off the AVR the bytes come from avr_package_flash_byte, so the same reader runs on another
   machine. */
static uint8_t read8(uint32_t address) { return avr_package_flash_byte(address); }
#endif

enum {
    ZK_SLOT = 30,            /* ATmega32/64: behind the 15 font pointers */
    TEXT_TABLE = 32,         /* ATmega32/64: the text table */
    FONT_LIST_INDEX = 0,     /* ATmega128: the header's 32-bit pointers */
    TEXT_LIST_INDEX = 4,
    ZK_INDEX = 8,
    DESCRIPTOR_HEADER = 23,  /* 7 bytes and the 16-byte name */
    MAX_FONTS = 15
};

/* Low byte first. The casts come before the shifts because int has only 16 bits on the AVR. */
static uint32_t read16(uint32_t a) { return (uint32_t)read8(a) | (uint32_t)read8(a + 1) << 8; }
static uint32_t read32(uint32_t a) { return read16(a) | read16(a + 2) << 16; }

/* Only notes the place and the layout; nothing is read or checked here. */
avr_package avr_package_at(uint32_t region, avr_package_layout layout) {
    avr_package p;
    p.region = region;
    p.layout = (uint8_t)layout;
    return p;
}

static int two_halves(const avr_package* p) { return p->layout == AVR_LAYOUT_TWO_HALVES; }

uint8_t avr_package_byte(uint32_t address) { return read8(address); }

/* Walks the pointers from the start, because a zero pointer ends the list: an n behind the end
   gives 0, not whatever follows. */
uint32_t avr_package_font(const avr_package* p, unsigned n) {
    if (two_halves(p)) {
        const uint32_t list = read32(p->region + FONT_LIST_INDEX);
        for (unsigned i = 0;; ++i) {
            const uint32_t font = read32(list + 4u * i);
            if (font == 0 || i == n) return font;
        }
    }
    /* The last slot is at offset 28. A full table has no zero pointer behind it but the ZK slot at
       30, so the bound must end the walk. */
    for (unsigned i = 0; i < MAX_FONTS; ++i) {
        const uint32_t font = read16(p->region + 2u * i);
        if (font == 0 || i == n) return font;
    }
    return 0;
}

/* Gives the text's address, or 0 when the table ends before n; length is written only when the
   text is found. */
uint32_t avr_package_text(const avr_package* p, unsigned n, uint16_t* length) {
    const uint32_t table = two_halves(p) ? read32(p->region + TEXT_LIST_INDEX) : p->region + TEXT_TABLE;
    /* A pointer of 4 or 2 bytes, then a 16-bit length, which is therefore in the entry's last two
       bytes. */
    const uint32_t entry_size = two_halves(p) ? 6 : 4;
    for (unsigned i = 0;; ++i) {
        const uint32_t entry = table + entry_size * i;
        const uint32_t text = two_halves(p) ? read32(entry) : read16(entry);
        if (text == 0) return 0;
        if (i == n) {
            *length = (uint16_t)read16(entry + entry_size - 2);
            return text;
        }
    }
}

uint32_t avr_package_zk(const avr_package* p) {
    return two_halves(p) ? read32(p->region + ZK_INDEX) : read16(p->region + ZK_SLOT);
}

unsigned avr_font_height(uint32_t font) { return read8(font); }

/* Code 1 stands for 8 dots, any other code is the negated width in one byte: 0xF4 gives 256 - 244
   = 12. */
unsigned avr_font_width(uint32_t font) {
    const uint8_t code = read8(font + 3);
    return code == 1 ? 8u : (unsigned)(uint8_t)(0u - code);
}

/* Clips to the buffer and only sets dots, so text is laid over what the buffer already holds. The
   sign is tested before the casts, which would turn a negative position into a huge one. Column 10
   is byte 1, mask 0x20. */
static void set_dot(uint8_t* buffer, size_t stride, unsigned columns, unsigned rows, long x, long y) {
    if (x < 0 || y < 0 || (unsigned long)x >= columns || (unsigned long)y >= rows) return;
    buffer[(size_t)y * stride + (size_t)x / 8] |= (uint8_t)(0x80u >> (x % 8));
}

/* Draws the stored rows only; the blank rows trimmed at the top shift them down, and those at the
   bottom are simply not drawn. */
static void draw_glyph(uint32_t font, uint8_t code, uint8_t* buffer, size_t stride, unsigned columns,
                       unsigned rows, long x, long y) {
    const unsigned height = avr_font_height(font), width = avr_font_width(font), bytes = (width + 7) / 8;
    /* Three bytes per code: the trim byte, then the 16-bit address of the rows. Code 0x41 has its
       entry at 23 + 195 = 218. */
    const uint32_t entry = font + DESCRIPTOR_HEADER + 3u * code;
    const uint8_t trim = read8(entry);
    /* With height 24, trim 0x35 means 5 blank rows above and 3 below, so 16 rows are stored. */
    const unsigned top = trim & 15, bottom = trim >> 4;
    /* A glyph without rows ends here, which also keeps the unsigned row count below from wrapping. */
    if (top + bottom >= height) return;
    /* The stored bytes lie in the descriptor's 64 KiB. */
    const uint32_t stored = (font & 0xFFFF0000u) | read16(entry + 1);
    for (unsigned r = 0; r < height - top - bottom; ++r)
        for (unsigned c = 0; c < width; ++c)
            if (read8(stored + r * bytes + c / 8) >> (7 - c % 8) & 1) set_dot(buffer, stride, columns, rows, x + c, y + top + r);
}

/* Draws count codes, from RAM (codes) or else from flash at address, each a
 * font width apart; with underline the underline rows below them. */
static unsigned draw_string(uint32_t font, const uint8_t* codes, uint32_t address, size_t count, uint8_t* buffer,
                            size_t stride, unsigned columns, unsigned rows, int x, int y, int underline) {
    const unsigned width = avr_font_width(font);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t code = codes != NULL ? codes[i] : read8(address + i);
        draw_glyph(font, code, buffer, stride, columns, rows, x + (long)(i * width), y);
    }
    const long end = x + (long)(count * width);
    if (underline) {
        /* The end row is exclusive, and the line runs under the full advance, blanks included. */
        for (unsigned r = read8(font + 1); r < read8(font + 2); ++r)
            for (long c = x; c < end; ++c) set_dot(buffer, stride, columns, rows, c, y + (long)r);
    }
    /* The advance is not clipped, so a caller can place the next string at x plus this value. */
    return (unsigned)(count * width);
}

/* codes must not be NULL, even though it comes from RAM: NULL is what makes draw_string read
   flash. */
unsigned avr_draw_codes(uint32_t font, const uint8_t* codes, size_t count, uint8_t* buffer, size_t stride,
                        unsigned columns, unsigned rows, int x, int y, int underline) {
    return draw_string(font, codes, 0, count, buffer, stride, columns, rows, x, y, underline);
}

unsigned avr_draw_flash_codes(uint32_t font, uint32_t address, size_t count, uint8_t* buffer, size_t stride,
                              unsigned columns, unsigned rows, int x, int y, int underline) {
    return draw_string(font, NULL, address, count, buffer, stride, columns, rows, x, y, underline);
}
