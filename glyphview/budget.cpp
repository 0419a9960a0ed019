/*
 * Measures a renderer font image from an add-on file against its flash region and turns any
 * finished flash_budget into German text or tab-separated rows. budget_of_file picks the path: an
 * add-on file is measured here, a boot package goes to package_budget, and both fill the same
 * flash_budget. The formatting functions only read that struct, so they work for either kind. The
 * summary, verdict and layout note are functions of their own, and budget_table builds its text
 * from them.
 */
#include "budget.h"

#include "addon_format.h"
#include "byte_reader.h"
#include "decode.h"
#include "decoded.h"
#include "renderer_image_format.h"
#include "text_format.h"

namespace glyphview {

namespace {

// A character of a code page by its code, and as itself where it is printable ASCII.
std::string character_label(uint32_t code) {
    // The range leaves out the space and DEL and keeps the cast to char lossless: 0x41 gives 'A'
    // 0x41, 0x20 just 0x20.
    return code >= 0x21 && code < 0x7F ? formatf("'%c' 0x%02X", char(code), code) : formatf("0x%02X", code);
}

}  // namespace

flash_budget addon_budget(const std::string& path, const std::vector<uint8_t>& data) {
    const byte_reader file_in(data, "Addon-Datei");
    file_in.require(0, ADDON_FIXED_HEADER_SIZE, "der Kopf");
    if (file_in.u8(ADDON_CLASS, "die Klasse") != FLASH_ADDON_CLASS_FONT) {
        file_in.fail("keine Font-Addon-Datei (Klasse ist nicht 1)");
    }
    const addon_header header = read_addon_header(file_in);
    // Position and size of the payload come from the file itself, so they are checked against its
    // length before anything in the payload is read.
    file_in.require(header.payload_at(), header.payload_size, "das Renderer-Font-Image");
    const uint32_t size = header.payload_size;
    // A payload inside the file can still be too short: with 20 bytes, the descriptor would be
    // read partly from whatever follows the payload.
    if (size < RENDERER_FONT_DESCR_SIZE) file_in.fail("das Renderer-Font-Image ist kuerzer als sein Descriptor");
    const renderer_font_descr d = read_renderer_font_descr(file_in, header.payload_at());
    // The sections lie back to back behind the descriptor, at the offsets it gives.
    const uint64_t margins = RENDERER_FONT_DESCR_SIZE, scope = margins + d.idx_scope,
                   chars = margins + d.idx_char_descr, dots = margins + d.idx_dot_data;
    // The sums are 64-bit, so an index of 0xFFFFFFFF cannot wrap round to a small offset. This
    // order also keeps the subtractions below from going negative and the casts to 32 bits
    // lossless. Equal bounds pass and give an empty section.
    if (!(margins <= scope && scope <= chars && chars <= dots && dots <= size)) {
        file_in.fail("die Abschnitte des Descriptors liegen nicht in Folge im Image");
    }
    flash_budget b;
    b.file = path;
    b.image = "Renderer-Font-Image";
    b.region_size = FLASH_END_ADRESS_VELA;
    b.used = size;
    b.over = size > FLASH_END_ADRESS_VELA ? size - FLASH_END_ADRESS_VELA : 0;
    // Starts count from the image, not from the file. Each size is the distance to the next
    // section, so the rows add up to the image size: idx_scope 400 puts the cascade at 456 and
    // gives the margin table 400 bytes, enough for 100 characters.
    b.parts = {{"Descriptor", "Font-Descriptor", 0, margins, budget_kind::font_head, false},
               {"Randtabelle", "", uint32_t(margins), scope - margins, budget_kind::font_table, false},
               {"Scope-Kaskade", "", uint32_t(scope), chars - scope, budget_kind::tables, false},
               {"Zeichen-Descriptoren", "", uint32_t(chars), dots - chars, budget_kind::font_table, false},
               {"Punktdaten", "", uint32_t(dots), size - dots, budget_kind::font_glyphs, false}};
    // An image that exactly fills the region or overflows it gets no free row.
    if (size < FLASH_END_ADRESS_VELA) {
        b.parts.push_back({"frei", "", size, FLASH_END_ADRESS_VELA - size, budget_kind::free, false});
    }
    return b;
}

flash_budget budget_of_file(const std::string& path, const std::vector<uint8_t>& data) {
    switch (flash_image_kind_of(path, data)) {
        case flash_file::addon: return addon_budget(path, data);
        case flash_file::boot_package: return package_budget(path, data);
        case flash_file::none: break;
    }
    throw decode_error("keine Addon-Datei und kein Boot-Paket");
}

// With 720912 bytes used of 720896, free_bytes stops at 0 and the text ends in ": 16 Bytes zu
// viel".
std::string budget_summary(const flash_budget& b) {
    std::string out =
        formatf("belegt %llu Bytes, frei %llu Bytes, Bereich %llu Bytes", static_cast<unsigned long long>(b.used),
                static_cast<unsigned long long>(b.free_bytes()), static_cast<unsigned long long>(b.region_size));
    if (b.over != 0) out += formatf(": %llu Bytes zu viel", static_cast<unsigned long long>(b.over));
    return out;
}

std::string fit_verdict(const budget_fit& f) {
    return f.over == 0 ? std::string("passt") : formatf("%llu Bytes zu viel", static_cast<unsigned long long>(f.over));
}

// The leading space lets the note follow "Bytes" directly in the table.
const char* fit_layout_note(const budget_fit& f) { return f.same_layout ? "" : " in seinem Layout"; }

std::string budget_table(const flash_budget& b) {
    std::string out = formatf("%s: %s, Bereich 0x%X bis 0x%llX (%llu Bytes)\n", b.file.c_str(), b.image.c_str(),
                              b.region_start, static_cast<unsigned long long>(b.region_start + b.region_size),
                              static_cast<unsigned long long>(b.region_size));
    out += formatf("  %-22s %-20s %-9s %9s %8s\n", "Teil", "Name", "Start", "Bytes", "Anteil");
    for (const budget_part& p : b.parts) {
        // The share is of the region, not of the bytes used, so an overflowing image adds up to
        // more than 100%.
        out += formatf("  %-22s %-20s 0x%07X %9llu %7.2f%%%s\n", p.part.c_str(), p.name.c_str(), p.start,
                       static_cast<unsigned long long>(p.bytes), 100.0 * double(p.bytes) / double(b.region_size),
                       p.moved_down ? "  nach unten verschoben" : "");
    }
    out += budget_summary(b) + "\n";
    for (const budget_font& f : b.fonts) {
        out += formatf("\nFont %s: %u Zeichen mit Bytes\n", f.name.c_str(), f.characters);
        out += formatf("  ungekuerzt und ungeteilt %llu Bytes, belegt %llu Bytes\n",
                       static_cast<unsigned long long>(f.untrimmed), static_cast<unsigned long long>(f.glyph_bytes));
        out += formatf("  gespart: %llu Bytes durch gekuerzte Leerzeilen, %llu Bytes durch geteilte Zeichen\n",
                       static_cast<unsigned long long>(f.saved_by_trimming()),
                       static_cast<unsigned long long>(f.saved_by_sharing()));
        out += "  groesste Zeichen:";
        for (const budget_font::character& c : f.largest) {
            out += formatf(" %s %llu", character_label(c.code).c_str(), static_cast<unsigned long long>(c.bytes));
            // Compares addresses to find the last element, so c must stay a reference; a copy
            // would put a comma behind every entry.
            if (&c != &f.largest.back()) out += ",";
        }
        out += "\n";
    }
    if (!b.fits.empty()) out += "\n";
    for (const budget_fit& f : b.fits) {
        out += formatf("%-10s Bereich %6llu Bytes, Paket %6llu Bytes%s: ", f.controller.c_str(),
                       static_cast<unsigned long long>(f.region), static_cast<unsigned long long>(f.bytes),
                       fit_layout_note(f));
        out += fit_verdict(f) + "\n";
    }
    return out;
}

// An empty name still gets its tab, so each row keeps four columns.
std::string budget_tsv(const flash_budget& b) {
    std::string out = "part\tname\tstart\tbytes\n";
    for (const budget_part& p : b.parts) {
        out += formatf("%s\t%s\t0x%X\t%llu\n", p.part.c_str(), p.name.c_str(), p.start,
                       static_cast<unsigned long long>(p.bytes));
    }
    return out;
}

}  // namespace glyphview
