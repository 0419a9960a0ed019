/* The firmware: reads the system font's descriptor, draws its greeting with
 * the font and keeps the CRC its linker script defines (start-up: startup.c). */
#include <stdint.h>

#include <font_toolchain/renderer_font.h>
#include <font_toolchain/renderer_reader.h>

extern const RendererFontDescrType xRendererSysFont_Musterschrift;
extern const RendererCharMarginsType xRendererSysFont_Musterschrift_PotpourriMargins[];
extern const RendererFontScopeSpecCascadeDescriptorType xRendererSysFont_Musterschrift_FontScopeDescriptor;
extern const uint8_t xRendererSysFont_Musterschrift_PotpourriCharDescr[][RENDERERFONTCHARDESCR_NUMENUMS_PROPORTIONAL];
extern const uint8_t bRendererSysFont_Musterschrift_font_grafik[];
extern const unsigned char MY_CRC[]; /* an absolute symbol: its address is the value */

volatile uint32_t firmware_crc;
volatile uint32_t font_height;
volatile uint32_t greeting_width;
static uint8_t display[8 * 16];  /* 64 x 16 dots */

int main(void) {
    firmware_crc = (uint32_t)(uintptr_t)MY_CRC;
    font_height = xRendererSysFont_Musterschrift.bHeightTotal;
    const renderer_font_view font = renderer_font_from_arrays(
        &xRendererSysFont_Musterschrift, xRendererSysFont_Musterschrift_PotpourriMargins,
        &xRendererSysFont_Musterschrift_FontScopeDescriptor, xRendererSysFont_Musterschrift_PotpourriCharDescr,
        bRendererSysFont_Musterschrift_font_grafik);
    static const uint16_t greeting[] = {'H', 'A', 'L', 'L', 'O'};
    greeting_width = renderer_draw_text(&font, greeting, 5, display, 8, 64, 16, 0, 0, 0);
    return 0;
}
