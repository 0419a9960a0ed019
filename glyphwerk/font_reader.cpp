/*
 * Fills one code-page block from an open EXP font stream: the head with its metrics and widths
 * first, then 256 glyphs in code order, each trimmed and packed as soon as it is read. Successive
 * calls on the same stream take successive blocks. The widths met on the way settle the spacing,
 * and the finished character table settles the code range. The conversion state counts completed
 * blocks, which picks the block that prints reports and the number in the truncation message.
 */
#include "font_reader.h"

#include <algorithm>
#include <cstring>

#include "exp_font.h"
#include "tools.h"
#include "trim_pack.h"

namespace glyphwerk {
namespace {

// The block's underline rows as the renderer descriptor holds them; the first block's on the progress line.
void set_descriptor_underline(font_block& f, const exp_font_block& head, const options_typ& options, bool first_block) {
    const int uStyle = head.underline_style();
    const underline_rows rows = printer_underline_rows(head);
    f.bUnderliningStart = rows.start;
    // The end row is the first one below the line, so end minus start is the thickness: 20 and 22
    // print width=2.
    f.bUnderliningEnded = rows.end;
    if (first_block) {
        console_of(options).print(console_line::progress, "font underline: style=%s(%d), start=%d, width=%d\n",
                                  uStyle == 1 ? "plain" : "undefined", uStyle, f.bUnderliningStart,
                                  int(f.bUnderliningEnded) - int(f.bUnderliningStart));
    }
}

void set_name(font_block& f, const std::string& fontname, const exp_font_block& head) {
    // Clearing all 32 bytes and copying at most 31 keeps a closing zero; a name of 40 characters
    // is cut to 31.
    std::memset(f.bName, 0, sizeof f.bName);
    const std::string name = fontname.empty() ? head.name_field() : fontname;
    std::memcpy(f.bName, name.data(), std::min<size_t>(name.size(), 31));
}

// Finds the outermost codes with a nonzero advance. In code page 0 the upward search starts at 32,
// while the downward one still goes to 0: characters at 10 and 65 to 90 give 65 to 90. A block
// without characters gets 0 to 255.
void set_code_range(font_block& f) {
    const int lowest = (f.codePageNr == 0) ? 32 : 0;
    f.first_char = 0;
    for (int i = lowest; i <= 255; ++i) {
        if (f.chrtab[i].advance != 0) {
            f.first_char = uint8_t(i);
            break;
        }
    }
    f.last_char = 255;
    for (int i = 255; i >= 0; --i) {
        if (f.chrtab[i].advance != 0) {
            f.last_char = uint8_t(i);
            break;
        }
    }
    f.bmFontProperties = PROPERTIES;
}

outcome report_truncated(const std::string& font_path, const conversion_state& state) {
    report_refused_file("das Fontfile", font_path,
                        "endet vor dem Ende seines " + std::to_string(state.blocks_read + 1) + ". Code-Page-Blocks");
    return outcome::refused_input;
}

}  // namespace

outcome read_font(std::FILE* fontfile, const std::string& fontname, const std::string& font_path,
              font_block* fnt_ptr, const options_typ* options, conversion_state& state) {
    if (fontfile == nullptr) {
        report_file_error("\n\nFehler beim Oeffnen des Fontfiles", font_path);
        return outcome::unusable_file;
    }
    font_block& f = *fnt_ptr;
    const bool first_block = state.blocks_read == 0;

    exp_font_block head;
    if (!read_exp_block_head(fontfile, head)) return report_truncated(font_path, state);
    if (head.glyph_size() > MAX_CHAR_BUF_SIZE) {
        report_refused_file("das Fontfile", font_path,
                            "hat Zeichen von " + std::to_string(head.byte_width()) + " x " +
                                std::to_string(head.height()) + " Bytes, mehr als die " +
                                std::to_string(MAX_CHAR_BUF_SIZE) + " Bytes eines Zeichenpuffers");
        return outcome::refused_input;
    }
    f.bWidth = head.widths[87];  // 'W'
    f.bytes_per_row = uint8_t(head.byte_width());
    f.bHeightTotal = uint8_t(head.height());
    f.bHeightOnTop = uint8_t(head.baseline());
    set_descriptor_underline(f, head, *options, first_block);
    f.codePageMaxIndex = uint16_t(head.blocks_after());
    f.codePageNr = uint8_t(head.code_page());
    set_name(f, fontname, head);

    f.cell_width = uint16_t(8 * f.bytes_per_row);
    if (glyphwerk_warns_of_cell(f.cell_width)) {
        report_page_message(console_of(*options), console_line::full_report,
                            "    Warnung: Pixelbreite \xFC" "bersteigt den f\xFC" "r Vela-Printer\n"
                            "    zul\xE4ssigen Wert von 127 Pixeln!\n\n");
    }

    f.statCompress = 0;
    const uint32_t glyph_size = uint32_t(head.glyph_size());
    for (int i = 0; i < 256; ++i) {
        chr_descr_typ& c = f.chrtab[i];
        // In rows of 2 bytes the cell is 16 pixels wide, so a stored width of 20 becomes 16.
        c.advance = std::min<uint16_t>(head.widths[i], f.cell_width);
        if (c.advance > f.bWidth) f.bWidth = uint8_t(c.advance);
        // The first nonzero advance is the reference, and later ones are compared with the widest
        // so far: 0, 10, 10, 12 ends as proportional with maximum 12. Both fields continue from
        // what the block held on entry.
        if (f.propMaxWidth == 0) f.propMaxWidth = uint8_t(c.advance);
        if (c.advance != 0) {
            if (c.advance != f.propMaxWidth) f.isProportional = 1;
            if (c.advance > f.propMaxWidth) f.propMaxWidth = uint8_t(c.advance);
        }
        c.buf.resize(glyph_size);
        // Read even when the advance is 0: the file holds dots for all 256 codes, and skipping one
        // would shift the glyphs after it.
        if (!read_exp_glyph(fontfile, c.buf.data(), glyph_size)) return report_truncated(font_path, state);
        c.idx = i;
        trim_and_pack(c, f, uint8_t(i), *options);
    }

    if (first_block) {
        console_of(*options).print(console_line::progress, "font spacing  : %s, maxWidth=%d\n",
                                   f.isProportional ? "proportional" : "monospaced", f.propMaxWidth);
    }
    set_code_range(f);
    // Raised only after a whole block, so a break in the third block, with 2 counted, is reported
    // as block 3.
    state.blocks_read = uint8_t(state.blocks_read + 1);
    return outcome::done;
}

}  // namespace glyphwerk
