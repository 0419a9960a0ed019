// The ATmega128's linked layout: a header of 32-bit pointers at the region's
// start, the font and text lists behind it, and data blocks built in the upper
// half (from 0x10000) and moved into the lower half when they fit.
#include <cstdio>
#include <utility>

#include "avr_two_halves_layout.h"
#include "layout_steps.h"
#include "tools_zeichenwandler.h"
#include "report.h"

namespace zeichenwandler {
namespace {

inline constexpr char VERSION_TWO_HALVES[] = "v0.0.2b";
inline constexpr char REVISION_KEYWORD_TWO_HALVES[] = "$Rev:: 80     $";

enum class block_kind { font, text, zk };

// Where the block's address is kept: the last font or text list entry, or the ZK pointer.
uint32_t pointer_of(const flash_typ& flash, block_kind kind) {
    switch (kind) {
        case block_kind::font: return flash.fnt_ptr_ptr - FLASH_FONT_PTR_ARR_bSIZE;
        case block_kind::text: return flash.txt_ptr_ptr - FLASH_TEXT_PTR_ARR_bSIZE;
        case block_kind::zk: break;
    }
    return flash.flash_start_ptr + FLASH_ZKNR_INDEX;
}

// Statistics of one block before its move.
void print_size_with_data(const console_page& page, int brutto, int start, int data, int end, int netto,
                          const char* s) {
    if (print_small_size(page, netto)) return;
    page.print(console_line::statistics,
               "    Brutto-Size   %s-Start   %s-Data   %s-End   Netto-Size   Netto in %% Brutto\n"
               "    -----------------------------------------------------------------------------------------\n"
               "       %8d          %6X         %6X        %6X     %8d             %6.2f%%\n",
               s, s, s, brutto, unsigned(start), unsigned(data), unsigned(end), netto, netto_share(netto, brutto));
}

// Report of one move: a result of the run, on every page.
void print_move(const console_page& page, int start, int data, int end, int freeMem) {
    if (page.small_output()) {
        page.print(console_line::result, "    Optimiere Flash Speicher an: : %6X\n", unsigned(start));
    } else {
        page.print(console_line::result, "    optimize             %6X         %6X        %6X     %8d free               \n",
                   unsigned(start), unsigned(data), unsigned(end), freeMem);
    }
}

// Moves the block just built into the lower half when it fits (first fit in
// build order) and gives its upper-half space back; a font's character
// entries are rewritten for the new addresses. length is the block's true
// length. Prints the move line.
void move_to_low_memory(const console_page& page, flash_typ& flash, block_kind kind, uint32_t length) {
    const uint32_t pointer = pointer_of(flash, kind);
    const uint32_t src = get_pointer(flash, pointer, true);
    const uint32_t dst = flash.flash_LoMem_ptr;
    // A block beyond the image (a run that overflows anyway) stays where it is.
    if (!lower_half_takes(dst, length) || src < UPPER_HALF_START || uint64_t(src) + length > FLASH_MEM_SIZE) {
        if (kind == block_kind::font) flash.fnt_desc_ptr = flash.fnt_graph_ptr;
        return;
    }
    const uint32_t offset = src - dst;
    flash.mem.move(dst, src, length);
    put_pointer(flash, pointer, dst, true);
    if (kind == block_kind::font) {
        for (uint32_t k = 0; k < 256; ++k) {
            const uint32_t at = dst + FNT_DESCR_AVR_HEADER_SIZE + FNT_DESCR_ARR_AVR_bSIZE * k;
            uint8_t bytes[FNT_DESCR_ARR_AVR_bSIZE];
            for (uint32_t i = 0; i < FNT_DESCR_ARR_AVR_bSIZE; ++i) bytes[i] = get_byte(flash, at + i);
            avr_glyph_entry entry = read_avr_glyph_entry(byte_reader(bytes, sizeof bytes, "Flash-Image"));
            entry.address = uint16_t(entry.address - offset);
            write_avr_glyph_entry(entry, bytes);
            put_bytes(flash, at, bytes, FNT_DESCR_ARR_AVR_bSIZE);
        }
    }
    flash.flash_LoMem_ptr += length;
    if (kind == block_kind::font) {
        flash.fnt_desc_ptr = flash.fnt_graph_ptr - length;
    } else {
        flash.fnt_graph_ptr -= length;
    }

    const uint32_t start = get_pointer(flash, pointer, true);
    print_move(page, int(start), int(kind == block_kind::font ? start + FNT_DESCR_AVR_SIZE : start), int(start + length),
               int(UPPER_HALF_START - flash.flash_LoMem_ptr));
}

// The 32-bit pointers of a list from at up to its zero, each as " %06x, ".
void print_list(const console_page& page, const flash_typ& flash, uint32_t at, uint32_t entry_size) {
    for (; at < FLASH_MEM_SIZE; at += entry_size) {
        const uint32_t entry = get_pointer(flash, at, true);
        if (entry == 0) break;
        page.print(console_line::statistics, " %06x, ", entry);
    }
    page.print(console_line::statistics, "\n");
}

class two_halves_steps final : public layout_steps {
public:
    driver_banner banner() const override { return {"ATMEGA128", VERSION_TWO_HALVES, REVISION_KEYWORD_TWO_HALVES}; }
    layout_wording wording() const override { return {true, true}; }
    emit_form form() const override { return {true, 6, false, true, true}; }
    // The blocks are built from the upper half and moved down; the header and lists come first.
    std::unique_ptr<flash_typ> memory_map(const avr_controller& c) const override {
        return make_flash(c.region_start, c.region_end, UPPER_HALF_START, 0);
    }
    bool zk_first() const override { return false; }

    // The header and the lists for fonts and texts, the lower half behind
    // them, the upper half empty.
    void place_tables(flash_typ& flash, const avr_controller& c, int fonts, int texts) override {
        const two_halves_tables t = two_halves_tables_of(c, uint32_t(fonts), uint32_t(texts));
        avr_package_header header;
        header.font_list = t.font_list;
        header.text_list = t.text_list;
        uint8_t bytes[AVR_HEADER_SIZE];
        write_avr_package_header(header, bytes);
        put_bytes(flash, flash.flash_start_ptr, bytes, AVR_HEADER_SIZE);
        flash.fnt_ptr_ptr = header.font_list;
        flash.txt_ptr_ptr = header.text_list;
        flash.flash_LoMem_ptr = t.lower_data;
        flash.fnt_desc_ptr = UPPER_HALF_START;
        flash.fnt_graph_ptr = UPPER_HALF_START + FNT_DESCR_AVR_SIZE;
    }

    void announce(const flash_typ& flash, uint32_t /*zk_address*/, const options_typ& opt) const override {
        console_of(opt).print(console_line::result, "  FLASH 0x%05X ... 0x%05X size(0x%x, %d) \n", flash.flash_start_ptr,
                              flash.flash_end_ptr, flash.flash_end_ptr - flash.flash_start_ptr,
                              int(flash.flash_end_ptr - flash.flash_start_ptr));
    }

    // The converted font is listed also in a single-font package, so the
    // printer finds it and the move can rewrite its entry.
    void list_font(flash_typ& flash, const options_typ& /*opt*/) override {
        put_pointer(flash, flash.fnt_ptr_ptr, flash.fnt_desc_ptr, true);
        flash.fnt_ptr_ptr += FLASH_FONT_PTR_ARR_bSIZE;
        put_pointer(flash, flash.fnt_ptr_ptr, 0, true);
    }

    // A skipped font is neither listed nor moved.
    void skip_font(flash_typ& flash) override { flash.fnt_graph_ptr = flash.fnt_desc_ptr + FNT_DESCR_AVR_SIZE; }

    uint32_t font_start(const flash_typ& flash) const override { return flash.fnt_desc_ptr; }

    void font_built(flash_typ& flash, const package_font& font, uint32_t start, const std::string& path,
                    const options_typ& opt) override {
        // The true length: a block beyond 65535 bytes is never moved on a truncated packedSize.
        const uint32_t length = flash.fnt_graph_ptr - start;
        const uint32_t entry = flash.fnt_ptr_ptr - FLASH_FONT_PTR_ARR_bSIZE;
        const console_page page = console_of(opt);
        const uint32_t listed = get_pointer(flash, entry, true);
        print_size_with_data(page, font.height * font.byte_width * 256 + int(FNT_DESCR_AVR_SIZE), int(listed),
                             int(listed + FNT_DESCR_AVR_SIZE), int(flash.fnt_graph_ptr), font.packedSize, "Graphik");
        move_to_low_memory(page, flash, block_kind::font, length);
        flash.fnt_graph_ptr = flash.fnt_desc_ptr + FNT_DESCR_AVR_SIZE;
        // The C source places a font with 16-bit pointers: one that stays in the upper half
        // cannot be placed like the image, whatever the linker makes of it.
        const uint32_t placed = get_pointer(flash, entry, true);
        if (placed >= UPPER_HALF_START && high_fonts_++ == 0) first_high_ = {path, placed};
    }

    void fonts_done(const options_typ& opt) const override {
        if (opt.no_c || high_fonts_ == 0) return;
        report_stderr_warning("%d Font(s) oberhalb von 64 KiB (der erste: '%s' ab 0x%05X): die C-Quelle kann sie nicht "
                              "wie das Boot-Paket ablegen",
                              high_fonts_, first_high_.first.c_str(), first_high_.second);
    }

    void begin_texts(flash_typ& flash) override { flash.fnt_graph_ptr = flash.fnt_desc_ptr; }

    void text_built(flash_typ& flash, uint32_t start, const options_typ& opt) override {
        const uint32_t length = flash.fnt_graph_ptr - start;
        const console_page page = console_of(opt);
        print_size_with_data(page, int(length), int(start), int(start), int(flash.fnt_graph_ptr), int(length) + 6,
                             "   Text");
        move_to_low_memory(page, flash, block_kind::text, length);
    }

    uint32_t zk_pointer(const flash_typ& flash) const override { return flash.flash_start_ptr + FLASH_ZKNR_INDEX; }

    void print_zk_heading(const console_page& page, const std::string& zk) const override {
        page.print(console_line::progress,
                   "\n  ZK-Nummer: schreibe Nummer-String: \"%s\"\n  ---------\n  schreibe ZK-Nummer-String: \"%s\"\n",
                   zk.c_str(), zk.c_str());
    }

    void zk_built(flash_typ& flash, uint32_t start, const std::string& zk, const options_typ& opt) override {
        const uint32_t length = flash.fnt_graph_ptr - start;
        const console_page page = console_of(opt);
        print_size_with_data(page, int(zk.size()), int(start), int(start), int(flash.fnt_graph_ptr), int(length),
                             "   ZKNr");
        move_to_low_memory(page, flash, block_kind::zk, length);
    }

    // How much of each half the package takes, the header and the lists.
    void report(const console_page& page, const flash_typ& flash) const override {
        const uint32_t start = flash.flash_start_ptr;
        const int usedL = int(flash.flash_LoMem_ptr - start);
        const int allL = int(UPPER_HALF_START - start);
        const int usedH = int(flash.fnt_graph_ptr) - int(UPPER_HALF_START);
        const int allH = int(flash.flash_end_ptr - UPPER_HALF_START);
        auto percent = [](int used, int all) { return double(used) * 100.0 / double(all); };
        const console_line kind = console_line::statistics;
        page.print(kind, "\nSpeicherbedarf Flash: %6d von %6d Bytes (%5.1f%% belegt)\n", usedL + usedH, allL + allH,
                   percent(usedL + usedH, allL + allH));
        page.print(kind, "                 low: %6d von %6d Bytes (%5.1f%% belegt)\n", usedL, allL, percent(usedL, allL));
        page.print(kind, "               heigh: %6d von %6d Bytes (%5.1f%% belegt)\n\n", usedH, allH,
                   percent(usedH, allH));
        page.print(kind, "\n  FLASH 0x%05X ... 0x%05X size(0x%x, %d)\n", start, flash.flash_end_ptr,
                   flash.flash_end_ptr - start, int(flash.flash_end_ptr - start));
        const std::vector<uint8_t> bytes = flash.mem.bytes(start, start + AVR_HEADER_SIZE);
        const avr_package_header header = read_avr_package_header(byte_reader(bytes, "Flash-Image"));
        page.print(kind, "  HEAD  NULL:%08X,  ZKNR:%08X,  *FONT:%08X,  *TEXT:%08X \n", header.free_word, header.zk,
                   header.font_list, header.text_list);
        page.print(kind, "  Font*");
        print_list(page, flash, header.font_list, FLASH_FONT_PTR_ARR_bSIZE);
        page.print(kind, "  Text*");
        print_list(page, flash, header.text_list, FLASH_TEXT_PTR_ARR_bSIZE);
        page.print(kind, "  gaps  low:%8d, high:%8d \n", int(UPPER_HALF_START - flash.flash_LoMem_ptr),
                   int(flash.flash_end_ptr) - int(flash.fnt_graph_ptr));
    }

private:
    int high_fonts_ = 0;  // fonts left in the upper half
    std::pair<std::string, uint32_t> first_high_;
};

}  // namespace

std::unique_ptr<layout_steps> two_halves_layout() { return std::make_unique<two_halves_steps>(); }

}  // namespace zeichenwandler
