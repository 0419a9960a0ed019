/*
 * What a firmware of the 32-bit (Vela) printers declares for the renderer
 * font C source Glyphwerk writes (<font>.font), written from the image
 * format: the source defines, in this order, the font descriptor, the margin
 * table, the scope cascade, the character descriptors and the dot data, which
 * the add-on file holds back to back with zero bytes up to 4-byte boundaries
 * behind the scope cascade and the character descriptors.
 */
#ifndef FONT_TOOLCHAIN_RENDERER_FONT_H
#define FONT_TOOLCHAIN_RENDERER_FONT_H

#include <stdint.h>

/* The font descriptor, 56 bytes. */
typedef struct {
    char bName[32];
    uint16_t sCharIdxMax;
    uint16_t sCharIdxSubstitute;
    uint8_t bmFontProperties;
    uint8_t bWidth;               /* 0: proportional, the width in each character descriptor */
    uint8_t bHeightTotal;
    uint8_t bHeightOnTop;
    uint8_t bUnderliningStart;
    uint8_t bUnderliningEnded;
    uint8_t bAlignment;
    uint8_t bAlignmentSpare;
    uint32_t wIdxPotpourriScope;
    uint32_t wIdxPotpourriCharDescr;
    uint32_t wIdxPotpourriDotData;
} RendererFontDescrType;

/* Blank rows and columns around a character's dots. */
typedef struct {
    uint8_t bT, bB, bL, bR;
} RendererCharMarginsType;

/* The scope cascade: which codes the font holds. */
typedef struct {
    uint8_t bSpec;
    uint8_t xFontEncoding;
    uint8_t bCharCodeBytes;
    uint8_t bCharCodeByteScope[];
} RendererFontScopeSpecCascadeDescriptorType;

enum { RENDERERFONTSCOPESPECSTRAIGHT = 0, RENDERERFONTSCOPESPECCASCADE = 1 };
enum { RENDERERFONTENCODING_UNKNOWN = 0 };
enum { RENDERER_CHARPROPERTIESFLAG_CTRLCHAR = 0 };

/* The bytes of a character descriptor: offset of its dots (3 bytes),
 * properties, and in a proportional font its width. */
enum {
    RENDERERFONTCHARDESCRENUM_OFFSETDOTDATA_BYTE0,
    RENDERERFONTCHARDESCRENUM_OFFSETDOTDATA_BYTE1,
    RENDERERFONTCHARDESCRENUM_OFFSETDOTDATA_BYTE2,
    RENDERERFONTCHARDESCRENUM_CHARPROPERTIES,
    RENDERERFONTCHARDESCRENUM_WIDTH,
    RENDERERFONTCHARDESCR_NUMENUMS_MONOSPACE = 4,
    RENDERERFONTCHARDESCR_NUMENUMS_PROPORTIONAL = 5
};

/* A byte of width bits with one flag set. */
#define SETMASK(bits, flag) ((uint##bits##_t)(1u << (flag)))

#endif
