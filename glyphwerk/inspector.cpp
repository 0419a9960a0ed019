/*
 * Prints a readable report of an addon file: header fields, file names, the renderer font
 * descriptor and short hex dumps of the sections its indexes point to. inspectFontAddOn loads the
 * file into memory and passes the bytes to inspect_addon_bytes, which goes from the header to the
 * payload at the position the header gives. A short file or a wrong CRC leads to warnings but does
 * not stop the report; a file that is unnamed or cannot be read gives a failed outcome. The dumps
 * share one row format, built by dump_rows and hexDumpStr.
 */
#include "inspector.h"

#include <cerrno>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "addon_file.h"
#include "file_bytes.h"
#include "little_endian.h"
#include "report.h"
#include "renderer_image.h"
#include "text_format.h"
#include "tools_glyphwerk.h"

namespace glyphwerk {
// Appends rows of 16 cells, aligned to multiples of 16 counted from mem; cells outside the wanted
// or available bytes show a dot. With start 5, length 16 and available 12, row 0 has 5 dots, bytes
// 5 to 11 and 4 dots, and row 16 is all dots.
void dump_rows(std::string& result, const uint8_t* mem, uint32_t start, uint32_t length, uint64_t available) {
    const uint64_t end = uint64_t(start) + length;
    // Falls back to start when the available bytes end before it, so that no cell is read from
    // mem.
    const uint64_t present_end = end < available ? end : (available > start ? available : start);
    for (uint64_t row = start / 16 * 16; row < end; row += 16) {
        appendf(result, "%08X : ", unsigned(row));
        std::string hex_column, display;
        for (uint64_t at = row; at < row + 16; ++at) {
            if (at >= start && at < present_end) {
                hexDumpStr(hex_column, display, mem, uint32_t(at), 1);
            } else {
                hex_column += " . ";
                // A space per skipped leading cell keeps each character in its column; cells
                // behind the data need none, as nothing follows them.
                if (at < start) display += ' ';
            }
        }
        result += hex_column;
        result += ' ';
        result += display;
        result += '\n';
    }
}

namespace {

// The inspector's report is its result: every line stands whatever the flags say.
constexpr console_line REPORT = console_line::result;

// Prints a file name field at position p and returns the position behind its fill.
uint32_t print_file_name(const char* label, const std::string& name, uint32_t p, uint32_t length) {
    console_print(REPORT, "%08x : %s=", p, label);
    std::string shown;
    for (char c : name) shown += printChar(c);
    console_print(REPORT, "%s", shown.c_str());
    // The fill follows from the position where the name ends, not from its length alone.
    const uint32_t fill = word_fill(p + length);
    console_print(REPORT, " size=%d, wAlign=%d \n", int(length), int(fill));
    return p + length + fill;
}

// A 16-byte section dump starting at file position f, in the 32 bytes from f
// rounded down to a multiple of 16.
void print_section_dump(const byte_reader& in, uint32_t f, uint32_t g, const char* title) {
    // f % 16 is at most 15, so the 16 bytes always end inside the window: f = 0x12F gives base
    // 0x120 and window bytes 15 to 30. The dump's row addresses count from the window; the title
    // line carries the file position.
    const uint64_t base = f / 16 * 16;
    uint8_t window[32];
    for (uint32_t i = 0; i < 32; ++i) window[i] = uint8_t(in.u8(base + i, "ein Abschnitt"));
    const uint64_t available = in.size() > base ? in.size() - base : 0;
    std::string dump;
    dump_rows(dump, window, f % 16, 16, available);
    // Drops the last row's newline, because the format below adds its own.
    dump.pop_back();
    console_print(REPORT, "%08x (%08x) : %s \n%s\n", f, g, title, dump.c_str());
}

}  // namespace

// Appends without clearing, so dump_rows can build a row byte by byte. Each byte takes three
// characters in the hex column, as wide as a dot cell.
void hexDumpStr(std::string& hexStr, std::string& ascStr, const uint8_t* mem, uint32_t start, uint32_t length) {
    for (uint32_t i = start; i < start + length; ++i) {
        appendf(hexStr, "%02X ", mem[i]);
        ascStr += printChar(char(mem[i]));
    }
}

void inspect_addon_bytes(const std::string& addon_fileName, const std::vector<uint8_t>& file) {
    // A short or foreign file is shown as far as it goes: values past its end read as 0.
    const byte_reader in(file, "Addon-Datei", past_end::reads_as_zero);
    const addon_header h = read_addon_header(in);
    console_print(REPORT, "\nFont.AddOn Inspection\n");
    console_print(REPORT, "FILE=%s\n", addon_fileName.c_str());
    console_print(REPORT, "           FlashAddOnHeaderType\n");

    console_print(REPORT, "%08x : CRC_CM3=0x%08X (%d)\n", ADDON_CRC_CM3, h.crc, int32_t(h.crc));
    const uint32_t computed = addon_crc(file.data(), file.size());
    // A file under 4 bytes cannot hold a whole 32-bit CRC; part of h.crc would be zeros read past
    // the end, so nothing is compared.
    if (file.size() >= 4 && computed != h.crc) {
        // A mismatch is the inspection's finding: it stands on the page whatever the flags say.
        report_page_message(console_page(), console_line::warning,
                            "Warnung: die gespeicherte CRC 0x%08X passt nicht zum Inhalt der Datei (berechnet 0x%08X)\n",
                            h.crc, computed);
    }
    console_print(REPORT, "%08x : bDateFileMater=%s \n", ADDON_DATE_FILE_MATER, h.date_mater.c_str());
    console_print(REPORT, "%08x : bSizeFilenameMater=0x%02X (%d) \n", ADDON_SIZE_FILENAME_MATER, h.name_size_mater,
                  int(h.name_size_mater));
    console_print(REPORT, "%08x : wSizeFileMater=0x%08X (%d)\n", ADDON_SIZE_FILE_MATER, h.size_mater,
                  int32_t(h.size_mater));
    console_print(REPORT, "%08x : bDateFileAddOn=%s \n", ADDON_DATE_FILE_ADDON, h.date_addon.c_str());
    console_print(REPORT, "%08x : bSizeFilenameAddOn=0x%02X (%d) \n", ADDON_SIZE_FILENAME_ADDON, h.name_size_addon,
                  int(h.name_size_addon));
    const uint32_t S = h.payload_size;
    console_print(REPORT, "%08x : wSizePayloadAddOn=0x%08X (%d)\n", ADDON_SIZE_PAYLOAD, S, int32_t(S));
    console_print(REPORT, "          FlashAddOnHeaderType.FlashAddOnIdType\n");
    console_print(REPORT, "%08x : sSubsubclass=0x%04X (%d)\n", ADDON_SUBSUBCLASS, h.subsubclass, int(h.subsubclass));
    console_print(REPORT, "%08x : bSubclass=0x%02X (%d) \n", ADDON_SUBCLASS, h.subclass, int(h.subclass));
    console_print(REPORT, "%08x : FlashAddOnClassType.bClass=0x%02X (%d) \n", ADDON_CLASS, h.addon_class,
                  int(h.addon_class));
    console_print(REPORT, "           FlashAddOnHeaderType.FileNames\n");
    print_file_name("fileNameMater", h.name_mater, ADDON_FIXED_HEADER_SIZE, h.name_size_mater);
    print_file_name("fileNameAddOn", h.name_addon, h.name_addon_at(), h.name_size_addon);
    const uint32_t H = h.payload_at();
    console_print(REPORT, "END AddOn.header  size=%04X (%d) \n\n", H, int(H));
    console_print(REPORT, "\n         Font Binary: offset=0x%08X \n", H);

    const renderer_font_descr d = read_renderer_font_descr(in, H);
    // The length stops at the field's size, so a name that fills it without a closing zero does
    // not run on into the next member.
    const std::string name(reinterpret_cast<const char*>(d.name), strnlen(reinterpret_cast<const char*>(d.name), sizeof d.name));
    console_print(REPORT, "%08x (%08x) : bName=%s \n", H, 0u, name.c_str());
    // Every field of the descriptor's table; sCharIdxMax is shown as the count of characters.
    for (const renderer_descr_field& f : RENDERER_DESCR_FIELDS) {
        if (std::strcmp(f.c_name, "sCharIdxMax") == 0) {
            console_print(REPORT, "%08x (%08x) : NUMBEROFCHARS=%d (0x%02X) \n", H + f.offset, f.offset,
                          int(d.characters()), d.characters());
            continue;
        }
        const char* note = std::strcmp(f.c_name, "bAlignment") == 0        ? "(Alignment-Klassifizierung des Fonts ) "
                           : std::strcmp(f.c_name, "bAlignmentSpare") == 0 ? "(FUTURE use character kerning, lineSpace offset) "
                                                                           : "";
        const uint32_t value = f.get(d);
        // The first number is the position in the file, the one in parentheses the position within
        // the font binary; the dump titles below keep this pair.
        console_print(REPORT, "%08x (%08x) : %s=%d (0x%02X) %s\n", H + f.offset, f.offset, f.c_name, int(value), value,
                      note);
    }
    const uint32_t indexes[3] = {d.idx_scope, d.idx_char_descr, d.idx_dot_data};

    // The margin table: always one row of 16 bytes.
    const uint32_t margins = H + RENDERER_FONT_DESCR_SIZE;
    uint8_t first_margins[32];
    for (uint32_t i = 0; i < 32; ++i) first_margins[i] = uint8_t(in.u8(uint64_t(margins) + i, "die Randtabelle"));
    std::string dump;
    // A file that ends 5 bytes into the table shows 5 values and 11 dots instead of the zeros the
    // reader supplied.
    dump_rows(dump, first_margins, 0, 16, file.size() > margins ? file.size() - margins : 0);
    dump.pop_back();
    console_print(REPORT, "%08x (%08x) : %s \n%s\n", margins, RENDERER_FONT_DESCR_SIZE, "DUMP: RendererCharMarginsType",
                  dump.c_str());

    static const char* const titles[3] = {
        "DUMP: RendererFontScopeSpecCascadeDescriptorType (.wIdxPotpourriScope)",
        "DUMP: PotpourriCharDescr (.wIdxPotpourriCharDescr)",
        "DUMP: font_grafik (.wIdxPotpourriDotData)",
    };
    for (int k = 0; k < 3; ++k) {
        // The stored indexes count from the end of the descriptor, g from its start: index 0 would
        // land on the margin table.
        const uint32_t g = indexes[k] + RENDERER_FONT_DESCR_SIZE;
        print_section_dump(in, H + g, g, titles[k]);
    }
    // Picks the last 16 bytes of the payload: S = 0x1000 gives g = 0xFF0, and the EOF line then
    // names H + 0x1000.
    const uint32_t g = S - 16;
    print_section_dump(in, H + g, g, "DUMP: EOF");
    console_print(REPORT, "%08x : EOF \n", H + S);
    console_print(REPORT, "end Font.AddOn Inspection: %s\n", addon_fileName.c_str());
}

void warn_unless_whole_addon_file(const std::string& addon_fileName, const std::vector<uint8_t>& file) {
    const std::string differences = addon_file_differences(file.data(), file.size());
    // An empty text means that no difference was found, so a whole file adds no line.
    if (!differences.empty()) {
        report_stderr_warning("'%s' ist keine ganze Addon-Datei: %s", addon_fileName.c_str(), differences.c_str());
    }
}

outcome no_addon_file_named() {
    // The console's line stands as it always has; the next line says why there is no file to open.
    errno = ENOENT;
    // No open has been tried here, so errno is set first; otherwise it could still hold the result
    // of some earlier call.
    report_file_error("\n\nFehler beim Oeffnen der Addon Datei.", "");
    report_stderr_error("keine Addon-Datei angegeben; -T und -CRC nehmen eine Datei mit der Endung .addon");
    return outcome::unusable_file;
}

// The check for a whole file runs last, so the report is printed in any case once the file is
// read. Its warning, like a CRC mismatch, leaves the outcome at done; callers cannot tell such a
// file by the return value.
outcome inspectFontAddOn(const std::string& addon_fileName) {
    if (addon_fileName.empty()) return no_addon_file_named();
    std::vector<uint8_t> file;
    std::string ignored;
    if (read_file_bytes(addon_fileName, file, ignored) != file_read::ok) {
        report_file_error("\n\nFehler beim Oeffnen der Addon Datei.", addon_fileName);
        return outcome::unusable_file;
    }
    inspect_addon_bytes(addon_fileName, file);
    warn_unless_whole_addon_file(addon_fileName, file);
    return outcome::done;
}

}  // namespace glyphwerk
