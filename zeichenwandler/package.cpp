#include "package.h"

#include <cstdio>
#include <memory>
#include <tuple>

#include "avr_font.h"
#include "emit.h"
#include "glyph_share.h"
#include "output_file.h"
#include "tools_zeichenwandler.h"

namespace zeichenwandler {

namespace {

const uint8_t BOOT_START_CODE[] = {0x1B, 'B', '3', 'G', 'O', '_', 'B', 'O', 'O', 'T'};
const uint8_t BOOT_HEADER[] = {0x1B, 'B', '5', 0x1B, 'B', '7'};
const uint8_t BOOT_CHECK[] = {0x00, 0x00};
const uint8_t BOOT_END_CODE[] = {0x1B, 'B', '9'};

constexpr uint32_t ZK_POINTER_SLOT = 30;  // offset of the ZK pointer in the region

std::string base_name(const std::string& path) { return strip_extension(strip_path(path)); }

}  // namespace

std::vector<uint8_t> boot_package_bytes(const options_typ& options, const flash_typ& flash) {
    std::vector<uint8_t> out;
    auto append = [&out](const uint8_t* bytes, size_t n) { out.insert(out.end(), bytes, bytes + n); };
    if (options.boot_start) append(BOOT_START_CODE, sizeof BOOT_START_CODE);
    if (options.boot_header_and_check) append(BOOT_HEADER, sizeof BOOT_HEADER);
    append(flash.mem + flash.flash_start_ptr, flash.flash_end_ptr - flash.flash_start_ptr);
    if (options.boot_header_and_check) append(BOOT_CHECK, sizeof BOOT_CHECK);
    if (options.boot_ende) append(BOOT_END_CODE, sizeof BOOT_END_CODE);
    return out;
}

void c_source_head(text_chunks& c) {
    c += "\n";
    c += RULE_LINE;
    c += "//\n";
    c += "// Diese Datei wurde automatisch erzeugt durch das Tool\n";
    appendf(c, "// Zeichenwandler_%s.exe %s-r%s\n//\n", version_string, _versionStringTern,
            svnFileReversion(REVISION_KEYWORD).c_str());
    c += "// Halvard\n//\n";
    c += RULE_LINE;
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

void print_overflow_banner() {
    std::puts("\n!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
    std::puts("!!!                                              !!!");
    std::puts("!!! Fehler: Flash-Speicherbereich ueberschritten !!!");
    std::puts("!!!                                              !!!");
    std::puts("!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
}

struct package_outputs::files {
    output_file c, bpk;
    bool keep_c = false, keep_bpk = false;
};

package_outputs::package_outputs() : files_(std::make_unique<files>()) {}
package_outputs::~package_outputs() = default;

int package_outputs::create(const std::string& output_datname, const options_typ& options) {
    const std::string base = output_datname.substr(0, 252);
    files_->keep_c = !options.no_c;
    files_->keep_bpk = !options.no_bpk;
    for (auto [keep, file, name, text] : {std::make_tuple(files_->keep_c, &files_->c, base + ".c", true),
                                         std::make_tuple(files_->keep_bpk, &files_->bpk, base + ".bpk", false)}) {
        if (keep && !file->create(name, text)) {
            std::perror(("\n\nFehler beim Erzeugen der Ausgabedatei '" + name + "'").c_str());
            return 1;
        }
    }
    return 0;
}

int package_outputs::write(const std::vector<text_chunks>& c_source, const std::vector<uint8_t>& bpk) {
    auto fail = [](const output_file& file) {
        std::perror(("\n\nFehler beim Schreiben der Ausgabedatei '" + file.final_path() + "'").c_str());
        return 1;
    };
    if (files_->keep_c) {
        for (const text_chunks& part : c_source)
            for (const std::string& chunk : part.chunks())
                if (!files_->c.write(chunk)) return fail(files_->c);
    }
    if (files_->keep_bpk && !files_->bpk.write(bpk.data(), bpk.size())) return fail(files_->bpk);
    if (files_->keep_c && !files_->c.commit()) return fail(files_->c);
    if (files_->keep_bpk && !files_->bpk.commit()) {
        const int result = fail(files_->bpk);
        if (files_->keep_c) std::remove(files_->c.final_path().c_str());
        return result;
    }
    return 0;
}

int convert(const std::vector<std::string>& font_datname_array, const std::vector<std::string>& text_datname_array,
            const std::string& output_datname, const std::string* zk_string_ptr, const options_typ* options,
            flash_typ* my_flash) {
    const options_typ& opt = *options;
    flash_typ& flash = *my_flash;
    const int fontanz = int(font_datname_array.size()), textanz = int(text_datname_array.size());
    std::printf("Converter ATMEGA32/64 %s-r%s\n\n", _versionStringTern, svnFileReversion(REVISION_KEYWORD).c_str());

    flash.fnt_desc_ptr = flash.txt_ptr_ptr + uint32_t(textanz + 1) * 4;
    flash.fnt_graph_ptr = flash.fnt_desc_ptr + uint32_t(fontanz) * FNT_DESCR_AVR_SIZE;

    package_outputs outputs;
    if (const int result = outputs.create(output_datname, opt); result != 0) return result;

    // The parts of the C source that are built apart and joined at the end.
    text_chunks c_source, makro_array, fnt_array, graphik, descr;
    c_source_head(c_source);

    const uint32_t zk_address = flash.fnt_graph_ptr;
    if (opt.multiple_fonts) {
        if (zk_string_ptr != nullptr) {
            if (!opt.quiet) {
                std::puts("  ZK-String:");
                std::puts("  ----------");
                std::printf("  schreibe ZK-Nummer-String: \"%s\"\n", zk_string_ptr->c_str());
            }
            appendf(fnt_array, "uint8_t fnt_zk_nr[] __attribute__ ((section (\".FNT_GRAPHIK\"))) = \"%s\";\n\n",
                    c_string_text(*zk_string_ptr).c_str());
            fnt_array += "uint8_t *fnt_zk_nr_ptr  __attribute__ ((section (\".FNT_ZK_NR\")))= &fnt_zk_nr[0];\n\n\n";
            put16(flash, flash.flash_start_ptr + ZK_POINTER_SLOT, zk_address);
            for (char c : *zk_string_ptr) put_byte(flash, flash.fnt_graph_ptr++, uint8_t(c));
            put_byte(flash, flash.fnt_graph_ptr++, 0);
        } else {
            fnt_array += "uint8_t *fnt_zk_nr_ptr  __attribute__ ((section (\".FNT_ZK_NR\")))= 0;\n\n\n";
            put16(flash, flash.flash_start_ptr + ZK_POINTER_SLOT, 0);
        }
    } else if (zk_string_ptr != nullptr && !opt.quiet) {
        std::puts("  ZK-String:");
        std::puts("  ----------");
        std::puts("  Warnung: Die Option -G darf nicht zusammen mit NO_MULTIPLE_FONTS benutzt werden!");
    }
    if (!opt.quiet) {
        std::printf("   DUMP &font:%05X,  ZKnr:%05X, &text:%05X, descF0:%05X, graphF0:%05X, \n\n",
                    flash.flash_start_ptr, zk_address, flash.txt_ptr_ptr, flash.fnt_desc_ptr, flash.fnt_graph_ptr);
    }
    if (opt.multiple_fonts) {
        appendf(fnt_array, "fnt_typ *fnt_ptr_array[%i+1] __attribute__ ((section (\".FNT_PTR\")))= {\n", FONT_ANZ);
    }
    if (!opt.quiet) {
        std::puts("\n\n  Fonts:");
        std::puts("  ------\n");
    }

    auto font = std::make_unique<fnt_typ>();
    for (int i = 0; i < fontanz; ++i) {
        const std::string& path = font_datname_array[size_t(i)];
        if (!opt.multiple_fonts && i != 0) {
            if (!opt.quiet && !opt.small_output) {
                std::printf("    Warnung: Option MULTIPLE_FONTS nicht gesetzt, nur der erste Font wird uebersetzt\n");
            }
            continue;
        }
        const std::string name = base_name(path);
        if (opt.multiple_fonts) {
            appendf(c_source, "extern fnt_typ %s;\n", name.c_str());
            appendf(fnt_array, "  &%s,\n", name.c_str());
            put16(flash, flash.fnt_ptr_ptr, flash.fnt_desc_ptr);
            flash.fnt_ptr_ptr += 2;
            put16(flash, flash.fnt_ptr_ptr, 0);
        }
        if (!opt.quiet) std::printf("  %s:\n", path.c_str());
        const uint32_t start = flash.fnt_graph_ptr;
        int result = read_font(path, name, font.get(), &opt);
        if (result == 0) {
            if (opt.compress_fonts) result |= compress_font(font.get(), &opt);
            result |= fontconvert(font.get(), &flash, descr, graphik, &opt, name);
        }
        if (result != 0) return result;  // the outputs are discarded with them
        if (!opt.quiet) {
            print_size(font->hoehe * font->bytebreite * 256 + int(FNT_DESCR_AVR_SIZE), int(start),
                       int(flash.fnt_graph_ptr), int(flash.fnt_graph_ptr - start + FNT_DESCR_AVR_SIZE), "Graphik",
                       opt.small_output);
        }
    }
    if (opt.multiple_fonts) fnt_array += "  0\n};\n\n\n";
    c_source += "\n\n";

    if (!opt.quiet) {
        std::puts("\n\n  Texte und Graphiken:");
        std::puts("  --------------------\n");
    }
    for (const std::string& path : text_datname_array) {
        const std::string name = base_name(path);
        if (!opt.quiet) std::printf("  %s:\n", path.c_str());
        const uint32_t start = flash.fnt_graph_ptr;
        if (const int result = textconvert(path, name, &flash, c_source, &opt); result != 0) return result;
        appendf(makro_array, "  {%s, sizeof(%s) - 1},\n", name.c_str(), name.c_str());
        if (!opt.quiet) {
            const int size = int(flash.fnt_graph_ptr - start) + 4;
            print_size(size, int(start), int(flash.fnt_graph_ptr), size, "   Text", opt.small_output);
        }
    }
    c_source += "makro_typ text_descr_array[] __attribute__ ((section (\".TEXT_PTR\"))) = {\n";

    const uint32_t used = flash.fnt_graph_ptr - flash.flash_start_ptr;
    const uint32_t size = flash.flash_end_ptr - flash.flash_start_ptr;
    if (!opt.quiet) {
        std::printf("\nSpeicherbedarf Flash-Graphik: %i von %i Bytes (%2.1f%% belegt)\n\n", int(used), int(size),
                    100.0 * double(used) / double(size));
    }
    makro_array += "  {0, 0}\n};\n\n\n";
    text_chunks end;
    end += "\n// end of file\n\n";
    std::vector<text_chunks> parts;
    for (text_chunks* part : {&c_source, &makro_array, &fnt_array, &graphik, &descr, &end}) {
        parts.push_back(std::move(*part));
    }
    if (const int result = outputs.write(parts, boot_package_bytes(opt, flash)); result != 0) return result;

    if (flash.fnt_graph_ptr > flash.flash_end_ptr) {
        print_overflow_banner();
        return 2;
    }
    return 0;
}

int convert128(const std::vector<std::string>& /*font_datname_array*/,
               const std::vector<std::string>& /*text_datname_array*/, const std::string& /*output_datname*/,
               const std::string* /*zk_string_ptr*/, const options_typ* /*options*/, flash_typ* /*my_flash*/) {
    std::puts("Fehler: ATmega128-Pakete werden von dieser Version noch nicht erzeugt.");
    return 2;
}

}  // namespace zeichenwandler
