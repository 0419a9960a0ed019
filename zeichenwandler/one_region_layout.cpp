// The ATmega32 and ATmega64 layout: the font pointer table, the ZK slot and
// the text table at the region's start with 16-bit pointers, then the font
// descriptors, then the ZK number string, the glyphs and the texts, each
// where it is built.
#include <cstdio>

#include "avr_one_region_layout.h"
#include "layout_steps.h"
#include "tools_zeichenwandler.h"

namespace zeichenwandler {
namespace {

inline constexpr char VERSION_ONE_REGION[] = "v0.3.4b";
inline constexpr char REVISION_KEYWORD_ONE_REGION[] = "$Rev:: 79     $";

class one_region_steps final : public layout_steps {
public:
    driver_banner banner() const override { return {"ATMEGA32/64", VERSION_ONE_REGION, REVISION_KEYWORD_ONE_REGION}; }
    layout_wording wording() const override { return {false, false}; }
    emit_form form() const override { return {false, 4, true, false, false}; }
    // The tables at the region's start, the text table behind the font pointers and the ZK slot.
    std::unique_ptr<flash_typ> memory_map(const avr_controller& c) const override {
        return make_flash(c.region_start, c.region_end, c.region_start, one_region_tables_of(c, 0, 0).text_table);
    }
    bool zk_first() const override { return true; }

    void place_tables(flash_typ& flash, const avr_controller& c, int fonts, int texts) override {
        const one_region_tables t = one_region_tables_of(c, uint32_t(fonts), uint32_t(texts));
        flash.fnt_desc_ptr = t.descriptors;
        flash.fnt_graph_ptr = t.data;
    }

    void announce(const flash_typ& flash, uint32_t zk_address, const options_typ& opt) const override {
        console_of(opt).print(console_line::statistics,
                              "   DUMP &font:%05X,  ZKnr:%05X, &text:%05X, descF0:%05X, graphF0:%05X, \n\n",
                              flash.flash_start_ptr, zk_address, flash.txt_ptr_ptr, flash.fnt_desc_ptr,
                              flash.fnt_graph_ptr);
    }

    // Only a package of several fonts has a pointer table.
    void list_font(flash_typ& flash, const options_typ& opt) override {
        if (!opt.multiple_fonts) return;
        put_pointer(flash, flash.fnt_ptr_ptr, flash.fnt_desc_ptr, false);
        flash.fnt_ptr_ptr += avr_pointer_size(false);
        put_pointer(flash, flash.fnt_ptr_ptr, 0, false);
    }

    uint32_t font_start(const flash_typ& flash) const override { return flash.fnt_graph_ptr; }

    void font_built(flash_typ& flash, const package_font& font, uint32_t start, const std::string& /*path*/,
                    const options_typ& opt) override {
        print_size(console_of(opt), font.height * font.byte_width * 256 + int(FNT_DESCR_AVR_SIZE), int(start),
                   int(flash.fnt_graph_ptr), int(flash.fnt_graph_ptr - start + FNT_DESCR_AVR_SIZE), "Graphik");
    }

    void text_built(flash_typ& flash, uint32_t start, const options_typ& opt) override {
        const int size = int(flash.fnt_graph_ptr - start + AVR_TEXT_ENTRY_SIZE);
        print_size(console_of(opt), size, int(start), int(flash.fnt_graph_ptr), size, "   Text");
    }

    uint32_t zk_pointer(const flash_typ& flash) const override { return flash.flash_start_ptr + ZK_POINTER_SLOT; }

    void print_zk_heading(const console_page& page, const std::string& zk) const override {
        page.print(console_line::progress, "  ZK-String:\n  ----------\n  schreibe ZK-Nummer-String: \"%s\"\n",
                   zk.c_str());
    }

    void report(const console_page& page, const flash_typ& flash) const override {
        const uint32_t used = flash.fnt_graph_ptr - flash.flash_start_ptr;
        const uint32_t size = flash.flash_end_ptr - flash.flash_start_ptr;
        page.print(console_line::statistics, "\nSpeicherbedarf Flash-Graphik: %i von %i Bytes (%2.1f%% belegt)\n\n",
                   int(used), int(size), 100.0 * double(used) / double(size));
    }
};

}  // namespace

std::unique_ptr<layout_steps> one_region_layout() { return std::make_unique<one_region_steps>(); }

}  // namespace zeichenwandler
