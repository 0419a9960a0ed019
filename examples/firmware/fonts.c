/* The renderer fonts the firmware links, as Glyphwerk wrote them. */
#include <font_toolchain/renderer_font.h>

#include "Musterschrift.font"
