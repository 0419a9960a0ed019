/*
 * Builds the flash image of one controller and the C source that describes the same data, side by
 * side. build_package asks the controller's layout_steps where tables and blocks go, while c_parts
 * collects the matching C text in pieces that finish_package joins. All steps share one flash_typ,
 * and new data goes in where its fnt_graph_ptr stands, so the order of the calls decides the
 * addresses. The output files are created before the first font is read and written after the last
 * block. A package too large for its region is still written and then ends as flash_overflow.
 */
#include "avr_package_fit.h"
#include "package.h"

#include <cstdio>
#include <memory>
#include <tuple>

#include "avr_font.h"
#include "avr_package_format.h"
#include "emit.h"
#include "glyph_share.h"
#include "layout_steps.h"
#include "tools_zeichenwandler.h"

namespace zeichenwandler {

// The range is the whole region and not just the part in use: fnt_graph_ptr plays no role here,
// and what an overflowing package has built beyond flash_end_ptr is not asked for.
std::vector<uint8_t> boot_package_bytes(const options_typ& options, const flash_typ& flash) {
    boot_framing framing;
    framing.start_code = options.boot_start != 0;
    framing.header_and_check = options.boot_header_and_check != 0;
    framing.end_code = options.boot_ende != 0;
    return write_boot_package(framing, flash.mem.bytes(flash.flash_start_ptr, flash.flash_end_ptr));
}

// Has to be the first text in c, because the font externs and the text arrays are appended to the
// same store later and need the includes above them.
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

// Must run before write(), which goes by the keep flags set here. The base name is cut to 252
// characters, so that with ".bpk" it has at most 256.
outcome package_outputs::create(const std::string& output_datname, const options_typ& options) {
    const std::string base = output_datname.substr(0, 252);
    keep_c_ = !options.no_c;
    keep_bpk_ = !options.no_bpk;
    // Both tuples must have the same type for the braced list, hence the output_file pointers and
    // the std::string names. The last member tells create() that the C source is text and the .bpk
    // is not.
    for (auto [keep, file, name, text] : {std::make_tuple(keep_c_, &c_, base + ".c", true),
                                         std::make_tuple(keep_bpk_, &bpk_, base + ".bpk", false)}) {
        if (keep && !file->create(name, text)) {
            report_file_error("\n\nFehler beim Erzeugen der Ausgabedatei '" + name + "'", name);
            return outcome::unusable_file;
        }
    }
    return outcome::done;
}

// Both files are written in full before either is committed, so a failed write returns while
// neither has been committed. An output that was not kept is passed over; with neither kept the
// result is done.
outcome package_outputs::write(const std::function<void(text_stream&)>& c_source, const std::vector<uint8_t>& bpk) {
    auto fail = [](const output_file& file) {
        report_file_error("\n\nFehler beim Schreiben der Ausgabedatei '" + file.final_path() + "'", file.final_path());
        return outcome::unusable_file;
    };
    if (keep_c_) {
        text_stream text([this](const char* data, size_t size) { return c_.write(data, size); });
        c_source(text);
        // c_source returns nothing, so a failed write of the C text has to be noticed here, before
        // the commit.
        if (!text.flush()) return fail(c_);
    }
    if (keep_bpk_ && !bpk_.write(bpk.data(), bpk.size())) return fail(bpk_);
    if (keep_c_ && !c_.commit()) return fail(c_);
    // The C source is already committed at this point. It is removed again so that it does not
    // stay behind without the .bpk of the same run.
    if (keep_bpk_ && !bpk_.commit()) {
        const outcome result = fail(bpk_);
        if (keep_c_) remove_output_file(c_.final_path());
        return result;
    }
    return outcome::done;
}

namespace {

// The parts of a package's C source that are built apart and joined at the end.
struct c_parts {
    text_chunks source;       // banner, includes, externs, text arrays, text table head
    // Stands directly behind source, whose last line opens text_descr_array. finish_package
    // appends the closing {0, 0} entry.
    text_chunks makro_array;  // text table entries
    // Stays empty in a single-font package, which has no pointer array.
    text_chunks font_array;   // font pointer array
    text_chunks zk;           // ZK number string
    graphik_text graphik;     // glyph bitmaps of all fonts
    text_chunks descr;        // descriptors of all fonts
};

// A null zk_string still defines the pointer, with the value 0, just as place_zk puts 0 into the
// image. The C literal brings its own terminating zero, which place_zk writes as a separate byte:
// "123" takes four bytes in both.
void zk_part(text_chunks& zk, const std::string* zk_string) {
    if (zk_string != nullptr) {
        appendf(zk, "uint8_t fnt_zk_nr[] __attribute__ ((section (\".FNT_GRAPHIK\"))) = \"%s\";\n\n",
                c_string_text(*zk_string).c_str());
        zk += "uint8_t *fnt_zk_nr_ptr  __attribute__ ((section (\".FNT_ZK_NR\")))= &fnt_zk_nr[0];\n\n\n";
    } else {
        zk += "uint8_t *fnt_zk_nr_ptr  __attribute__ ((section (\".FNT_ZK_NR\")))= 0;\n\n\n";
    }
}

// Reads, shares and emits one font; the reader's outcome.
// The font keeps its file's base name; the descriptor is named by its C identifier.
outcome build_font(const std::string& path, package_font& font, const options_typ& opt, flash_typ& flash, c_parts& c,
                   const emit_form& form) {
    // A failed read returns before the image or the C text is touched. Sharing has to come before
    // fontconvert, which writes bitmaps just for the glyphs that own their bytes and points the
    // others into their roots.
    const outcome result = read_font(path, font_base_name(path), &font, &opt);
    if (result != outcome::done) return result;
    if (opt.compress_fonts) compress_font(&font);
    fontconvert(&font, &flash, c.descr, c.graphik, &opt, c_identifier(font_base_name(path)), form);
    return outcome::done;
}

// Emits one text and its text table entry.
outcome build_text(const std::string& path, const std::string& name, flash_typ& flash, c_parts& c,
                   const emit_form& form) {
    // The table entry is added after success only, so that it cannot name an array that was not
    // written. A text with the identifier logo gives the entry {logo, sizeof(logo) - 1}.
    const outcome result = textconvert(path, name, &flash, c.source, form);
    // name: the text's C identifier
    if (result == outcome::done) appendf(c.makro_array, "  {%s, sizeof(%s) - 1},\n", name.c_str(), name.c_str());
    return result;
}

// The numbers of a package that overflows its region, on standard error beside the banner: its bytes, the
// region's, the bytes too many, and the controllers of the same layout whose region would hold it.
void report_package_overflow(const avr_controller& controller, const flash_typ& flash) {
    // Counted from the region's start, so the tables are included as well as the blocks. The same
    // number is then tried against each controller of this layout.
    const uint32_t used = flash.fnt_graph_ptr - flash.flash_start_ptr;
    std::string holders;
    for (const avr_controller& other : AVR_CONTROLLERS) {
        if (other.layout == controller.layout && bytes_over_region(other, used) == 0) {
            holders += holders.empty() ? "" : ", ";
            holders += other.flag;
        }
    }
    // Call this only when fnt_graph_ptr lies beyond flash_end_ptr, since the unsigned difference
    // would wrap around otherwise. With a region from 0x1000 to 0x2000 and fnt_graph_ptr at
    // 0x2010, the message says 4112 bytes needed, 4096 there, 16 too many.
    report_stderr_error("das Paket braucht %u Bytes, die Region des %s (%s) hat %u: %u Bytes zu viel; %s%s",
                        unsigned(used), controller.name, controller.flag, unsigned(flash.flash_end_ptr - flash.flash_start_ptr),
                        unsigned(flash.fnt_graph_ptr - flash.flash_end_ptr),
                        holders.empty() ? "keine Controller-Region fasst es" : "es passt in die Region von ",
                        holders.c_str());
}

// Joins the C source (ZK part before or after the font pointer array), writes
// the kept outputs and checks the region.
outcome finish_package(package_outputs& outputs, c_parts& c, bool zk_first, const options_typ& opt,
                       const flash_typ& flash, const avr_controller& controller) {
    // Ends the text table that build_package opened. A package without texts still gets a valid
    // array with this one entry.
    c.makro_array += "  {0, 0}\n};\n\n\n";
    // Runs inside outputs.write, and not at all when no C source is kept. source and makro_array
    // must stay neighbours, because the table's head is in the one and its entries are in the
    // other.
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
    // Checked after writing, so the outputs exist even when the package is too large.
    // fnt_graph_ptr is the next free address, so a package that ends exactly at flash_end_ptr
    // still fits.
    if (flash.fnt_graph_ptr > flash.flash_end_ptr) {
        report_flash_overflow(50);
        report_package_overflow(controller, flash);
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
    // In a single-font package the later fonts are skipped, so their names cannot clash and are
    // left out.
    for (size_t i = 0; i < fonts.size() && (opt.multiple_fonts || i == 0); ++i) {
        const std::string base = font_base_name(fonts[i]);
        if (opt.multiple_fonts) names.push_back({c_identifier(base), fonts[i]});
        // The name is cut before it becomes an identifier. Two long file names that differ only
        // behind the cut therefore have distinct descriptors but the same array head, which the
        // last loop finds.
        array_heads.push_back({c_identifier(base.substr(0, FONTNAME_MAXSIZE - 1)), fonts[i]});
    }
    for (const std::string& text : texts) names.push_back({c_identifier(font_base_name(text)), text});
    auto same = [](const named& a, const named& b) {
        report_page_message(console_page(), console_line::error, "Fehler: '%s' und '%s' ergeben denselben C-Namen '%s'\n",
                            a.input.c_str(), b.input.c_str(), a.identifier.c_str());
        return false;
    };
    // Finds the font whose glyph arrays could bear this identifier. With the head arial,
    // arial_chr65 is a hit; arial_chr065, arial_chr and arial_chrome are not.
    auto glyph_array = [&](const std::string& identifier) -> const named* {
        for (const named& head : array_heads) {
            const std::string prefix = head.identifier + "_chr";
            if (identifier.compare(0, prefix.size(), prefix) != 0) continue;
            const std::string code = identifier.substr(prefix.size());
            // The tests before std::stoi keep it from throwing: the code is not empty, has at most
            // three characters and holds digits only. A leading zero is no match, except for the
            // code 0 itself.
            if (!code.empty() && code.size() <= 3 && code.find_first_not_of("0123456789") == std::string::npos &&
                (code == "0" || code[0] != '0') && std::stoi(code) < GLYPH_COUNT) {
                return &head;
            }
        }
        return nullptr;
    };
    // Reserved in every package, even where options leave some of these arrays out, so a name does
    // not become unusable when an option changes.
    static const char* const own[] = {"fnt_ptr_array", "text_descr_array", "fnt_zk_nr", "fnt_zk_nr_ptr", "fnt16_8"};
    for (size_t i = 0; i < names.size(); ++i) {
        for (const char* reserved : own) {
            if (names[i].identifier == reserved) {
                report_page_message(console_page(), console_line::error,
                                    "Fehler: '%s' ergibt den C-Namen '%s', den das Paket selbst benutzt\n",
                                    names[i].input.c_str(), reserved);
                return false;
            }
        }
        // Looks at earlier entries only, so each pair is compared once and the message names the
        // earlier input first.
        for (size_t k = 0; k < i; ++k)
            if (names[k].identifier == names[i].identifier) return same(names[k], names[i]);
        if (const named* head = glyph_array(names[i].identifier)) return same(*head, names[i]);
    }
    // Equal heads would give equal array names for the same code, even where the descriptors
    // differ.
    for (size_t i = 0; i < array_heads.size(); ++i)
        for (size_t k = 0; k < i; ++k)
            if (array_heads[k].identifier == array_heads[i].identifier) return same(array_heads[k], array_heads[i]);
    return true;
}

void warn_skipped_font(const options_typ& opt) {
    report_page_message(console_of(opt), console_line::full_report,
                        "    Warnung: Option MULTIPLE_FONTS nicht gesetzt, nur der erste Font wird uebersetzt\n");
}

// Prints the ZK heading itself, because place_zk returns before print_zk_heading in this case.
void warn_zk_without_multiple_fonts(const options_typ& opt, const layout_steps& steps) {
    const console_page page = console_of(opt);
    page.print(console_line::progress, "%s  ZK-String:\n  ----------\n", steps.wording().names_apart ? "\n" : "");
    report_page_message(page, console_line::warning,
                        "  Warnung: Die Option -G darf nicht zusammen mit NO_MULTIPLE_FONTS benutzt werden!\n");
}

// The ZK number string: its C part, its bytes where the data area stands and
// its pointer (0 when there is none). A single-font package has none.
void place_zk(layout_steps& steps, flash_typ& flash, const std::string* zk, c_parts& c, const options_typ& opt) {
    // Leaves both the image and c.zk untouched, so finish_package joins an empty part.
    if (!opt.multiple_fonts) {
        if (zk != nullptr) warn_zk_without_multiple_fonts(opt, steps);
        return;
    }
    zk_part(c.zk, zk);
    const uint32_t pointer = steps.zk_pointer(flash);
    if (zk == nullptr) {
        put_pointer(flash, pointer, 0, steps.wide());
        return;
    }
    steps.print_zk_heading(console_of(opt), *zk);
    // Taken before the loop moves fnt_graph_ptr on. The string "1234" at 0x1000 fills 0x1000 to
    // 0x1004 with its final zero; the pointer holds 0x1000 and the next block begins at 0x1005. An
    // empty string is not the same as none: it gets a pointer to a single zero byte.
    const uint32_t start = flash.fnt_graph_ptr;
    put_pointer(flash, pointer, start, steps.wide());
    for (char ch : *zk) put_byte(flash, flash.fnt_graph_ptr++, uint8_t(ch));
    put_byte(flash, flash.fnt_graph_ptr++, 0);
    // Comes last, since the layout can handle the block only when its bytes and its pointer are in
    // place.
    steps.zk_built(flash, start, *zk, opt);
}

// The console line naming an input.
void print_input_name(const console_page& page, const layout_steps& steps, const std::string& path) {
    page.print(console_line::progress, steps.wording().names_apart ? "\n  %s:\n" : "  %s:\n", path.c_str());
}

// A heading and its rule, a blank line under it unless names stand apart.
void print_heading(const console_page& page, const layout_steps& steps, const char* heading, const char* rule) {
    page.print(console_line::progress, "%s\n%s\n%s", heading, rule, steps.wording().names_apart ? "" : "\n");
}

}  // namespace

outcome build_package(const avr_controller& controller, const std::vector<std::string>& font_paths,
                      const std::vector<std::string>& text_paths, const std::string& output_name,
                      const std::string* zk, const options_typ& opt) {
    const std::unique_ptr<layout_steps> steps = layout_steps_for(controller);
    auto flash_ptr = steps->memory_map(controller);
    flash_typ& flash = *flash_ptr;
    const int font_count = int(font_paths.size()), text_count = int(text_paths.size());
    const driver_banner banner = steps->banner();
    const std::string revision = keyword_revision(banner.revision_keyword);
    const console_page page = console_of(opt);
    page.print(console_line::version, "Converter %s %s-r%s\n\n", banner.title, banner.version, revision.c_str());

    // Without a C source the identifiers do not matter and the check is left out. It stands before
    // create(), so refused inputs do not touch any output file.
    if (!opt.no_c && !identifiers_are_distinct(font_paths, text_paths, opt)) return outcome::refused_inputs;
    package_outputs outputs;
    if (const outcome result = outputs.create(output_name, opt); result != outcome::done) return result;
    c_parts c;
    c_source_head(c.source, banner.version, revision);

    steps->place_tables(flash, controller, font_count, text_count);
    // Kept now because place_zk moves fnt_graph_ptr on; announce prints this address beside the
    // one where the glyphs then begin.
    const uint32_t zk_address = flash.fnt_graph_ptr;
    if (steps->zk_first()) place_zk(*steps, flash, zk, c, opt);
    steps->announce(flash, zk_address, opt);
    if (opt.multiple_fonts) {
        // The extra element is for the 0 that ends the list, added after the font loop.
        appendf(c.font_array, "fnt_typ *fnt_ptr_array[%i+1] __attribute__ ((section (\".FNT_PTR\")))= {\n", FONT_ANZ);
    }
    print_heading(page, *steps, "\n\n  Fonts:", "  ------");

    // One font object on the heap serves all passes of the loop, so font_built has to take what it
    // needs before the next font is read.
    auto font = std::make_unique<package_font>();
    for (int i = 0; i < font_count; ++i) {
        const std::string& path = font_paths[size_t(i)];
        if (!opt.multiple_fonts && i != 0) {
            warn_skipped_font(opt);
            steps->skip_font(flash);
            continue;
        }
        const std::string name = c_identifier(font_base_name(path));
        if (opt.multiple_fonts) {
            const std::string number = steps->wording().numbered_fonts ? "  // font.nr=" + std::to_string(i) : "";
            appendf(c.source, "extern fnt_typ %s;%s\n", name.c_str(), number.c_str());
            appendf(c.font_array, "  &%s,%s\n", name.c_str(), number.c_str());
        }
        // Must come before build_font, while fnt_desc_ptr still points to where this font's
        // descriptor will be written. The one-region layout stores that address in the pointer
        // table and puts a 0 behind it, so the table is terminated after each font.
        steps->list_font(flash, opt);
        print_input_name(page, *steps, path);
        const uint32_t start = steps->font_start(flash);
        // An early return here leaves the outputs created but neither written nor committed.
        if (const outcome result = build_font(path, *font, opt, flash, c, steps->form()); result != outcome::done) {
            return result;
        }
        steps->font_built(flash, *font, start, path, opt);
    }
    steps->fonts_done(opt);
    if (opt.multiple_fonts) c.font_array += "  0\n};\n\n\n";
    c.source += "\n\n";

    print_heading(page, *steps, "\n\n  Texte und Graphiken:", "  --------------------");
    steps->begin_texts(flash);
    for (const std::string& path : text_paths) {
        const std::string name = c_identifier(font_base_name(path));
        print_input_name(page, *steps, path);
        // Remembered before textconvert writes from here on; text_built takes the block's size
        // from the distance to the new fnt_graph_ptr.
        const uint32_t start = flash.fnt_graph_ptr;
        if (const outcome result = build_text(path, name, flash, c, steps->form()); result != outcome::done) return result;
        steps->text_built(flash, start, opt);
    }
    if (!steps->zk_first()) place_zk(*steps, flash, zk, c, opt);
    // Opened only now, when all text arrays are in source, because the entries apply sizeof to
    // them and C needs the complete arrays first.
    c.source += "makro_typ text_descr_array[] __attribute__ ((section (\".TEXT_PTR\"))) = {\n";

    // Printed before the region is checked, so the memory figures also appear for a package that
    // overflows.
    steps->report(page, flash);
    return finish_package(outputs, c, steps->zk_first(), opt, flash, controller);
}

}  // namespace zeichenwandler
