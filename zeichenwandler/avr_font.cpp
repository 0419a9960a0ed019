#include "avr_font.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "exp_font.h"
#include "text_format.h"
#include "readable_file.h"
#include "report.h"
#include "tools.h"

namespace zeichenwandler {
namespace {

// Both names are cut from the same string, the short one simply earlier. Clearing the fields first
// leaves zeros behind a name shorter than its field.
void set_names(package_font& f, const std::string& fontname, const exp_font_block& head) {
    std::memset(f.name, 0, sizeof f.name);
    std::memset(f.short_name, 0, sizeof f.short_name);
    // The name field's bytes as stored, zero bytes and all, when the file names none.
    const std::string name = fontname.empty() ? head.name_field() : fontname;
    std::memcpy(f.name, name.data(), std::min<size_t>(name.size(), FONTNAME_MAXSIZE - 1));
    std::memcpy(f.short_name, name.data(), std::min<size_t>(name.size(), SHORT_NAME_SIZE - 1));
}

// Blank rows above the first and below the last row with a dot, at most 15 each.
void set_trim(chr_descr_typ& c, const package_font& f, bool compress) {
    // B must already be the stored row size, as it is the stride through c.buf. The glyph bytes
    // stay untouched: only the offset and length of the part to keep are recorded.
    const uint32_t B = f.byte_width, H = f.height;
    auto row_has_dot = [&](uint32_t row) {
        const uint8_t* p = c.buf.data() + row * B;
        return std::any_of(p, p + B, [](uint8_t v) { return v != 0; });
    };
    uint32_t top = 0;
    while (top < H && !row_has_dot(top)) ++top;
    // A glyph without dots takes both maximum trims, and the scan from below is skipped, since it
    // would find no row to stop at.
    if (top == H) {
        c.trimmed_top = MAX_TRIMMED_TOP;
        c.trimmed_bottom = MAX_TRIMMED_BOTTOM;
    } else {
        // No bound is needed here, because the first scan has proved that a row with a dot exists.
        uint32_t bottom = 0;
        while (!row_has_dot(H - 1 - bottom)) ++bottom;
        c.trimmed_top = uint16_t(std::min<uint32_t>(top, MAX_TRIMMED_TOP));
        c.trimmed_bottom = uint16_t(std::min<uint32_t>(bottom, MAX_TRIMMED_BOTTOM));
    }
    if (!compress) c.trimmed_top = c.trimmed_bottom = 0;
    // With one byte per row, 16 rows and dots in rows 3 to 12, top and bottom are both 3, so
    // bufstart is 3 and bufsize 10. Without compression they are 0 and 16.
    c.bufstart = int32_t(B * c.trimmed_top);
    c.bufsize = int32_t(B) * (int32_t(H) - c.trimmed_top - c.trimmed_bottom);
}

// Copies a glyph of `height` rows of cell_bytes bytes into rows of
// stored_bytes bytes (leading bytes kept, zero bytes added) and returns how
// many of its dots lie at or right of column `width`.
uint64_t fit_rows(const std::vector<uint8_t>& cell, uint32_t cell_bytes, uint32_t stored_bytes,
                  uint32_t height, uint32_t width, std::vector<uint8_t>& rows) {
    rows.assign(size_t(stored_bytes) * height, 0);
    uint64_t beyond = 0;
    for (uint32_t r = 0; r < height; ++r) {
        const uint8_t* from = cell.data() + size_t(r) * cell_bytes;
        std::copy(from, from + std::min(cell_bytes, stored_bytes), rows.begin() + size_t(r) * stored_bytes);
        // Walks the full cell row, not just the copied bytes, so that dots in dropped bytes are
        // counted too.
        for (uint32_t b = 0; b < cell_bytes; ++b) {
            const uint32_t first_column = b * 8;
            if (first_column + 8 <= width) continue;
            // The highest bit is the leftmost column. For width 12, byte 1 starts at column 8 and
            // the mask is 0xFF >> 4 = 0x0F, which covers columns 12 to 15.
            const uint8_t beyond_mask = first_column >= width ? 0xFF : uint8_t(0xFF >> (width - first_column));
            beyond += uint64_t(__builtin_popcount(from[b] & beyond_mask));
        }
    }
    return beyond;
}

// An 8-bit printer's font is one block: the blocks behind the first are named, and left out of the package.
void report_blocks_left_out(const std::string& datname, const std::vector<uint8_t>& code_pages) {
    // With fewer than two entries nothing was left out; this return also guards begin() + 1 and
    // code_pages[0] below.
    if (code_pages.size() < 2) return;
    const std::string pages = hex_code_list(std::vector<uint32_t>(code_pages.begin() + 1, code_pages.end()));
    report_stderr_warning("das Fontfile '%s' hat %zu Bloecke; das Paket nimmt nur den ersten (Code-Page 0x%02X), die "
                          "Bloecke der Code-Pages %s fehlen darin (ein 8-Bit-Font: expfont import --charset NAME)",
                          datname.c_str(), code_pages.size(), code_pages[0], pages.c_str());
}

outcome reject(const std::string& problem, const std::string& datname) {
    report_refused_file("das Fontfile", datname, problem);
    return outcome::refused_font;
}

}  // namespace

outcome read_font(const std::string& datname, const std::string& fontname, package_font* fnt_ptr,
              const options_typ* options) {
    std::FILE* file = open_readable(datname);
    if (file == nullptr) {
        report_file_error("\n\nFehler beim Oeffnen des Fontfiles", datname);
        return outcome::unusable_file;
    }
    std::vector<char> buffer(1 << 16);
    std::setvbuf(file, buffer.data(), _IOFBF, buffer.size());
    package_font& f = *fnt_ptr;
    exp_font_block head;
    const bool complete = read_exp_block_head(file, head);
    if (!complete || head.glyph_size() > MAX_GLYPH_SIZE) {
        std::fclose(file);
        return !complete ? reject("endet vor dem Ende seines ersten Code-Page-Blocks", datname)
                         : reject("hat Zeichen von mehr als " + std::to_string(MAX_GLYPH_SIZE) +
                                      " Bytes, der Groesse eines Zeichenpuffers",
                                  datname);
    }
    f.byte_width = uint8_t(head.byte_width());
    const underline_rows underline = row_below_baseline(head);
    f.underline_start = underline.start;
    f.underline_end = underline.end;
    f.height = uint8_t(head.height());
    f.first_code = 0;
    f.last_code = 255;
    f.replacement_code = 0;
    set_names(f, fontname, head);

    // The printer's descriptor holds only the font width, so a reader steps
    // ceil(width / 8) bytes per row: each row is stored with that many bytes,
    // the leading bytes of the EXP row and zero bytes where the cell is narrower.
    const uint32_t width = *std::max_element(head.widths, head.widths + GLYPH_COUNT);
    const uint32_t cell_bytes = f.byte_width, stored_bytes = (width + 7) / 8;
    const bool reshape = stored_bytes != cell_bytes && width != 0 && !zeichenwandler_refuses_width(width);
    if (reshape) f.byte_width = uint8_t(stored_bytes);
    const bool compress = options->compress_fonts != 0;
    std::vector<uint8_t> cell(head.glyph_size());
    uint64_t dots_beyond_width = 0;
    for (int i = 0; i < GLYPH_COUNT; ++i) {
        chr_descr_typ& c = f.chrtab[i];
        if (!read_exp_glyph(file, cell.data(), cell.size())) {
            std::fclose(file);
            return reject("endet vor dem Ende seines ersten Code-Page-Blocks", datname);
        }
        if (reshape) {
            dots_beyond_width += fit_rows(cell, cell_bytes, stored_bytes, f.height, width, c.buf);
        } else {
            c.buf = cell;
        }
        c.idx = i;
        c.included = -1;
        set_trim(c, f, compress);
    }
    std::fclose(file);
    const exp_block_chain chain = read_exp_block_chain(datname);
    report_bytes_behind_blocks(datname, chain.bytes_behind);
    report_blocks_left_out(datname, chain.code_pages);
    f.width = uint8_t(width);
    f.descriptor_width = width == 8 ? 1 : uint8_t(-int(width));
    if (reshape) {
        report_stderr_warning("das Fontfile '%s' hat %u Bytes je Zeile, der Drucker liest bei %u Pixeln "
                              "Breite %u Bytes je Zeile; %llu Punkte jenseits der Breite werden nicht gedruckt",
                              datname.c_str(), cell_bytes, width, stored_bytes,
                              static_cast<unsigned long long>(dots_beyond_width));
    }

    const console_page page = console_of(*options);
    outcome result = outcome::done;
    if (cell_bytes != 1) {
        report_page_message(page, console_line::full_report,
                            "    Warnung: ATmega-Printer verarbeiten nur mit der Option\n"
                            "    VARIABLE_FONTS auch Fontbreiten <> 8-Pixel!\n\n");
        // VARIABLE_FONTS is the printer firmware's build option, not one of this program.
        report_stderr_warning("das Fontfile '%s' hat Zellen von %u Bytes je Zeile; ATmega-Printer lesen solche "
                              "Fonts nur mit der Option VARIABLE_FONTS ihrer Firmware (kein Flag von Zeichenwandler); "
                              "die Breiten werden gepackt, wie sie sind",
                              datname.c_str(), cell_bytes);
    }
    if (width == 0) {
        report_page_message(page, console_line::full_report, "    Warnung: Font besitzt keine Pixelbreite!\n\n");
        report_stderr_error("'%s': alle Zeichen haben die Breite 0; der Font besitzt keine Pixelbreite", datname.c_str());
        result = outcome::refused_font;
    }
    if (zeichenwandler_refuses_width(width)) {
        report_page_message(page, console_line::full_report,
                            "    Warnung: Pixelbreite \xFC" "bersteigt den f\xFC" "r ATmega-Printer\n"
                            "    zul\xE4ssigen Wert von 127 Pixeln!\n\n");
        report_stderr_error("'%s': der Font ist %u Pixel breit, ATmega-Printer erlauben hoechstens %d", datname.c_str(),
                            width, EXP_PRINTER_MAX_WIDTH);
        result = outcome::refused_font;
    }
    return result;
}

}  // namespace zeichenwandler
