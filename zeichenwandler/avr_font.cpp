#include "avr_font.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "exp_font.h"
#include "tools.h"

namespace zeichenwandler {
namespace {

void set_names(fnt_typ& f, const std::string& fontname, const uint8_t* descr) {
    std::memset(f.name, 0, sizeof f.name);
    std::memset(f.atmelname, 0, sizeof f.atmelname);
    if (!fontname.empty()) {
        std::memcpy(f.name, fontname.data(), std::min<size_t>(fontname.size(), FONTNAME_MAXSIZE - 1));
        std::memcpy(f.atmelname, fontname.data(), std::min<size_t>(fontname.size(), ATMELNAME_MAXSIZE - 1));
    } else {
        std::memcpy(f.name, descr + EXP_FNT_NAME, FONTNAME_MAXSIZE - 1);
        std::memcpy(f.atmelname, descr + EXP_FNT_NAME, ATMELNAME_MAXSIZE - 1);
    }
}

// Blank rows above the first and below the last row with a dot, at most 15 each.
void set_trim(chr_descr_typ& c, const fnt_typ& f, bool compress) {
    const uint32_t B = f.bytebreite, H = f.hoehe;
    auto row_has_dot = [&](uint32_t row) {
        const uint8_t* p = c.buf.data() + row * B;
        return std::any_of(p, p + B, [](uint8_t v) { return v != 0; });
    };
    uint32_t top = 0;
    while (top < H && !row_has_dot(top)) ++top;
    if (top == H) {
        c.anfang = MAX_CHAR_ANFANG;
        c.ende = MAX_CHAR_ENDE;
    } else {
        uint32_t bottom = 0;
        while (!row_has_dot(H - 1 - bottom)) ++bottom;
        c.anfang = uint16_t(std::min<uint32_t>(top, MAX_CHAR_ANFANG));
        c.ende = uint16_t(std::min<uint32_t>(bottom, MAX_CHAR_ENDE));
    }
    if (!compress) c.anfang = c.ende = 0;
    c.bufstart = int32_t(B * c.anfang);
    c.bufsize = int32_t(B) * (int32_t(H) - c.anfang - c.ende);
}

int reject(const char* problem, const std::string& datname) {
    report_error("das Fontfile '%s' %s.", datname.c_str(), problem);
    return 2;
}

}  // namespace

int read_font(const std::string& datname, const std::string& fontname, fnt_typ* fnt_ptr,
              const options_typ* options) {
    std::FILE* file = std::fopen(datname.c_str(), "rb");
    if (file == nullptr) {
        report_file_error("\n\nFehler beim Oeffnen des Fontfiles", datname);
        return 1;
    }
    std::vector<char> buffer(1 << 16);
    std::setvbuf(file, buffer.data(), _IOFBF, buffer.size());
    fnt_typ& f = *fnt_ptr;
    exp_font_block head;
    const bool complete = read_exp_block_head(file, head);
    if (!complete || head.glyph_size() > maxcharbufsize) {
        std::fclose(file);
        return !complete ? reject("endet vor dem Ende seines ersten Code-Page-Blocks", datname)
                         : reject(("hat Zeichen von mehr als " + std::to_string(maxcharbufsize) +
                                   " Bytes, der Groesse eines Zeichenpuffers").c_str(),
                                  datname);
    }
    const uint8_t* descr = head.header;
    f.bytebreite = descr[EXP_FNT_BYTE_WIDTH];
    f.linestart = uint8_t(descr[EXP_FNT_BASELINE] + 1);
    f.lineende = uint8_t(descr[EXP_FNT_BASELINE] + 2);
    f.hoehe = descr[EXP_FNT_HEIGHT];
    f.fnt_first_chr = 0;
    f.last_chr = 255;
    f.repl_chr = 0;
    set_names(f, fontname, descr);

    const bool compress = options->compress_fonts != 0;
    uint32_t width = 0;
    for (int i = 0; i < ZEICHEN_ANZAHL; ++i) {
        chr_descr_typ& c = f.chrtab[i];
        width = std::max<uint32_t>(width, head.widths[i]);
        c.buf.resize(head.glyph_size());
        if (!read_exp_glyph(file, c.buf.data(), head.glyph_size())) {
            std::fclose(file);
            return reject("endet vor dem Ende seines ersten Code-Page-Blocks", datname);
        }
        c.idx = i;
        c.included = -1;
        c.bound = 0;
        c.nachfolger = -1;
        set_trim(c, f, compress);
        c.pixelbreite = head.widths[i];
    }
    std::fclose(file);
    f.pixelbreite = uint8_t(width);
    f.atmel_fontbreite = width == 8 ? 1 : uint8_t(-int(width));

    const bool messages = !options->quiet && !options->small_output;
    int result = 0;
    if (f.bytebreite != 1 && messages) {
        report_page_message("    Warnung: ATmega-Printer verarbeiten nur mit der Option\n"
                            "    VARIABLE_FONTS auch Fontbreiten <> 8-Pixel!\n\n");
    }
    if (width == 0) {
        if (messages) report_page_message("    Warnung: Font besitzt keine Pixelbreite!\n\n");
        result = 2;
    }
    if (width >= 128) {
        if (messages) {
            report_page_message("    Warnung: Pixelbreite \xFC" "bersteigt den f\xFC" "r ATmega-Printer\n"
                                "    zul\xE4ssigen Wert von 127 Pixeln!\n\n");
        }
        result = 2;
    }
    return result;
}

}  // namespace zeichenwandler
