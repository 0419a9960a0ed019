/*
 * Writes fonts and texts in two forms side by side: as bytes into the flash image and as C source
 * that declares the data. The cursors in flash_typ are the shared state; a conversion writes at
 * them and moves them on, so the order of calls fixes the addresses. A font goes through header,
 * bitmaps, sharing and character table in that order, since the table needs the addresses found
 * before it. Descriptor text is appended at once, while graphik_text collects the glyphs and turns
 * them into source when written.
 */
#include "emit.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "readable_file.h"
#include "tools_zeichenwandler.h"

namespace zeichenwandler {
namespace {

// The character in a comment's ASCII column: a blank below 32.
char ascii_column(int code) { return code < 32 ? ' ' : char(code); }

void write_header(package_font& f, flash_typ& flash) {
    avr_descr_head head;
    head.height = f.height;
    head.underline_start = f.underline_start;
    head.underline_end = f.underline_end;
    head.width_code = f.descriptor_width;
    head.first_code = f.first_code;
    head.last_code = f.last_code;
    head.replacement_code = f.replacement_code;
    std::memcpy(head.name, f.short_name, sizeof head.name);
    uint8_t bytes[FNT_DESCR_AVR_HEADER_SIZE];
    write_avr_descr_head(head, bytes);
    put_bytes(flash, flash.fnt_desc_ptr, bytes, sizeof bytes);
    flash.fnt_desc_ptr += FNT_DESCR_AVR_HEADER_SIZE;
}

// Spells out in C the fields write_header puts into the image. The initializer is left open after
// the inner brace; write_char_entries adds the entries and closes both.
void descriptor_head_text(const package_font& f, text_chunks& descr, const options_typ& options,
                          const std::string& descriptor_name, const emit_form& form) {
    if (options.multiple_fonts) {
        appendf(descr, "\nfnt_typ %s __attribute__ ((section (\".FNT_DESCR\")))= {\n", descriptor_name.c_str());
    } else {
        descr += "// Der Fontname wird bei nicht gesetzter Option <MULTIPLE_FONTS> auf fnt16_8 geaendert,\n";
        descr += "// um zum Einzel-Font-Quelltext kompatibel zu bleiben:\n\n";
        descr += "\nfnt_typ fnt16_8 __attribute__ ((section (\".FNT_DESCR\")))= {\n";
    }
    appendf(descr, "  %d,\t\t// Hoehe des Fonts in Linien\n", f.height);
    appendf(descr, "  %d,\t\t// Anfang der Unterstrichen-Linie (inklusive dieser Linie)\n", f.underline_start);
    appendf(descr, "  %d,\t\t// Ende der Unterstrichen-Linie   (exklusive dieser Linie)\n", f.underline_end);
    appendf(descr, "  %d,\t\t// >0: Breite des Fonts in Bytes; <0: Breite des Fonts in Pixeln\n", f.descriptor_width);
    if (form.empty_character_range) {
        appendf(descr, "  %d,\t\t// =0 (8bit font) erstes Zeichen im Font\n", f.first_code);
        appendf(descr, "  %d,\t\t// =0 (8bit font) letztes Zeichen im Font\n", f.last_code);
        appendf(descr, "  %d, \t\t// =0 (8bit font) wenn Zeichen im Font nicht vorhanden, wird es durch dieses ersetzt\n",
                f.replacement_code);
    } else {
        appendf(descr, "  %d,\t\t// erstes Zeichen im Font\n", f.first_code);
        appendf(descr, "  %d,\t\t// letztes Zeichen im Font\n", f.last_code);
        appendf(descr, "  %d, \t\t// wenn Zeichen im Font nicht vorhanden, wird es durch dieses ersetzt\n", f.replacement_code);
    }
    // The printer-side name: at most 15 characters and a zero, as in the image.
    appendf(descr, "  \"%s\",\n", c_string_text(std::string(f.short_name, strnlen(f.short_name, sizeof f.short_name))).c_str());
    descr += "  {\n";
}

// The bytes of the glyphs that own them.
size_t owned_bytes(const package_font& f) {
    // Counts by the same condition by which the bytes are later collected, so the reservation in
    // begin_font fits. The test for a positive bufsize also keeps a negative one from turning into
    // a huge size_t.
    size_t total = 0;
    for (const chr_descr_typ& c : f.chrtab)
        if (c.included == -1 && c.bufsize > 0) total += size_t(c.bufsize);
    return total;
}

// The bitmaps of the glyphs that own their bytes, in code order.
void write_bitmaps(package_font& f, flash_typ& flash, graphik_text& graphik) {
    for (int i = 0; i < GLYPH_COUNT; ++i) {
        chr_descr_typ& c = f.chrtab[i];
        if (c.included != -1) continue;
        // Taken before the cursor moves. A blank glyph takes no space and shares its address with
        // the next owner: with the cursor at 0x1000, a glyph of 10 bytes gets 0x1000, a blank
        // after it 0x100A, and the next owner 0x100A too.
        c.gr_ptr = flash.fnt_graph_ptr;
        graphik.add_bitmap(i, c.stored(), c.bufsize);
        if (c.bufsize > 0) {
            put_bytes(flash, flash.fnt_graph_ptr, c.stored(), uint32_t(c.bufsize));
            flash.fnt_graph_ptr += uint32_t(c.bufsize);
        }
    }
}

// Points every shared glyph at its root: the root's address plus the offsets
// along the chain.
void resolve_shared(package_font& f, graphik_text& graphik) {
    // Needs write_bitmaps to have run, since the root's gr_ptr is read here. Example: glyph 70
    // lies at offset 2 in 69, and 69 at offset 4 in 65, which owns its bytes at 0x1000. Glyph 70
    // gets the sum 6, the root 65 and the address 0x1006. As 69 was already rewritten to its root,
    // the walk for 70 takes one step.
    for (int i = 0; i < GLYPH_COUNT; ++i) {
        chr_descr_typ& c = f.chrtab[i];
        if (c.included < 0) continue;
        int32_t sum = c.ofs;
        int root = c.included;
        // The step limit ends the walk even if the links form a ring.
        for (int step = 0; step < GLYPH_COUNT && f.chrtab[root].included >= 0; ++step) {
            sum += f.chrtab[root].ofs;
            root = f.chrtab[root].included;
        }
        c.gr_ptr = f.chrtab[root].gr_ptr + uint32_t(sum);
        c.included = root;
        c.ofs = sum;
        graphik.add_included(i);
    }
}

void write_char_entries(const package_font& f, flash_typ& flash, text_chunks& descr, const emit_form& form) {
    const std::string identifier = c_identifier(f.name);
    for (int i = 0; i < GLYPH_COUNT; ++i) {
        const chr_descr_typ& c = f.chrtab[i];
        avr_glyph_entry entry;
        entry.trimmed_top = uint8_t(c.trimmed_top);
        entry.trimmed_bottom = uint8_t(c.trimmed_bottom);
        // The entry holds the low 16 bits, so 0x12345 is stored as 0x2345; the comment in the C
        // text is built from the full address.
        entry.address = uint16_t(c.gr_ptr);
        uint8_t bytes[FNT_DESCR_ARR_AVR_bSIZE];
        write_avr_glyph_entry(entry, bytes);
        put_bytes(flash, flash.fnt_desc_ptr, bytes, sizeof bytes);
        const uint8_t trim = entry.trim_byte();
        flash.fnt_desc_ptr += FNT_DESCR_ARR_AVR_bSIZE;
        // "    { 0x<trim>, &<font>_chr<root>[<offset>] }", marked when shared
        append_literal(descr, "    { ");
        append_hex_byte(descr, trim);
        append_literal(descr, ", &");
        descr += identifier;
        append_literal(descr, "_chr");
        // A shared glyph has no array of its own, so it names the root's with the summed offset,
        // as in _chr65[6]; an owner names its own array at offset 0. This relies on resolve_shared
        // having replaced links to intermediate glyphs.
        append_decimal(descr, c.included < 0 ? i : c.included);
        descr += '[';
        append_decimal(descr, c.included < 0 ? 0 : c.ofs);
        append_literal(descr, "] }");
        if (c.included >= 0) append_literal(descr, " /* INCLUDED! */");
        // Upper-half addresses of the ATmega128 have 17 bits.
        append_literal(descr, " /* Graphik-Adr.: 0x");
        append_hex(descr, c.gr_ptr, form.address_digits);
        append_literal(descr, " */");
        if (i < GLYPH_COUNT - 1) {
            append_literal(descr, ",\n");
        } else {
            append_literal(descr, "\n  }\n};\n\n\n");
        }
    }
}

void emit_font(package_font& f, flash_typ& flash, text_chunks& descr, graphik_text& graphik, const options_typ& options,
               const std::string& descriptor_name, const emit_form& form) {
    const uint32_t descriptor = flash.fnt_desc_ptr;
    // Has to precede write_header and the descriptor text, so that both carry the zeros; the
    // change stays in f for the caller.
    if (form.empty_character_range) f.first_code = f.last_code = f.replacement_code = 0;
    write_header(f, flash);

    descr += "\n\n";
    append_c_banner(descr, std::string("Font-Descriptor fuer Font ") + f.name + ":");
    // Opens the font's record first, because add_bitmap and add_included append to the last one.
    graphik.begin_font(f.name, owned_bytes(f));
    descriptor_head_text(f, descr, options, descriptor_name, form);

    if (form.address_lines) {
        console_print(console_line::result, "    DUMP &desc:%08X, &charTable:%08X, &graph:%08X\n", descriptor,
                      descriptor + FNT_DESCR_AVR_HEADER_SIZE, flash.fnt_graph_ptr);
    }
    write_bitmaps(f, flash, graphik);
    resolve_shared(f, graphik);
    write_char_entries(f, flash, descr, form);
    // The span from the descriptor's start to the end of the graphics: 0x1000 to 0x1C00 gives
    // 0x0C00. It can be taken only after write_bitmaps has moved the graphics cursor.
    if (form.block_length) f.packedSize = uint16_t(flash.fnt_graph_ptr - descriptor);
    if (form.address_lines) {
        console_print(console_line::result, " NEXT: &desc:%05X, &graph:%05X \n\n", flash.fnt_desc_ptr,
                      flash.fnt_graph_ptr);
    }
}

}  // namespace

// Changes the font too: gr_ptr is filled in, and included and ofs of shared glyphs then refer to
// the root. The three pointers are dereferenced, so none may be null.
void fontconvert(package_font* fnt_ptr, flash_typ* flash, text_chunks& descr, graphik_text& graphik,
                 const options_typ* options, const std::string& descriptor_name, const emit_form& form) {
    emit_font(*fnt_ptr, *flash, descr, graphik, *options, descriptor_name, form);
}

// "ASCII: <character>   DEZ: <code, 3 wide>   HEX: <code, 2 wide>" and the line's end.
void append_code_columns(text_stream& out, int code) {
    // Code 100 gives "ASCII: d   DEZ: 100   HEX: 64". The line end matters, because write uses
    // this inside a // comment and the bytes follow on the next line. With columns after the
    // character, a backslash cannot end the line and pull the next one into the comment.
    append_literal(out, "ASCII: ");
    out += ascii_column(code);
    append_literal(out, "   DEZ: ");
    append_decimal(out, code, 3);
    append_literal(out, "   HEX: ");
    append_hex(out, unsigned(code), 2, false, ' ');
    out += '\n';
}

void graphik_text::begin_font(const char* name, size_t bytes) {
    fonts_.push_back({name, c_identifier(name), {}, {}});
    fonts_.back().entries.reserve(GLYPH_COUNT);
    fonts_.back().bytes.reserve(bytes);
}

void graphik_text::add_bitmap(int code, const uint8_t* bytes, int32_t size) {
    font_entries& font = fonts_.back();
    // Keeps an offset into the font's bytes, not a pointer, since the vector may move when it
    // grows. A blank glyph gets an entry too, so that the array the table refers to is declared.
    font.entries.push_back({code, false, font.bytes.size(), size});
    if (size > 0) font.bytes.insert(font.bytes.end(), bytes, bytes + size);
}

void graphik_text::add_included(int code) { fonts_.back().entries.push_back({code, true, 0, 0}); }

void graphik_text::write(text_stream& out) const {
    for (const font_entries& font : fonts_) {
        append_c_banner(out, "Font-Graphikdaten fuer Font " + font.name + ":");
        for (const entry& e : font.entries) {
            const int i = e.code;
            if (e.included) {
                append_literal(out, "// included: ");
                append_code_columns(out, i);
                continue;
            }
            append_literal(out, "uint8_t ");
            out += font.identifier;
            append_literal(out, "_chr");
            append_decimal(out, i);
            append_literal(out, "[] __attribute__ ((section (\".FNT_GRAPHIK\")))= {    // ");
            append_code_columns(out, i);
            // "0x.., 0x.., ..." (hex(byte, 2)), eight to a line, a line of up to 48 characters
            const uint8_t* bytes = font.bytes.data() + e.at;
            // The longest line has 5 characters of separator, 8 texts of 4 and 7 commas with
            // blanks: 5 + 32 + 14 = 51 of the 64.
            char line[64];
            for (int32_t n = 0; n < e.size; n += 8) {
                size_t used = 0;
                // The separator goes in front of every line but the first, so no comma trails. Ten
                // bytes give a line of 8 and, after the separator, one of 2.
                if (n > 0) {
                    std::memcpy(line, ", \n  ", 5);
                    used = 5;
                }
                const unsigned count = unsigned(std::min<int32_t>(8, e.size - n)) & 15u;
                for (unsigned j = 0; j < count && j < 8; ++j) {
                    if (j > 0) {
                        std::memcpy(line + used, ", ", 2);
                        used += 2;
                    }
                    std::memcpy(line + used, HEX_BYTE_TEXTS.text[bytes[n + int32_t(j)]], 4);
                    used += 4;
                }
                out.append(line, used);
            }
            append_literal(out, "\n};\n\n");
        }
    }
}

std::string graphik_text::str() const {
    std::string text;
    text_stream out([&text](const char* data, size_t size) {
        text.append(data, size);
        return true;
    });
    write(out);
    // Passes on what the stream still holds before text is returned.
    out.flush();
    return text;
}

std::string octal_str(uint8_t c) { return octal_escape(c); }

namespace {

// A text is packed as its bytes, which the printer reads in its fonts' code
// page; one written in UTF-8 would print as "GrÃ¼ÃŸe".
void warn_if_utf8(const utf8_detector& utf8, const std::string& datname) {
    if (utf8.looks_like_utf8()) {
        report_stderr_warning("die Textkonserve '%s' sieht nach UTF-8 aus und wird unveraendert gespeichert; "
                              "in den Zeichensatz der Fonts umwandeln mit: expfont text '%s' -o <Text.prn> --charset NAME",
                              datname.c_str(), datname.c_str());
    }
}

// The text's bytes into the image and its C literal into c_source; false
// after a message when the file cannot be read.
bool emit_text_bytes(std::FILE* file, const std::string& datname, flash_typ& flash, text_chunks& c_source,
                     const std::string& textname, uint16_t& count) {
    utf8_detector utf8;
    appendf(c_source, "uint8_t %s[] __attribute__ ((section (\".FNT_GRAPHIK\"))) = \"\\\n", textname.c_str());
    uint16_t line = 0;
    count = 0;
    std::vector<uint8_t> block(1 << 16);
    std::string text;
    size_t got;
    while ((got = std::fread(block.data(), 1, block.size(), file)) > 0) {
        utf8.feed(block.data(), got);
        for (size_t k = 0; k < got; ++k) {
            const uint8_t byte = block[k];
            ++count;
            put_byte(flash, flash.fnt_graph_ptr, byte);
            flash.fnt_graph_ptr += 1;
            // Checked before a byte is added, so a line can pass 80: at 80, an escape counted as 4
            // brings it to 84, and the next byte starts a new line. The count carries on from one
            // block to the next.
            if (line > 80) {
                text += "\\\n";
                line = 0;
            }
            // Escapes what could change the literal: a quote (0x22) would end it, a line end would
            // break it, and a plain digit could be read as part of an octal escape before it. The
            // backslash (0x5C) lies above 0x40 and needs its own test.
            if (byte < 0x40 || byte >= 0x80 || byte == 0x5C) {
                text += octal_str(byte);
                line = uint16_t(line + 4);
            } else {
                text += char(byte);
                line = uint16_t(line + 1);
            }
        }
        c_source.append(text.data(), text.size());
        text.clear();
    }
    // Asked before fclose, after which the stream may no longer be used.
    const bool read_error = std::ferror(file) != 0;
    std::fclose(file);
    // Bytes read so far stay in the image and in c_source; false makes emit_text return before it
    // writes an entry for them.
    if (read_error) {
        report_file_error("\n\nFehler beim Lesen des Textkonserven-Files", datname);
        return false;
    }
    c_source += "\";\n\n\n";
    warn_if_utf8(utf8, datname);
    return true;
}

// The caller owns the stream it gets; emit_text_bytes closes it on success and on a read error.
std::FILE* open_text(const std::string& datname) {
    std::FILE* file = open_readable(datname);
    if (file == nullptr) report_file_error("\n\nFehler beim Oeffnen des Textkonserven-Files", datname);
    return file;
}

}  // namespace

namespace {

// Emits a text's bytes from flash->fnt_graph_ptr and its entry at flash->txt_ptr_ptr.
outcome emit_text(const std::string& datname, const std::string& textname, flash_typ& flash, text_chunks& c_source,
                  bool wide) {
    std::FILE* file = open_text(datname);
    if (file == nullptr) return outcome::unusable_file;
    avr_text_entry entry;
    // Taken before emit_text_bytes moves the cursor, so it is the address of the text's first
    // byte.
    entry.address = flash.fnt_graph_ptr;
    uint16_t count = 0;
    if (!emit_text_bytes(file, datname, flash, c_source, textname, count)) return outcome::unusable_file;
    entry.length = count;
    uint8_t bytes[FLASH_TEXT_PTR_ARR_bSIZE];
    write_avr_text_entry(entry, wide, bytes);
    // Only the bytes of the chosen form reach the image, and the cursor moves by the same amount,
    // so the next text's entry follows directly.
    put_bytes(flash, flash.txt_ptr_ptr, bytes, avr_text_entry_size(wide));
    flash.txt_ptr_ptr += avr_text_entry_size(wide);
    return outcome::done;
}

}  // namespace

outcome textconvert(const std::string& datname, const std::string& textname, flash_typ* flash, text_chunks& c_source,
                    const emit_form& form) {
    return emit_text(datname, textname, *flash, c_source, form.wide_pointers);
}

}  // namespace zeichenwandler
