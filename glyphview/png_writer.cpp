/*
 * Encodes a picture in memory as a palette PNG through libpng. png_bytes hands libpng a byte
 * vector, and append grows it with each block the library emits. Errors arrive as exceptions, so
 * one catch block can release the libpng structures before passing them on.
 */
#include "png_writer.h"

#include <png.h>

#include <stdexcept>

namespace glyphview {
namespace {

// Indexed by enum colour, so the order must follow that enum: a pixel holding 4 (BASELINE) shows
// as {40, 110, 220}. A colour added there needs its entry at the same place here.
const png_color PALETTE[COLOURS] = {
    {255, 255, 255},  // WHITE
    {0, 0, 0},        // BLACK
    {170, 170, 170},  // GREY
    {228, 234, 242},  // ADVANCE
    {40, 110, 220},   // BASELINE
    {250, 200, 200},  // UNDERLINE
    {60, 60, 60},     // LABEL
    {150, 150, 160},  // TABLES
    {20, 50, 130},    // FONT_HEAD
    {60, 110, 200},   // FONT_TABLE
    {140, 180, 240},  // FONT_GLYPHS
    {30, 130, 60},    // TEXT_DARK
    {120, 200, 120},  // TEXT_LIGHT
    {230, 190, 40},   // ZK_NUMBER
    {90, 90, 90},     // GAP
    {245, 245, 245},  // FREE
    {200, 200, 200},  // FREE_HATCH
    {220, 30, 30},    // OVERFLOW
};

void append(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

void flush(png_structp) {}

// libpng requires that an error handler does not return; throwing meets that without setjmp.
[[noreturn]] void on_error(png_structp, png_const_charp message) { throw std::runtime_error(message); }
void on_warning(png_structp, png_const_charp) {}

}  // namespace

std::vector<uint8_t> png_bytes(const picture& p) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, on_error, on_warning);
    if (png == nullptr) throw std::runtime_error("libpng cannot start");
    png_infop info = png_create_info_struct(png);
    try {
        // Tested inside the try so that the catch also frees png when only info is missing.
        if (info == nullptr) throw std::runtime_error("libpng cannot start");
        png_set_write_fn(png, &out, append, flush);
        png_set_IHDR(png, info, png_uint_32(p.width), png_uint_32(p.height), 8, PNG_COLOR_TYPE_PALETTE,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_PLTE(png, info, PALETTE, COLOURS);
        png_write_info(png, info);
        for (int y = 0; y < p.height; ++y) {
            // Pixels are one byte each without row padding, so row y starts at y * width; widening
            // before multiplying keeps large offsets out of int.
            png_write_row(png, const_cast<png_bytep>(p.pixels.data() + size_t(y) * size_t(p.width)));
        }
        png_write_end(png, info);
    } catch (...) {
        png_destroy_write_struct(&png, &info);
        throw;
    }
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace glyphview
