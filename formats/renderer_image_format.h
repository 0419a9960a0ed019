// The renderer font image of the 32-bit printers (the add-on file's payload):
// the 56-byte font descriptor, then the Potpourri (margin table, scope
// cascade, character descriptors, dot data) whose parts the descriptor's
// three indexes find. Glyphwerk writes it; the inspector, glyphview and the
// firmware's reader read it. All values little-endian.
#pragma once

#include <cstdint>

inline constexpr uint32_t RENDERER_FONT_DESCR_SIZE = 56;  // RendererFontDescrType

// RendererFontScopeSpecEnumType
inline constexpr uint8_t RENDERERFONTSCOPESPECSTRAIGHT = 0;
inline constexpr uint8_t RENDERERFONTSCOPESPECCASCADE = 1;
// RendererFontEncodingEnumType (the converter writes UNKNOWN)
inline constexpr uint8_t RENDERERFONTENCODING_UNKNOWN = 0;
// RendererCharPropertiesFlagType
inline constexpr uint8_t RENDERER_CHARPROPERTIESFLAG_CTRLCHAR = 0;
