#include "package.h"

#include <cstdio>
#include <memory>
#include <tuple>

#include "avr_font.h"
#include "avr_package_format.h"
#include "emit.h"
#include "glyph_share.h"
#include "layout128.h"
#include "tools_zeichenwandler.h"

namespace zeichenwandler {

namespace {


std::string base_name(const std::string& path) { return strip_extension(strip_path(path)); }

}  // namespace

std::vector<uint8_t> boot_package_bytes(const options_typ& options, const flash_typ& flash) {
    boot_framing framing;
    framing.start_code = options.boot_start != 0;
    framing.header_and_check = options.boot_header_and_check != 0;
    framing.end_code = options.boot_ende != 0;
    return write_boot_package(framing, flash.mem.bytes(flash.flash_start_ptr, flash.flash_end_ptr));
}

void c_source_head(text_chunks& c, const char* driver_version, const std::string& revision) {
    c += "\n";
    c += C_RULE_LINE;
    c += "//\n";
    c += "// Diese Datei wurde automatisch erzeugt durch das Tool\n";
    appendf(c, "// Zeichenwandler_%s.exe %s-r%s\n//\n", version_string, driver_version, revision.c_str());
    c += "// Halvard\n//\n";
    c += C_RULE_LINE;
    c += "\n";
    c += "#include <inttypes.h>\n";
    c += "#include <avr/io.h>\n";
    c += "#include <avr/pgmspace.h>\n";
    c += "#include <avr/interrupt.h>\n\n";
    c += "#include <version.h>\n\n";
    c += "#include <globals.h>\n";
    c += "#include <hardware.h>\n";
    c += "#include <params.h>\n";
    c += "#include <spi.h>\n";
    c += "#include <sci.h>\n";
    c += "#include <escapes.h>\n";
    c += "#include <zeile.h>\n";
    c += "#include <prn_int.h>\n\n";
}

outcome package_outputs::create(const std::string& output_datname, const options_typ& options) {
    const std::string base = output_datname.substr(0, 252);
    keep_c_ = !options.no_c;
    keep_bpk_ = !options.no_bpk;
    for (auto [keep, file, name, text] : {std::make_tuple(keep_c_, &c_, base + ".c", true),
                                         std::make_tuple(keep_bpk_, &bpk_, base + ".bpk", false)}) {
        if (keep && !file->create(name, text)) {
            report_file_error("\n\nFehler beim Erzeugen der Ausgabedatei '" + name + "'", name);
            return outcome::unusable_file;
        }
    }
    return outcome::done;
}

outcome package_outputs::write(const std::function<void(text_stream&)>& c_source, const std::vector<uint8_t>& bpk) {
    auto fail = [](const output_file& file) {
        report_file_error("\n\nFehler beim Schreiben der Ausgabedatei '" + file.final_path() + "'", file.final_path());
        return outcome::unusable_file;
    };
    if (keep_c_) {
        text_stream text([this](const char* data, size_t size) { return c_.write(data, size); });
        c_source(text);
        if (!text.flush()) return fail(c_);
    }
    if (keep_bpk_ && !bpk_.write(bpk.data(), bpk.size())) return fail(bpk_);
    if (keep_c_ && !c_.commit()) return fail(c_);
    if (keep_bpk_ && !bpk_.commit()) {
        const outcome result = fail(bpk_);
        if (keep_c_) std::remove(c_.final_path().c_str());
        return result;
    }
    return outcome::done;
}

namespace {

// The parts of a package's C source that are built apart and joined at the end.
struct c_parts {
    text_chunks source;       // banner, includes, externs, text arrays, text table head
    text_chunks makro_array;  // text table entries
    text_chunks font_array;   // font pointer array
    text_chunks zk;           // ZK number string
    graphik_text graphik;     // glyph bitmaps of all fonts
    text_chunks descr;        // descriptors of all fonts
};

void zk_part(text_chunks& zk, const std::string* zk_string) {
    if (zk_string != nullptr) {
        appendf(zk, "uint8_t fnt_zk_nr[] __attribute__ ((section (\".FNT_GRAPHIK\"))) = \"%s\";\n\n",
                c_string_text(*zk_string).c_str());
        zk += "uint8_t *fnt_zk_nr_ptr  __attribute__ ((section (\".FNT_ZK_NR\")))= &fnt_zk_nr[0];\n\n\n";
    } else {
        zk += "uint8_t *fnt_zk_nr_ptr  __attribute__ ((section (\".FNT_ZK_NR\")))= 0;\n\n\n";
    }
}

void font_array_head(text_chunks& font_array) {
    appendf(font_array, "fnt_typ *fnt_ptr_array[%i+1] __attribute__ ((section (\".FNT_PTR\")))= {\n", FONT_ANZ);
}

using font_emitter = void (*)(package_font*, flash_typ*, text_chunks&, graphik_text&, const options_typ*,
                             const std::string&);
using text_emitter = outcome (*)(const std::string&, const std::string&, flash_typ*, text_chunks&, const options_typ*);

// Reads, shares and emits one font; the reader's outcome.
// The font keeps its file's base name; the descriptor is named by its C identifier.
outcome build_font(const std::string& path, package_font& font, const options_typ& opt, flash_typ& flash, c_parts& c,
               font_emitter emit) {
    const outcome result = read_font(path, base_name(path), &font, &opt);
    if (result != outcome::done) return result;
    if (opt.compress_fonts) compress_font(&font);
    emit(&font, &flash, c.descr, c.graphik, &opt, c_identifier(base_name(path)));
    return outcome::done;
}

// Emits one text and its text table entry.
outcome build_text(const std::string& path, const std::string& name, const options_typ& opt, flash_typ& flash,
               c_parts& c, text_emitter emit) {
    const outcome result = emit(path, name, &flash, c.source, &opt);
    if (result == outcome::done) appendf(c.makro_array, "  {%s, sizeof(%s) - 1},\n", name.c_str(), name.c_str());  // name: its C identifier
    return result;
}

// Joins the C source (ZK part before or after the font pointer array), writes
// the kept outputs and checks the region.
outcome finish_package(package_outputs& outputs, c_parts& c, bool zk_first, const options_typ& opt,
                   const flash_typ& flash) {
    c.makro_array += "  {0, 0}\n};\n\n\n";
    const auto c_source = [&c, zk_first](text_stream& out) {
        out += c.source;
        out += c.makro_array;
        out += zk_first ? c.zk : c.font_array;
        out += zk_first ? c.font_array : c.zk;
        c.graphik.write(out);
        out += c.descr;
        out += "\n// end of file\n\n";
    };
    if (const outcome result = outputs.write(c_source, boot_package_bytes(opt, flash)); result != outcome::done) {
        return result;
    }
    if (flash.fnt_graph_ptr > flash.flash_end_ptr) {
        report_flash_overflow(50);
        return outcome::flash_overflow;
    }
    return outcome::done;
}

// The C identifiers a package's inputs give must be its own: two inputs with
// one identifier, or an input named like the package's own arrays, give C
// that does not compile. False after a message naming the inputs.
bool identifiers_are_distinct(const std::vector<std::string>& fonts, const std::vector<std::string>& texts,
                              const options_typ& opt) {
    struct named {
        std::string identifier, input;
    };
    std::vector<named> names;        // descriptors and texts
    std::vector<named> array_heads;  // fonts' glyph arrays: <head>_chr<code>
    for (size_t i = 0; i < fonts.size() && (opt.multiple_fonts || i == 0); ++i) {
        const std::string base = base_name(fonts[i]);
        if (opt.multiple_fonts) names.push_back({c_identifier(base), fonts[i]});
        array_heads.push_back({c_identifier(base.substr(0, FONTNAME_MAXSIZE - 1)), fonts[i]});
    }
    for (const std::string& text : texts) names.push_back({c_identifier(base_name(text)), text});
    auto same = [](const named& a, const named& b) {
        report_page_message("Fehler: '%s' und '%s' ergeben denselben C-Namen '%s'\n", a.input.c_str(), b.input.c_str(),
                            a.identifier.c_str());
        return false;
    };
    auto glyph_array = [&](const std::string& identifier) -> const named* {
        for (const named& head : array_heads) {
            const std::string prefix = head.identifier + "_chr";
            if (identifier.compare(0, prefix.size(), prefix) != 0) continue;
            const std::string code = identifier.substr(prefix.size());
            if (!code.empty() && code.size() <= 3 && code.find_first_not_of("0123456789") == std::string::npos &&
                (code == "0" || code[0] != '0') && std::stoi(code) < GLYPH_COUNT) {
                return &head;
            }
        }
        return nullptr;
    };
    static const char* const own[] = {"fnt_ptr_array", "text_descr_array", "fnt_zk_nr", "fnt_zk_nr_ptr", "fnt16_8"};
    for (size_t i = 0; i < names.size(); ++i) {
        for (const char* reserved : own) {
            if (names[i].identifier == reserved) {
                report_page_message("Fehler: '%s' ergibt den C-Namen '%s', den das Paket selbst benutzt\n",
                                    names[i].input.c_str(), reserved);
                return false;
            }
        }
        for (size_t k = 0; k < i; ++k)
            if (names[k].identifier == names[i].identifier) return same(names[k], names[i]);
        if (const named* head = glyph_array(names[i].identifier)) return same(*head, names[i]);
    }
    for (size_t i = 0; i < array_heads.size(); ++i)
        for (size_t k = 0; k < i; ++k)
            if (array_heads[k].identifier == array_heads[i].identifier) return same(array_heads[k], array_heads[i]);
    return true;
}

void warn_skipped_font(const options_typ& opt) {
    if (!opt.quiet && !opt.small_output) {
        report_page_message("    Warnung: Option MULTIPLE_FONTS nicht gesetzt, nur der erste Font wird uebersetzt\n");
    }
}

void warn_zk_without_multiple_fonts(const options_typ& opt, const char* heading) {
    if (!opt.quiet) {
        std::puts(heading);
        std::puts("  ----------");
        report_page_message("  Warnung: Die Option -G darf nicht zusammen mit NO_MULTIPLE_FONTS benutzt werden!\n");
    }
}

}  // namespace

outcome convert(const std::vector<std::string>& font_datname_array, const std::vector<std::string>& text_datname_array,
            const std::string& output_datname, const std::string* zk_string_ptr, const options_typ* options,
            flash_typ* my_flash) {
    const options_typ& opt = *options;
    flash_typ& flash = *my_flash;
    const int fontanz = int(font_datname_array.size()), textanz = int(text_datname_array.size());
    const std::string revision = svnFileReversion(REVISION_KEYWORD);
    std::printf("Converter ATMEGA32/64 %s-r%s\n\n", VERSION_TERN, revision.c_str());

    flash.fnt_desc_ptr = flash.txt_ptr_ptr + uint32_t(textanz + 1) * 4;
    flash.fnt_graph_ptr = flash.fnt_desc_ptr + uint32_t(fontanz) * FNT_DESCR_AVR_SIZE;

    if (!opt.no_c && !identifiers_are_distinct(font_datname_array, text_datname_array, opt)) {
        return outcome::refused_inputs;
    }
    package_outputs outputs;
    if (const outcome result = outputs.create(output_datname, opt); result != outcome::done) return result;
    c_parts c;
    c_source_head(c.source, VERSION_TERN, revision);

    const uint32_t zk_address = flash.fnt_graph_ptr;
    if (opt.multiple_fonts) {
        zk_part(c.zk, zk_string_ptr);
        if (zk_string_ptr != nullptr) {
            if (!opt.quiet) {
                std::puts("  ZK-String:");
                std::puts("  ----------");
                std::printf("  schreibe ZK-Nummer-String: \"%s\"\n", zk_string_ptr->c_str());
            }
            flashmemSet16adr(&flash, flash.flash_start_ptr + ZK_POINTER_SLOT, zk_address);
            for (char ch : *zk_string_ptr) put_byte(flash, flash.fnt_graph_ptr++, uint8_t(ch));
            put_byte(flash, flash.fnt_graph_ptr++, 0);
        } else {
            flashmemSet16adr(&flash, flash.flash_start_ptr + ZK_POINTER_SLOT, 0);
        }
    } else if (zk_string_ptr != nullptr) {
        warn_zk_without_multiple_fonts(opt, "  ZK-String:");
    }
    if (!opt.quiet) {
        std::printf("   DUMP &font:%05X,  ZKnr:%05X, &text:%05X, descF0:%05X, graphF0:%05X, \n\n",
                    flash.flash_start_ptr, zk_address, flash.txt_ptr_ptr, flash.fnt_desc_ptr, flash.fnt_graph_ptr);
    }
    if (opt.multiple_fonts) font_array_head(c.font_array);
    if (!opt.quiet) {
        std::puts("\n\n  Fonts:");
        std::puts("  ------\n");
    }

    auto font = std::make_unique<package_font>();
    for (int i = 0; i < fontanz; ++i) {
        const std::string& path = font_datname_array[size_t(i)];
        if (!opt.multiple_fonts && i != 0) {
            warn_skipped_font(opt);
            continue;
        }
        const std::string name = c_identifier(base_name(path));
        if (opt.multiple_fonts) {
            appendf(c.source, "extern fnt_typ %s;\n", name.c_str());
            appendf(c.font_array, "  &%s,\n", name.c_str());
            flashmemSet16adr(&flash, flash.fnt_ptr_ptr, flash.fnt_desc_ptr);
            flash.fnt_ptr_ptr += 2;
            flashmemSet16adr(&flash, flash.fnt_ptr_ptr, 0);
        }
        if (!opt.quiet) std::printf("  %s:\n", path.c_str());
        const uint32_t start = flash.fnt_graph_ptr;
        if (const outcome result = build_font(path, *font, opt, flash, c, fontconvert); result != outcome::done) {
            return result;
        }
        if (!opt.quiet) {
            print_size(font->height * font->byte_width * 256 + int(FNT_DESCR_AVR_SIZE), int(start),
                       int(flash.fnt_graph_ptr), int(flash.fnt_graph_ptr - start + FNT_DESCR_AVR_SIZE), "Graphik",
                       opt.small_output);
        }
    }
    if (opt.multiple_fonts) c.font_array += "  0\n};\n\n\n";
    c.source += "\n\n";

    if (!opt.quiet) {
        std::puts("\n\n  Texte und Graphiken:");
        std::puts("  --------------------\n");
    }
    for (const std::string& path : text_datname_array) {
        const std::string name = c_identifier(base_name(path));
        if (!opt.quiet) std::printf("  %s:\n", path.c_str());
        const uint32_t start = flash.fnt_graph_ptr;
        if (const outcome result = build_text(path, name, opt, flash, c, textconvert); result != outcome::done) {
            return result;
        }
        if (!opt.quiet) {
            const int size = int(flash.fnt_graph_ptr - start) + 4;
            print_size(size, int(start), int(flash.fnt_graph_ptr), size, "   Text", opt.small_output);
        }
    }
    c.source += "makro_typ text_descr_array[] __attribute__ ((section (\".TEXT_PTR\"))) = {\n";

    if (!opt.quiet) {
        const uint32_t used = flash.fnt_graph_ptr - flash.flash_start_ptr;
        const uint32_t size = flash.flash_end_ptr - flash.flash_start_ptr;
        std::printf("\nSpeicherbedarf Flash-Graphik: %i von %i Bytes (%2.1f%% belegt)\n\n", int(used), int(size),
                    100.0 * double(used) / double(size));
    }
    return finish_package(outputs, c, true, opt, flash);
}

outcome convert128(const std::vector<std::string>& font_datname_array,
               const std::vector<std::string>& text_datname_array, const std::string& output_datname,
               const std::string* zk_string_ptr, const options_typ* options, flash_typ* my_flash) {
    const options_typ& opt = *options;
    flash_typ& flash = *my_flash;
    const int fontanz = int(font_datname_array.size()), textanz = int(text_datname_array.size());
    const std::string revision = svnFileReversion(REVISION_KEYWORD_128);
    std::printf("Converter ATMEGA128 %s-r%s\n\n", VERSION_128, revision.c_str());

    if (!opt.no_c && !identifiers_are_distinct(font_datname_array, text_datname_array, opt)) {
        return outcome::refused_inputs;
    }
    package_outputs outputs;
    if (const outcome result = outputs.create(output_datname, opt); result != outcome::done) return result;
    c_parts c;
    c_source_head(c.source, VERSION_128, revision);

    setup_layout128(&flash, fontanz, textanz);
    std::printf("  FLASH 0x%05X ... 0x%05X size(0x%x, %d) \n", flash.flash_start_ptr, flash.flash_end_ptr,
                flash.flash_end_ptr - flash.flash_start_ptr, int(flash.flash_end_ptr - flash.flash_start_ptr));
    if (opt.multiple_fonts) font_array_head(c.font_array);
    if (!opt.quiet) {
        std::puts("\n\n  Fonts:");
        std::puts("  ------");
    }
    flashmemSet32adr(&flash, FLASH_FONT_LIST_ADDRESS_MEGA128, FLASH_FONT_LIST_MEGA128);

    auto font = std::make_unique<package_font>();
    int high_fonts = 0;  // fonts left in the upper half
    std::pair<std::string, uint32_t> first_high;
    for (int i = 0; i < fontanz; ++i) {
        const std::string& path = font_datname_array[size_t(i)];
        if (!opt.multiple_fonts && i != 0) {
            // A skipped font is neither listed nor moved.
            warn_skipped_font(opt);
            flash.fnt_graph_ptr = flash.fnt_desc_ptr + FNT_DESCR_AVR_SIZE;
            continue;
        }
        const std::string name = c_identifier(base_name(path));
        if (opt.multiple_fonts) {
            appendf(c.source, "extern fnt_typ %s;  // font.nr=%d\n", name.c_str(), i);
            appendf(c.font_array, "  &%s,  // font.nr=%d\n", name.c_str(), i);
        }
        // The converted font is listed also in a single-font package, so the
        // printer finds it and the move can rewrite its entry.
        flashmemSet32adr(&flash, flash.fnt_ptr_ptr, flash.fnt_desc_ptr);
        flash.fnt_ptr_ptr += FLASH_FONT_PTR_ARR_bSIZE;
        flashmemSet32adr(&flash, flash.fnt_ptr_ptr, 0);

        if (!opt.quiet) std::printf("\n  %s:\n", path.c_str());
        const uint32_t start = flash.fnt_desc_ptr;
        if (const outcome result = build_font(path, *font, opt, flash, c, fontconvert128); result != outcome::done) {
            return result;
        }
        // The true length: a block beyond 65535 bytes is never moved on a truncated packedSize.
        const uint32_t length = flash.fnt_graph_ptr - start;
        if (!opt.quiet) {
            const uint32_t listed = flashmemTo32(&flash, flash.fnt_ptr_ptr - FLASH_FONT_PTR_ARR_bSIZE);
            print_size128(font->height * font->byte_width * 256 + int(FNT_DESCR_AVR_SIZE), int(listed),
                          int(listed + FNT_DESCR_AVR_SIZE), int(flash.fnt_graph_ptr), font->packedSize, "Graphik",
                          opt.small_output);
        }
        move_to_low_memory(&flash, block_kind::font, length, opt.small_output);
        flash.fnt_graph_ptr = flash.fnt_desc_ptr + FNT_DESCR_AVR_SIZE;
        // The C source places a font with 16-bit pointers: one that stays in the upper half
        // cannot be placed like the image, whatever the linker makes of it.
        const uint32_t placed = flashmemTo32(&flash, flash.fnt_ptr_ptr - FLASH_FONT_PTR_ARR_bSIZE);
        if (placed >= 0x10000 && high_fonts++ == 0) first_high = {path, placed};
    }
    if (!opt.no_c && high_fonts > 0) {
        report_stderr_warning("%d Font(s) oberhalb von 64 KiB (der erste: '%s' ab 0x%05X): die C-Quelle kann sie nicht "
                              "wie das Boot-Paket ablegen",
                              high_fonts, first_high.first.c_str(), first_high.second);
    }
    if (opt.multiple_fonts) c.font_array += "  0\n};\n\n\n";
    c.source += "\n\n";

    if (!opt.quiet) {
        std::puts("\n\n  Texte und Graphiken:");
        std::puts("  --------------------");
    }
    flash.fnt_graph_ptr = flash.fnt_desc_ptr;
    for (const std::string& path : text_datname_array) {
        const std::string name = c_identifier(base_name(path));
        if (!opt.quiet) std::printf("\n  %s:\n", path.c_str());
        const uint32_t start = flash.fnt_graph_ptr;
        if (const outcome result = build_text(path, name, opt, flash, c, textconvert128); result != outcome::done) {
            return result;
        }
        const uint32_t length = flash.fnt_graph_ptr - start;
        if (!opt.quiet) {
            print_size128(int(length), int(start), int(start), int(flash.fnt_graph_ptr), int(length) + 6, "   Text",
                          opt.small_output);
        }
        move_to_low_memory(&flash, block_kind::text, length, opt.small_output);
    }

    if (opt.multiple_fonts) {
        zk_part(c.zk, zk_string_ptr);
        if (zk_string_ptr != nullptr) {
            if (!opt.quiet) {
                std::printf("\n  ZK-Nummer: schreibe Nummer-String: \"%s\"\n", zk_string_ptr->c_str());
                std::puts("  ---------");
                std::printf("  schreibe ZK-Nummer-String: \"%s\"\n", zk_string_ptr->c_str());
            }
            const uint32_t start = flash.fnt_graph_ptr;
            flashmemSet32adr(&flash, FLASH_ZKNR_ADDRESS_MEGA128, start);
            for (char ch : *zk_string_ptr) put_byte(flash, flash.fnt_graph_ptr++, uint8_t(ch));
            put_byte(flash, flash.fnt_graph_ptr++, 0);
            const uint32_t length = flash.fnt_graph_ptr - start;
            if (!opt.quiet) {
                print_size128(int(zk_string_ptr->size()), int(start), int(start), int(flash.fnt_graph_ptr),
                              int(length), "   ZKNr", opt.small_output);
            }
            move_to_low_memory(&flash, block_kind::zk, length, opt.small_output);
        } else {
            flashmemSet32adr(&flash, FLASH_ZKNR_ADDRESS_MEGA128, 0);
        }
    } else if (zk_string_ptr != nullptr) {
        warn_zk_without_multiple_fonts(opt, "\n  ZK-String:");
    }
    c.source += "makro_typ text_descr_array[] __attribute__ ((section (\".TEXT_PTR\"))) = {\n";

    if (!opt.quiet) dump_flash_header(&flash);
    return finish_package(outputs, c, false, opt, flash);
}

}  // namespace zeichenwandler
