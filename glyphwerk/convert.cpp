#include "convert.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <vector>

#include "addon_file.h"
#include "exp_font.h"
#include "file_bytes.h"
#include "font_model.h"
#include "font_reader.h"
#include "inspector.h"
#include "output_file.h"
#include "platform.h"
#include "readable_file.h"
#include "report.h"
#include "renderer_image.h"
#include "text_format.h"
#include "tools_glyphwerk.h"

namespace glyphwerk {
namespace {

// Substitute names of outputs that are not kept; they appear in the add-on
// header and on the console, but no such file is written.
const char* const NO_INC_NAME = "temp_output.incx";
const char* const NO_ADDON_NAME = "temp_output.addonx";

struct output_names {
    std::string font;   // C source
    std::string addon;  // add-on file
};

void print_directory_error(const char* kind, const std::string& directory) {
    report_file_error("\n\nFehler beim Oeffnen des Output Verzeichnisses", directory);
    report_page_message(console_page(), console_line::error, "Fehler beim Oeffnen des Ausgabe-Verzeichnisses (%s): '%s'",
                        kind, directory.c_str());
}

void report_output_error(const char* what, const std::string& path) {
    report_file_error(formatf("\n\nFehler beim %s der Ausgabedatei '%s'", what, path.c_str()), path);
}

std::string banner(const std::string& base, const std::string& revision) {
    std::string text;
    text += "// $Id: convertVela 72 2016-04-04 09:26:26Z kw $\n\n";
    text += "//**********************************************************\n";
    text += "//* \n";
    appendf(text, "//* renderer_sysfont_%s.font\n", base.c_str());
    text += "//* \n";
    text += "//* Diese Datei wurde automatisch erzeugt durch das Tool:\n";
    appendf(text, "//* Glyphwerk_%s.exe -r%s\n", version_string, revision.c_str());
    text += "//* Halvard\n";
    text += "//***********************************************************\n";
    return text;
}

// Reads every block and builds the four sections.
outcome build_font(std::FILE* fontfile, const std::string& font_path, const std::string& base, const options_typ& options,
               font_block& first, font_block& further, conversion_state& state,
               renderer_sections& sections, uint32_t& compressed) {
    outcome result = read_font(fontfile, base, font_path, &first, &options, state);
    compressed = first.statCompress;
    state.last_code_page = first.codePageNr;
    if (result != outcome::done) return result;

    fontconvert_init(first, sections);
    // Room for every block as large as the first: the sections then never move while they grow.
    const size_t blocks = size_t(first.codePageMaxIndex) + 1, characters = 256 * blocks;
    sections.graphic.bytes.reserve(characters * first.bytes_per_row * first.bHeightTotal);
    sections.whiteMargin.bytes.reserve(RENDERER_MARGINS_SIZE * characters);
    sections.charDescr.bytes.reserve(renderer_char_descr_size(first.isProportional != 0) * characters);
    sections.blocks.reserve(blocks);
    fontconvert(first, sections, state);

    switch (options.bit_coding) {
        case FORCE_CODING_8bit: state.codeByteScope = 1; break;
        case FORCE_CODING_16bit: state.codeByteScope = 2; break;
        default: state.codeByteScope = first.codePageMaxIndex != 0 ? 2 : 1; break;
    }
    const console_page page = console_of(options);
    page.print(console_line::progress, "font coding   : %s%s\n", options.bit_coding != 0 ? "force " : "",
               state.codeByteScope == 1 ? "8bit" : "16bit");
    // The build record below is the run's result: a quiet run shows it too.
    page.print(console_line::result, "build:+");
    if (state.codeByteScope == 2) {
        for (uint32_t block = 1; block <= first.codePageMaxIndex; ++block) {
            result = read_font(fontfile, base, font_path, &further, &options, state);
            compressed += further.statCompress;
            if (result == outcome::done) {
                further.isProportional = first.isProportional;
                further.propMaxWidth = first.propMaxWidth;
                fontconvert(further, sections, state);
            }
            page.print(console_line::result, "+");
            if (result != outcome::done) break;  // nothing sensible follows a block that could not be read
        }
    }
    page.print(console_line::result, "\nmake :");
    state.last_code_page =
        first.codePageNr + first.codePageMaxIndex + state.missing_code_pages;
    state.codePages_gap_size = (state.last_code_page + 7) / 8;
    fontconvert_close(sections);
    page.print(console_line::result, "descriptors...");
    // The scope cascade holds the last code page in one byte and the gap bits of 256 pages.
    if (result == outcome::done && state.codeByteScope == 2 && state.last_code_page > 255) {
        char last[16];
        std::snprintf(last, sizeof last, "0x%X", unsigned(state.last_code_page));
        report_refused_file("das Fontfile", font_path,
                            std::string("haette die letzte Code-Page ") + last + ", erlaubt ist hoechstens 0xFF");
        result = outcome::refused_input;
    }
    return result;
}

// The renderer font image, and the parts of its C source that are not
// written straight from the sections: banner and descriptor, scope cascade head.
struct joined_font {
    text_chunks head;
    text_chunks scope_head;
    std::vector<uint8_t> image;
};

// Appends a section's bytes and prints its size line with the word-alignment
// spare; fills the image to a multiple of 4 when fill is set.
void append_aligned(joined_font& out, const section& part, const char* size_line, bool fill) {
    out.image.insert(out.image.end(), part.bytes.begin(), part.bytes.end());
    const uint32_t spare = word_fill(out.image.size());
    console_print(console_line::result, size_line, int(out.image.size()), int(spare));
    if (spare != 0 && fill) {
        console_print(console_line::result, " Fill with zero.\n");
        out.image.insert(out.image.end(), spare, 0);
    } else if (spare != 0) {
        console_print(console_line::result, " Do not fill with zero.\n");
    } else {
        console_print(console_line::result, "\n");
    }
}

// Joins descriptor and sections into the image, printing the size lines.
joined_font join_image(const std::string& base, font_block& first, const conversion_state& state,
                       const renderer_sections& sections) {
    joined_font out;
    section head;
    head.text += banner(base, keyword_revision(CONVERTER_REVISION_KEYWORD));
    head.text += "\n\n";
    console_print(console_line::result, ".");

    // The descriptor is whole words long, so the margin table behind it needs no fill.
    static_assert(RENDERER_FONT_DESCR_SIZE % 4 == 0, "the font descriptor is whole words");
    fontconvert_FontDescriptor(first, state, head);
    const int descriptor_size = int(RENDERER_FONT_DESCR_SIZE);
    console_print(console_line::result, "\n     RendererFontDescrType.size = %7d next word align in %d bytes.\n",
                  descriptor_size, int(word_fill(uint32_t(descriptor_size))));
    // The image's size known, it is filled in one buffer (each section and 3 bytes of fill at the most).
    out.image.reserve(head.bytes.size() + sections.whiteMargin.bytes.size() + 64 + sections.scopeCascade.bytes.size() +
                      sections.charDescr.bytes.size() + sections.graphic.bytes.size() + 16);
    out.image = head.bytes;
    out.head = std::move(head.text);
    out.image.insert(out.image.end(), sections.whiteMargin.bytes.begin(), sections.whiteMargin.bytes.end());
    console_print(console_line::result, "     ScopeCascadeHeader.adr     = %7d (0x%X).\n", int(out.image.size()),
                  unsigned(out.image.size()));

    section scope_head;
    fontconvert_ScopeCascadeHeader(first, state, scope_head, state.missing_code_pages);
    out.scope_head = std::move(scope_head.text);
    out.image.insert(out.image.end(), scope_head.bytes.begin(), scope_head.bytes.end());
    append_aligned(out, sections.scopeCascade, "     ScopeCascadeData.size      = %7d next word align in %d bytes.",
                   true);
    append_aligned(out, sections.charDescr, "     PotpourriCharDescr.size    = %7d next word align in %d bytes.",
                   true);
    append_aligned(out, sections.graphic, "     FontGraphic.size       EOF = %7d next word align in %d bytes.",
                   false);
    return out;
}

// The C source in file order, written as it is made.
bool write_font_text(output_file& font_out, const joined_font& joined, const renderer_sections& sections) {
    text_stream text([&font_out](const char* data, size_t size) { return font_out.write(data, size); });
    text += joined.head;
    write_margin_text(text, sections);
    text += joined.scope_head;
    text += sections.scopeCascade.text;
    write_char_descr_text(text, sections);
    write_graphic_text(text, sections);
    text += "\n// end of file\n\n";
    return text.flush();
}

// Writes the kept outputs under their final names; on failure nothing remains.
bool write_outputs(output_file& font_out, const joined_font& joined, const renderer_sections& sections,
                   output_file& addon_out, const addon_parts& addon, const std::vector<uint8_t>& image,
                   const options_typ& options) {
    if (!options.no_inc && !write_font_text(font_out, joined, sections)) {
        report_output_error("Schreiben", font_out.final_path());
        return false;
    }
    if (!options.no_addon &&
        !(addon_out.write(addon.header.data(), addon.header.size()) && addon_out.write(image.data(), image.size()) &&
          addon_out.write(addon.fill.data(), addon.fill.size()))) {
        report_output_error("Schreiben", addon_out.final_path());
        return false;
    }
    if (!options.no_inc && !font_out.commit()) {
        report_output_error("Schreiben", font_out.final_path());
        return false;
    }
    if (!options.no_addon && !addon_out.commit()) {
        report_output_error("Schreiben", addon_out.final_path());
        if (!options.no_inc) remove_output_file(font_out.final_path());
        return false;
    }
    return true;
}

}  // namespace

outcome convert(const std::string& font_path, const std::string& output_dir, const options_typ* options) {
    const options_typ& opt = *options;
    const console_page page = console_of(opt);
    page.print(console_line::version, "Converter Velacore %s-r%s\n\n", version_string,
               keyword_revision(CONVERTER_REVISION_KEYWORD).c_str());
    if (font_path.empty()) {
        // The console's line stands as it always has; the next line says why there is no file to open.
        errno = ENOENT;
        report_file_error("\n\nFehler beim Oeffnen des Fontfiles", font_path);
        report_stderr_error("kein Fontfile angegeben; -I nimmt eine Datei mit der Endung .exp");
        return outcome::unusable_file;
    }

    const std::string directory =
        output_dir.empty() ? std::string(DEFAULT_OUTPUT_DIRECTORY) : output_dir.substr(0, MAX_DATNAME_SIZE - 4);
    switch (query_directory(directory)) {
        case directory_status::is_directory: break;
        case directory_status::cannot_query:
            print_directory_error("FileNotFound", directory);
            return outcome::unusable_file;
        case directory_status::not_a_directory:
            errno = ENOTDIR;
            print_directory_error("NoDirectory", directory);
            return outcome::unusable_file;
    }

    conversion_state state{};
    page.print(console_line::result, "font source   : '%s'\n", font_path.c_str());

    const std::string base = font_base_name(font_path.substr(0, MAX_DATNAME_SIZE - 4));
    const std::string base_path = join_path(directory, base);
    const output_names names{opt.no_inc ? NO_INC_NAME : base_path + ".font",
                             opt.no_addon ? NO_ADDON_NAME : base_path + ".addon"};
    // A failed run leaves no outputs of this font behind, not even those of an
    // earlier run, so that a build ignoring the exit code cannot link a stale font.
    const auto failed = [&base_path](outcome code) {
        remove_output_file(base_path + ".font");
        remove_output_file(base_path + ".addon");
        return code;
    };
    addon_source source{};
    std::string bad_epoch;
    if (!addon_write_time(source.dateFileAddOn, source.dateFileAddOnUtc, bad_epoch)) {
        report_error("SOURCE_DATE_EPOCH ist keine nicht-negative ganze Zahl: '%s'", bad_epoch.c_str());
        return failed(outcome::refused_input);
    }
    source.fileNameMater = strip_path(font_path);
    source.fileNameAddOn = strip_path(names.addon);
    for (const std::string* name : {&source.fileNameMater, &source.fileNameAddOn}) {
        if (name->size() > ADDON_MAX_FILENAME) {
            report_error("der Dateiname '%s' ist laenger als %u Zeichen und passt nicht in die Addon Datei.",
                         name->c_str(), unsigned(ADDON_MAX_FILENAME));
            return failed(outcome::refused_input);
        }
    }

    output_file font_out, addon_out;
    if (!opt.no_inc && !font_out.create(names.font, true)) {
        report_output_error("Erzeugen", names.font);
        return failed(outcome::unusable_file);
    }
    if (!opt.no_addon && !addon_out.create(names.addon)) {
        report_output_error("Erzeugen", names.addon);
        return failed(outcome::unusable_file);
    }
    page.print(console_line::quiet_heading, "%s:\n", font_path.c_str());

    std::FILE* fontfile = open_readable(font_path);
    std::vector<char> read_buffer;
    if (fontfile != nullptr) {
        read_buffer.resize(1 << 16);
        std::setvbuf(fontfile, read_buffer.data(), _IOFBF, read_buffer.size());
        uint64_t size = 0;
        file_status(font_path, size, source.dateFileMater);
        source.wSizeFileMater = uint32_t(size);
        // A reproducible build's fixed time also caps the file times it embeds.
        if (source.dateFileAddOnUtc && source.dateFileMater > source.dateFileAddOn)
            source.dateFileMater = source.dateFileAddOn;
    }

    auto first = std::make_unique<font_block>();
    auto further = std::make_unique<font_block>();
    renderer_sections sections;
    uint32_t compressed = 0;
    const outcome built = build_font(fontfile, font_path, base, opt, *first, *further, state, sections, compressed);
    further.reset();
    if (fontfile != nullptr) std::fclose(fontfile);
    if (built != outcome::done) return failed(built);  // the new outputs are discarded with font_out and addon_out
    report_bytes_behind_blocks(font_path, read_exp_block_chain(font_path).bytes_behind);

    const joined_font joined = join_image(base, *first, state, sections);

    const addon_parts addon = build_addon_file(source, joined.image);
    const double raw = double(first->codePageMaxIndex + 1) * 256.0 * first->bytes_per_row * first->bHeightTotal;
    page.print(console_line::result, "compressing = %.1f%% (%.1f%%)\n", double(joined.image.size()) * 100.0 / raw,
               double(compressed) * 100.0 / raw);

    if (!write_outputs(font_out, joined, sections, addon_out, addon, joined.image, opt)) return failed(outcome::unusable_file);
    page.print(console_line::result, "CRC_CM3:0x%08X \n", addon.crc);

    if (opt.testAddOn) {
        // A kept add-on file is read back from disk; a substitute, or one written
        // into a device or FIFO, is inspected as it was written.
        std::vector<uint8_t> written;
        if (opt.no_addon || addon_out.written_in_place()) {
            written = addon_file_bytes(addon, joined.image);
        } else if (std::string ignored; read_file_bytes(names.addon, written, ignored) != file_read::ok) {
            report_file_error("\n\nFehler beim Oeffnen der Addon Datei.", names.addon);
            return failed(outcome::unusable_file);
        }
        page.print(console_line::result, "\nFont.AddOn Inspection\nFILE=%s\n", names.addon.c_str());
        inspect_addon_bytes(names.addon, written);
    }
    page.print(console_line::result, "done.\n");

    // The dot data must end within the 32-bit printers' font region.
    if (sections.graphic.bytes.size() > FLASH_END_ADRESS_VELA) {
        report_flash_overflow(52);
        report_stderr_error("die Punktdaten brauchen %zu Bytes, der Font-Bereich hat 0x%X (%u): %zu Bytes zu viel",
                            sections.graphic.bytes.size(), unsigned(FLASH_END_ADRESS_VELA),
                            unsigned(FLASH_END_ADRESS_VELA), sections.graphic.bytes.size() - FLASH_END_ADRESS_VELA);
        return outcome::flash_overflow;
    }
    return outcome::done;
}

}  // namespace glyphwerk
