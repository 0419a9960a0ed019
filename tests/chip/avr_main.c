/* A firmware of the 8-bit printers under simavr: reads the package the boot
 * loader placed at its region (package_region.S) through the package reader
 * and prints, through the UART, every font drawing the test codes (with
 * -DALL_CODES=1 every code, eight to a line), every text drawn with font 0
 * and the ZK number:
 *   "font <n> width <advance>", "text <n> width <advance>" and their rows as
 *   '#' and '.', then "zk <string>" and "end".
 * Built with -DCONTROLLER=<the controller's word, ATMEGA_64> and -DTEXT_CODES=<codes>. */
#include <avr/interrupt.h>
#include <avr/io.h>
#include <avr/sleep.h>

#include <font_toolchain/avr_package_reader.h>

#include "decimal.h"

#if defined(UDR0)
#define UART_DATA UDR0
#define UART_STATUS UCSR0A
#define UART_READY UDRE0
#define UART_CONTROL UCSR0B
#define UART_ENABLE TXEN0
#else
#define UART_DATA UDR
#define UART_STATUS UCSRA
#define UART_READY UDRE
#define UART_CONTROL UCSRB
#define UART_ENABLE TXEN
#endif

static void put(char c) {
    while (!(UART_STATUS & (1 << UART_READY))) {
    }
    UART_DATA = (uint8_t)c;
}

static void put_text(const char* s) {
    while (*s) put(*s++);
}

static void put_number(unsigned value) {
    char digits[12];
    decimal_text(digits, value);
    put_text(digits);
}

enum { STRIDE = 16, ROWS = 40 };
static uint8_t buffer[STRIDE * ROWS];
static const uint8_t TEXT[] = {TEXT_CODES};

static void clear(void) {
    for (unsigned i = 0; i < sizeof buffer; ++i) buffer[i] = 0;
}

static void show(const char* what, unsigned number, unsigned width, unsigned height) {
    put_text(what);
    put(' ');
    put_number(number);
    put_text(" width ");
    put_number(width);
    put('\n');
    for (unsigned r = 0; r < height && r < ROWS; ++r) {
        for (unsigned c = 0; c < width && c < 8 * STRIDE; ++c) put(buffer[r * STRIDE + c / 8] >> (7 - c % 8) & 1 ? '#' : '.');
        put('\n');
    }
}

int main(void) {
    UART_CONTROL = (1 << UART_ENABLE);
    const avr_package package = AVR_PACKAGE_OF(CONTROLLER);
    uint32_t font;
    for (unsigned n = 0; (font = avr_package_font(&package, n)) != 0; ++n) {
#if ALL_CODES
        /* Every code of the font, eight to a line. */
        for (unsigned first_code = 0; first_code < 256; first_code += 8) {
            uint8_t codes[8];
            for (unsigned i = 0; i < 8; ++i) codes[i] = (uint8_t)(first_code + i);
            clear();
            const unsigned width = avr_draw_codes(font, codes, sizeof codes, buffer, STRIDE, 8 * STRIDE, ROWS, 0, 0, 1);
            show("font", n, width, avr_font_height(font));
        }
#else
        clear();
        const unsigned width = avr_draw_codes(font, TEXT, sizeof TEXT, buffer, STRIDE, 8 * STRIDE, ROWS, 0, 0, 1);
        show("font", n, width, avr_font_height(font));
#endif
    }
    const uint32_t first = avr_package_font(&package, 0);
    uint16_t length = 0;
    uint32_t text;
    for (unsigned n = 0; first != 0 && (text = avr_package_text(&package, n, &length)) != 0; ++n) {
        clear();
        const unsigned width = avr_draw_flash_codes(first, text, length, buffer, STRIDE, 8 * STRIDE, ROWS, 0, 0, 0);
        show("text", n, width, avr_font_height(first));
    }
    const uint32_t zk = avr_package_zk(&package);
    put_text("zk ");
    for (uint32_t i = 0; zk != 0 && avr_package_byte(zk + i) != 0; ++i) put((char)avr_package_byte(zk + i));
    put_text("\nend\n");
    cli();
    sleep_cpu();
    return 0;
}
