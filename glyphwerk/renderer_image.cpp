/*
 * Turns the blocks of a font into two parallel results, image bytes and C source. For each block
 * fontconvert appends bytes to the four sections and keeps a block_text_record of start positions
 * and sizes, which the text writers later replay. The shared conversion_state carries the counts
 * of characters and dot bytes, the latest code page and the page bitmap from block to block. The
 * font descriptor and the scope cascade header come after the last block, because they need the
 * final counts.
 */
#include "renderer_image.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "text_format.h"
#include "tools_glyphwerk.h"

namespace glyphwerk {
namespace {


void block_head_line(text_stream& text, const block_text_record& block) {
    appendf(text, "\n// Font: '%s', %i.codePage: %d (#x%02X),  \n", block.name.c_str(), int(block.pages_indexer),
            block.codePageNr, block.codePageNr);
}

// The image bytes of a block's dot data, and what the source shows of them.
void append_dot_data(const font_block& block, section& graphic, block_text_record& record) {
    // Taken before the insertions, so it marks the block's first dot byte. It is an offset and not
    // a pointer, because the vector may move its storage as later blocks grow it.
    record.graphic_byte = graphic.bytes.size();
    for (uint32_t i = block.first_char; i <= block.last_char; ++i) {
        const chr_descr_typ& c = block.chrtab[i];
        graphic.bytes.insert(graphic.bytes.end(), c.buf.begin(), c.buf.begin() + c.packed_size);
    }
    record.wSize = FNT_TYP_HEADER + uint32_t(graphic.bytes.size());
}

// Adds one margin record per character and counts it in characters_emitted, from which the sizes
// of the tables are later computed. The image holds one byte per margin while the text prints the
// record's 16-bit values, so both agree only for margins of 0 to 255.
void append_margins(const font_block& block, section& margins, conversion_state& state) {
    for (uint32_t i = block.first_char; i <= block.last_char; ++i) {
        const chr_descr_typ& c = block.chrtab[i];
        write_renderer_margins({uint8_t(c.blank_top), uint8_t(c.blank_bottom), uint8_t(c.blank_left),
                                uint8_t(c.blank_right)},
                               margins.bytes);
        state.characters_emitted += 1;
    }
}

// Adds the block's character range to the cascade and tracks which code pages occur. After page
// 0x20, page 0x24 counts 3 missing pages, 0x21 to 0x23. A page equal to or below the last one adds
// no gap but still becomes last_code_page, so the count relies on blocks in ascending page order.
void append_scope_entry(const font_block& block, section& scope, conversion_state& state) {
    const uint32_t prev = state.last_code_page, p = block.codePageNr;
    if (p > prev + 1) {
        state.missing_code_pages += p - prev - 1;
        appendf(scope.text,
                "                // codePage gap detect: last=0x%02X, next=0x%02X, size=0x%02X, [CodePage gaps "
                "= %d]\n",
                prev, p, p - prev - 1, int(state.missing_code_pages));
    }
    state.last_code_page = p;
    // One bit per page, lowest bit first: page 0x24 is 36, so it sets bit 4 of byte 4, the value
    // 0x10. fontconvert_ScopeCascadeHeader takes its gap field from these bytes.
    state.code_page_present[p / 8] |= uint8_t(1u << (p % 8));
    appendf(scope.text, "    0x%02X, 0x%02X, 0,          // CodePage 0x%02X: scope=0 (no gaps/'kein Kennungsfeld') \n",
            block.first_char, block.last_char, p);
    write_renderer_scope_entry({block.first_char, block.last_char, 0}, scope.bytes);
}

// The control characters of a renderer font: codes 0 to 31 of its first code page.
bool is_control(uint32_t code_page, uint32_t i) { return code_page == 0 && i <= 31; }

// "/* char='%c', codePoint= %-4d (#%02X%02X) */"
void append_char_comment(text_stream& out, const block_text_record& block, uint32_t i) {
    append_literal(out, "/* char='");
    // printChar turns zeros, tabs and line breaks into blanks, which keeps the comment on one
    // line. The quotes around the character keep a star or slash from closing it.
    out += printChar(char(i));
    append_literal(out, "', codePoint= ");
    append_decimal(out, i, 4, true);
    append_literal(out, " (#");
    append_hex2_upper(out, block.codePageNr);
    append_hex2_upper(out, i);
    append_literal(out, ") */");
}

// Adds one descriptor per character, whose dot offset is the running total of packed sizes over
// all blocks. Sizes 5, 0 and 7 from a total of 0 give offsets 0, 5 and 5, so an empty glyph shares
// its offset with the next one. This relies on append_dot_data storing the same glyphs in the same
// order.
void append_char_descriptors(const font_block& block, section& descr, conversion_state& state) {
    const bool proportional = block.isProportional != 0;
    for (uint32_t i = block.first_char; i <= block.last_char; ++i) {
        const chr_descr_typ& c = block.chrtab[i];
        const bool control = is_control(block.codePageNr, i);
        renderer_char_descr d;
        d.dot_offset = state.dot_bytes_emitted;
        d.properties = control ? uint8_t(1u << RENDERER_CHARPROPERTIESFLAG_CTRLCHAR) : 0;
        d.width = uint8_t(c.advance);
        write_renderer_char_descr(d, proportional, descr.bytes);
        state.dot_bytes_emitted += c.packed_size;
        state.descriptors_emitted += 1;
    }
}


}  // namespace

// bName may fill its array without a closing zero, so strnlen stops at the array's size.
std::string font_name_text(const font_block& font) {
    return std::string(reinterpret_cast<const char*>(font.bName), strnlen(reinterpret_cast<const char*>(font.bName), sizeof font.bName));
}

// Keeps the name and spacing of the first block, from which the text writers form the array names
// and pick the dimension of the descriptor table.
void fontconvert_init(const font_block& first, renderer_sections& sections) {
    sections.first_name = font_name_text(first);
    sections.first_proportional = first.isProportional != 0;
}

// Notes where the block starts in each table, then appends its data. The indexes must be read from
// state before append_margins and append_char_descriptors advance the counters, or the C text
// would number its rows differently from the image.
void fontconvert(font_block& block, renderer_sections& sections, conversion_state& state) {
    block_text_record record;
    record.name = font_name_text(block);
    record.codePageNr = block.codePageNr;
    record.first_char = block.first_char;
    record.last_char = block.last_char;
    record.proportional = block.isProportional != 0;
    record.pages_indexer = state.blocks_converted;
    record.margin_index = state.characters_emitted;
    record.descriptor_index = state.descriptors_emitted;
    record.descriptor_offset = state.dot_bytes_emitted;
    // The counter is 32 bits wide so that the loop ends after a last_char of 255, where an 8-bit
    // counter would wrap to 0. Copying the sizes lets the text writers work without the
    // font_block.
    for (uint32_t i = block.first_char; i <= block.last_char; ++i) {
        const chr_descr_typ& c = block.chrtab[i];
        record.chars.push_back({c.advance, c.blank_top, c.blank_bottom, c.blank_left, c.blank_right, c.packed_size});
    }
    append_dot_data(block, sections.graphic, record);
    append_margins(block, sections.whiteMargin, state);
    append_scope_entry(block, sections.scopeCascade, state);
    append_char_descriptors(block, sections.charDescr, state);
    state.blocks_converted += 1;
    sections.blocks.push_back(std::move(record));
}

// Closes the two braces that fontconvert_ScopeCascadeHeader opens, so it belongs after the last
// block's entry, and the header's text has to stand ahead of these entries.
void fontconvert_close(renderer_sections& sections) {
    sections.scopeCascade.text += "  }\n";
    sections.scopeCascade.text += "\n};\n\n";
}

// Replays the records as rows of the margin table. The index starts at the block's margin_index
// and so runs on across blocks: if the first block holds 95 characters, the second begins at 95.
// The C array takes its length from NUMBEROFCHARS, which the text of fontconvert_FontDescriptor
// must have defined before.
void write_margin_text(text_stream& out, const renderer_sections& sections) {
    out += "\n";
    append_c_banner(out, "Wei\xDFrand-Informationen");
    appendf(out, "const RendererCharMarginsType xRendererSysFont_%s_PotpourriMargins[NUMBEROFCHARS] =   // MYNUMVALID\n",
            c_identifier(sections.first_name).c_str());
    out += "{\n";
    for (const block_text_record& block : sections.blocks) {
        block_head_line(out, block);
        uint32_t index = block.margin_index;
        for (uint32_t i = block.first_char; i <= block.last_char; ++i, ++index) {
            const char_text_record& c = block.chars[i - block.first_char];
            // "  [%5i] =  {.bT = %-4i, .bB = %-4i, .bL = %-4i, .bR = %-4i},  " and the character comment
            append_literal(out, "  [");
            append_decimal(out, index, 5);
            append_literal(out, "] =  {.bT = ");
            append_decimal(out, c.blank_top, 4, true);
            append_literal(out, ", .bB = ");
            append_decimal(out, c.blank_bottom, 4, true);
            append_literal(out, ", .bL = ");
            append_decimal(out, c.blank_left, 4, true);
            append_literal(out, ", .bR = ");
            append_decimal(out, c.blank_right, 4, true);
            append_literal(out, "},  ");
            append_char_comment(out, block, i);
            out += '\n';
        }
    }
    out += "\n};\n\n";
}

// Replays the records as the character descriptor table, rebuilding the offsets from
// descriptor_offset and the packed sizes as append_char_descriptors counted them. The array
// dimension follows the first block but the width entry follows each block, so the blocks of a
// font must agree on being proportional.
void write_char_descr_text(text_stream& out, const renderer_sections& sections) {
    out += "\n";
    append_c_banner(out, "Textzeichen-Descriptoren");
    if (sections.first_proportional) {
        appendf(out,
                "const uint8_t xRendererSysFont_%s_PotpourriCharDescr[%s][RENDERERFONTCHARDESCR_NUMENUMS_PROPORTIONAL] "
                "= // MYNUMVALID\n",
                c_identifier(sections.first_name).c_str(), "NUMBEROFCHARS");
    } else {
        appendf(out,
                "const uint8_t xRendererSysFont_%s_PotpourriCharDescr[%s][RENDERERFONTCHARDESCR_NUMENUMS_MONOSPACE] = "
                "// MYNUMVALID\n",
                c_identifier(sections.first_name).c_str(), "NUMBEROFCHARS");
    }
    out += "{\n";
    for (const block_text_record& block : sections.blocks) {
        block_head_line(out, block);
        uint32_t index = block.descriptor_index, offset = block.descriptor_offset;
        for (uint32_t i = block.first_char; i <= block.last_char; ++i, ++index) {
            const char_text_record& c = block.chars[i - block.first_char];
            // Each row names the offset three times and leaves the split to the C compiler: 70000
            // is 0x11170, which gives the bytes 0x70, 0x11 and 0x01. Three bytes reach up to
            // 16777215.
            const int o = int(offset);
            const bool control = is_control(block.codePageNr, i);
            // "  [%3i] = {[..._BYTE0] = %5i & 0xFF, [..._BYTE1] = (%5i >> 8) & 0xFF,
            // [..._BYTE2] = (%5i >> 16) & 0xFF, [..._CHARPROPERTIES] = ..." and, in a
            // proportional font, "[RENDERERFONTCHARDESCRENUM_WIDTH] = %3i }".
            append_literal(out, "  [");
            append_decimal(out, index, 3);
            append_literal(out, "] = {[RENDERERFONTCHARDESCRENUM_OFFSETDOTDATA_BYTE0] = ");
            append_decimal(out, o, 5);
            append_literal(out, " & 0xFF, [RENDERERFONTCHARDESCRENUM_OFFSETDOTDATA_BYTE1] = (");
            append_decimal(out, o, 5);
            append_literal(out, " >> 8) & 0xFF, [RENDERERFONTCHARDESCRENUM_OFFSETDOTDATA_BYTE2] = (");
            append_decimal(out, o, 5);
            append_literal(out, " >> 16) & 0xFF, [RENDERERFONTCHARDESCRENUM_CHARPROPERTIES] = ");
            if (control) append_literal(out, "SETMASK(8, RENDERER_CHARPROPERTIESFLAG_CTRLCHAR)");
            else out += '0';
            if (block.proportional) {
                append_literal(out, ", [RENDERERFONTCHARDESCRENUM_WIDTH] = ");
                append_decimal(out, c.advance, 3);
                append_literal(out, " },");
            } else {
                if (control) append_literal(out, " },");
                else append_literal(out, "},");
            }
            out += ' ';
            append_char_comment(out, block, i);
            out += '\n';
            offset += c.packed_size;
        }
    }
    out += "\n};\n\n";
    // Ends the macro that the font descriptor's text defines, so text using NUMBEROFCHARS has to
    // come before this point.
    out += "#undef  NUMBEROFCHARS\n";
    out += "\n";
}

// Prints the dot bytes already stored in the graphic section, moving through each block by the
// packed sizes. Characters are found only by their descriptor's offset, so leaving out or
// reordering glyph bytes here would make the C source point to the wrong dots.
void write_graphic_text(text_stream& out, const renderer_sections& sections) {
    append_c_banner(out, "Font-Graphikdaten fuer Font " + sections.first_name + ":");
    appendf(out, "const uint8_t bRendererSysFont_%s_font_grafik[] = \n{\n", c_identifier(sections.first_name).c_str());
    for (const block_text_record& block : sections.blocks) {
        block_head_line(out, block);
        const uint8_t* dots = sections.graphic.bytes.data() + block.graphic_byte;
        for (uint32_t i = block.first_char; i <= block.last_char; ++i) {
            const char_text_record& c = block.chars[i - block.first_char];
            // "//   DEZ: %3i   HEX: %02X   char:'%c'   nbc=%d \n"
            append_literal(out, "//   DEZ: ");
            append_decimal(out, i, 3);
            append_literal(out, "   HEX: ");
            append_hex2_upper(out, i);
            append_literal(out, "   char:'");
            out += printChar(char(i));
            append_literal(out, "'   nbc=");
            append_decimal(out, c.packed_size);
            append_literal(out, " \n");
            // An empty glyph gets only a note, and dots stays where it is for the next character.
            if (c.packed_size == 0) {
                out += "//Leerzeichen\n\n";
                continue;
            }
            // "0x.., 0x.., ..." with a line break before every eighth byte after the first.
            for (uint32_t n = 0; n < c.packed_size; ++n) {
                if (n > 0) {
                    // Bytes 0 to 7 share a line, and the comma before byte 8 carries the line
                    // break.
                    if (n % 8 == 0) append_literal(out, ", \n");
                    else append_literal(out, ", ");
                }
                append_hex_byte(out, dots[n]);
            }
            append_literal(out, ",\n\n");
            dots += c.packed_size;
        }
        appendf(out, "//Length = %s = %i\n", hex(block.wSize, 4).c_str(), int(block.wSize));
    }
    out += "};\n";
}

namespace {

// The comment behind each descriptor field in the font's C source (@G@: the bytes of the scope cascade's
// code page gap descriptor).
std::string descriptor_c_comment(const std::string& field) {
    // The names must match c_name in RENDERER_DESCR_FIELDS exactly; a field without an entry here
    // is still printed, with an empty comment.
    static const std::pair<const char*, const char*> COMMENTS[] = {
        {"sCharIdxMax", "2 Byte Maximaler Textzeichen-Index: last_char - first_char (MYCHARIDXMAX_B1IS0 - MYCHARIDXMIN_B1IS0)"},
        {"sCharIdxSubstitute", "Index des ErsatzZeichens: default IndexOf(' ')=0, manchmal auch '?' // org: Wenn Zeichen "
                               "im Font nicht vorhanden wird es durch dieses ersetzt: z.B. 0x20 - first_char"},
        {"bmFontProperties", "Besondere Einschaften des Fonts (Bitmaske / MYFONTPROPERTIES)"},
        {"bWidth", "Dickte der Zeichen in Pixeln (== 0: Proportionalfont: Dickte wird am Ende des jeweiligen "
                   "Char-Descriptors definiert)"},
        {"bHeightTotal", "Gesamth\xF6he des Fonts in Linien */"},
        {"bHeightOnTop", "Anzahl der Dotlines oberhalb und einschlie\xDF" "lich der Grundlinie (== 0: Verzicht auf "
                         "Grundlinie, z.B. f\xFCr FGL)"},
        {"bUnderliningStart", "Position Anfang der Unterstreichung (erste Dotline mit Unterstreichung von Oberkante "
                              "des Fonts gez\xE4hlt) "},
        {"bUnderliningEnded", "Position Ende   der Unterstreichung (erste Dotline ohne Unterstreichung von Oberkante "
                              "des Fonts gez\xE4hlt)"},
        {"bAlignment", "RendererFontAlignmentType (1 Byte)  Alignment-Klassifizierung des Fonts "},
        {"bAlignmentSpare", "unused Spare wg. Wort-Alignment f\xFCr uint32_t durch Compiler: vorl\xE4ufig nicht belegen "},
        {"wIdxPotpourriScope", "= NUMBEROFCHARS * sizeof(RendererCharMarginsType) //org.deprecated: Index in "
                               ".bPotpourri[] auf die Spezifikations-Kennung zu Beginn des FontScope-Descriptors "
                               "=(sCharIdxMax+1)*4 "},
        {"wIdxPotpourriCharDescr", "= .wIdxPotpourriScope + sizeof(RendererFontScopeSpecCascadeDescriptorType)-depends "
                                   "on number of codePages + incl. '@G@' bytes of scopeCodePageGapDescriptor "
                                   "//org.deprecated: Index in .bPotpourri[] auf den Beginn der Char-Descriptor-Eintr\xE4ge "
                                   "(MYSIZEMARGIN+MYSIZEPOTPOURRISCOPE) "},
        {"wIdxPotpourriDotData", "Index in .bPotpourri[] auf den Beginn der Dot-Daten "
                                 "(MYSIZEMARGIN+MYSIZEPOTPOURRISCOPE+MYSIZECHARDESCR) "},
    };
    for (const auto& [name, comment] : COMMENTS)
        if (field == name) return comment;
    return "";
}

}  // namespace

// Computes where the parts of the potpourri start, then writes the descriptor as bytes and as C
// text from the same values. It must run after the last block, when characters_emitted is final,
// and needs at least one character, since n - 1 would otherwise wrap to 65535.
void fontconvert_FontDescriptor(font_block& first, const conversion_state& state, section& out) {
    const uint32_t n = state.characters_emitted;
    // The page bitmap counts towards the cascade's size only when pages are missing; without gaps
    // it is 0 here and in the printed comment.
    const uint32_t G = state.missing_code_pages != 0 ? state.codePages_gap_size : 0;
    console_print(console_line::result, ".");
    // The potpourri: the margins, the scope cascade and the character descriptors, each filled to a word.
    first.wIdxPotpourriScope = RENDERER_MARGINS_SIZE * n;
    // Each index is the previous one plus the size of the section between them, so these sums fix
    // the order of the sections. codePageMaxIndex is a highest index, hence the 1 added to get a
    // count.
    first.wIdxPotpourriCharDescr =
        first.wIdxPotpourriScope +
        round_up_to_word(renderer_scope_cascade_size(uint8_t(state.codeByteScope), first.codePageMaxIndex + 1, G));
    // The size of one descriptor is taken from first alone, so a block with the other spacing
    // would put the dot data at a different place than this index.
    first.wIdxPotpourriDotData =
        first.wIdxPotpourriCharDescr + round_up_to_word(renderer_char_descr_size(first.isProportional != 0) * n);
    console_print(console_line::result, ".");

    // The descriptor's fields, once: its bytes are written from them, and the C text prints the same values.
    renderer_font_descr descr;
    std::memcpy(descr.name, first.bName, sizeof descr.name);
    descr.char_idx_max = uint16_t(n - 1);
    descr.properties = first.bmFontProperties;
    descr.width = first.isProportional ? 0 : first.bWidth;
    descr.height_total = first.bHeightTotal;
    descr.height_on_top = first.bHeightOnTop;
    descr.underline_start = first.bUnderliningStart;
    descr.underline_end = first.bUnderliningEnded;
    descr.idx_scope = first.wIdxPotpourriScope;
    descr.idx_char_descr = first.wIdxPotpourriCharDescr;
    descr.idx_dot_data = first.wIdxPotpourriDotData;
    write_renderer_font_descr(descr, out.bytes);

    const std::string name = font_name_text(first);
    text_chunks& text = out.text;
    text += "\n";
    append_c_banner(text, "Font-Descriptor for Font '" + name + "':");
    appendf(text, "#define NUMBEROFCHARS       %i // Anzahl Zeichen im Font\n", int(n));
    text += "\n";
    appendf(text, "const RendererFontDescrType xRendererSysFont_%s = \n", c_identifier(name).c_str());
    text += "{\n";

    appendf(text, "  .bName                  = \"%s\",   // Name des Fonts\n", c_string_text(name).c_str());
    // The fields of the descriptor's table, each with its value and its comment; bAlignment and
    // bAlignmentSpare stand commented out, and sCharIdxMax is written as NUMBEROFCHARS -1.
    for (const renderer_descr_field& f : RENDERER_DESCR_FIELDS) {
        const std::string field = f.c_name;
        const bool commented_out = field == "bAlignment" || field == "bAlignmentSpare";
        // Written as an expression so that the C compiler derives it from the macro: with 95
        // characters it yields 94, the same as char_idx_max in the image.
        const std::string value = field == "sCharIdxMax" ? std::string("NUMBEROFCHARS -1") : formatf("%-6i", int(f.get(descr)));
        std::string comment = descriptor_c_comment(field);
        const size_t gap = comment.find("@G@");
        if (gap != std::string::npos) comment.replace(gap, 3, std::to_string(G));
        appendf(text, "%s.%-23s= %s,      // %s\n", commented_out ? "//" : "  ", f.c_name, value.c_str(), comment.c_str());
    }
    console_print(console_line::result, ".");
    console_print(console_line::result, ".");
    text += "};\n";
}

// Writes the head of the scope cascade as bytes and as text, up to where the entries from
// append_scope_entry follow. It needs the final state, as the last page and the bitmap are
// complete only after the last block. The text ends inside two open braces.
int fontconvert_ScopeCascadeHeader(const font_block& first, const conversion_state& state, section& out,
                                   uint32_t codePage_Gap_Definition_Size) {
    const std::string name = font_name_text(first);
    const uint8_t c = state.codeByteScope;
    text_chunks& text = out.text;
    // The bytes through the format's writer, the C text beside them line by line.
    renderer_scope_cascade cascade;
    cascade.code_bytes = c;
    cascade.first_page = first.codePageNr;
    cascade.last_page = uint8_t(state.last_code_page);
    cascade.missing_pages = uint8_t(codePage_Gap_Definition_Size);
    // Limits the field to CODE_PAGE_BITS_SIZE, as the loop that prints the same bytes does.
    const uint32_t field = std::min<uint32_t>(state.codePages_gap_size, CODE_PAGE_BITS_SIZE);
    cascade.gap_field.assign(state.code_page_present, state.code_page_present + field);
    // The section may already hold bytes, so the result is a difference and counts only this head.
    const size_t bytes_before = out.bytes.size();
    write_renderer_scope_head(cascade, out.bytes);

    append_c_banner(text, "FontScopeSpecCascadeDescriptor");
    appendf(text, "const RendererFontScopeSpecCascadeDescriptorType xRendererSysFont_%s_FontScopeDescriptor =\n",
            c_identifier(name).c_str());
    text += "{\n";
    text += "  .bSpec                = RENDERERFONTSCOPESPECCASCADE,             // Spezifikations-Kennung/\n";
    text += "  .xFontEncoding        = RENDERERFONTENCODING_UNKNOWN,             // Textzeichen-Kodierung (f\xFCr die "
            "Auswertung des FontScopes im Potpourri)\n";
    appendf(text, "  .bCharCodeBytes       = %d,                                        // %d Byte Char-Code\n", c, c);
    text += "  .bCharCodeByteScope   =                                           // kaskadierte FontScopes f\xFCr die "
            "Einzelbytes der Textzeichen-Codes (s. RendererFontScopeSpecCascadeEntryEnumType)\n";
    text += "  {\n";
    // Only two-byte codes get the code page lines; otherwise the text goes straight on to the
    // character ranges.
    if (c == 2) {
        text += "    // scope.codepages\n";
        appendf(text, "    0x%02X, 0x%02X,             // first, last CodePage \n", first.codePageNr,
                state.last_code_page);
        if (codePage_Gap_Definition_Size == 0) {
            text += "    0x00,                   // 'no' gaps of CodePages detected!   //? Byte 1 (MSB): zul\xE4ssige "
                    "Werte 0x80xx bis 0xFExx: (alle Werte innerhalb der Grenzwerte g\xFCltig => kein Kennungsfeld)\n";
        } else {
            appendf(text,
                    "    0x%02X,                   // '%d' gaps of CodePages detected!*   //? Byte 1 (MSB): "
                    "zul\xE4ssige Werte 0x80xx bis 0xFExx: (alle Werte innerhalb der Grenzwerte g\xFCltig => kein "
                    "Kennungsfeld)\n",
                    codePage_Gap_Definition_Size, int(codePage_Gap_Definition_Size));
            // The literal is split after the escape for the u umlaut because the next letter, c,
            // is a hex digit and would be read as part of it.
            appendf(text,
                    " \t                        // CodePage gap scope.definition [size= '%d'] (Kennungsfeld): Bit "
                    "gesetzt = vorhanden, Rest (=0) L\xFC" "cken => Bits nicht gesetzt)\n",
                    int(state.codePages_gap_size));
            // Each byte covers eight pages: k = 4 stands for 0x20 to 0x27, and a value of 0x11
            // there means that pages 0x20 and 0x24 are present.
            for (uint32_t k = 0; k < state.codePages_gap_size && k < CODE_PAGE_BITS_SIZE; ++k) {
                const uint8_t present = state.code_page_present[k];
                appendf(text, "          0x%02X,             // scope[%2d] CodePages: 0x%02X .. 0x%02X \n", present,
                        int(k), 8 * k, 8 * k + 7);
            }
        }
        text += "    // .end scope.codepage\n";
    }
    text += "    // scope.chars[codePage]\n";
    return int(out.bytes.size() - bytes_before);
}

}  // namespace glyphwerk
