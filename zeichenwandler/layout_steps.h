// How a package is laid out in its controller's region: where its tables
// stand, how its fonts, texts and ZK number string are listed there, where a
// block goes once it is built, and what the console says about it. The one
// package driver runs the same steps for every controller; each layout of the
// controller table is one implementation.
#pragma once

#include <memory>
#include <string>

#include "avr_controllers.h"
#include "avr_font.h"
#include "emit.h"
#include "records.h"
#include "text_format.h"

namespace zeichenwandler {

// The driver's name on the console and in the C source's banner.
struct driver_banner {
    const char* title;             // "ATMEGA32/64"
    const char* version;           // "v0.3.4b"
    const char* revision_keyword;  // the driver's "$Rev:: ... $"
};

// How the console and the C source differ between the layouts.
struct layout_wording {
    // A blank line stands before each input's name and before the ZK warning's
    // heading, and none under the headings' rules (else the other way round).
    bool names_apart;
    bool numbered_fonts;  // the font externs and pointers carry "// font.nr=<n>"
};

class layout_steps {
public:
    virtual ~layout_steps() = default;

    virtual driver_banner banner() const = 0;
    virtual layout_wording wording() const = 0;
    // How the fonts and texts are written.
    virtual emit_form form() const = 0;
    // The memory map the package is built in: where its tables and its first blocks begin.
    virtual std::unique_ptr<flash_typ> memory_map(const avr_controller& controller) const = 0;
    // The ZK number string is placed before the fonts (else behind the texts),
    // and its C part stands before the font pointer array.
    virtual bool zk_first() const = 0;

    // Lays the tables out for the package's fonts and texts.
    virtual void place_tables(flash_typ& flash, const avr_controller& controller, int fonts, int texts) = 0;
    // Prints where the blocks begin.
    virtual void announce(const flash_typ& flash, uint32_t zk_address, const options_typ& opt) const = 0;

    // Lists the next font's descriptor (when the package lists its fonts).
    virtual void list_font(flash_typ& flash, const options_typ& opt) = 0;
    // A font left out of a single-font package.
    virtual void skip_font(flash_typ& /*flash*/) {}
    // Where the console counts a font's block from.
    virtual uint32_t font_start(const flash_typ& flash) const = 0;
    // The font's block is built from start: reports it and moves it into place.
    virtual void font_built(flash_typ& flash, const package_font& font, uint32_t start, const std::string& path,
                            const options_typ& opt) = 0;
    // All fonts are placed.
    virtual void fonts_done(const options_typ& /*opt*/) const {}

    // The texts' blocks begin.
    virtual void begin_texts(flash_typ& /*flash*/) {}
    // A text's block is built from start: reports it and moves it into place.
    virtual void text_built(flash_typ& flash, uint32_t start, const options_typ& opt) = 0;

    // The ZK number string: its pointer's place, the console's heading, and its block built from start.
    virtual uint32_t zk_pointer(const flash_typ& flash) const = 0;
    virtual void print_zk_heading(const console_page& page, const std::string& zk) const = 0;
    virtual void zk_built(flash_typ& /*flash*/, uint32_t /*start*/, const std::string& /*zk*/,
                          const options_typ& /*opt*/) {}

    // The memory report at the end of a run.
    virtual void report(const console_page& page, const flash_typ& flash) const = 0;

    // The width of the tables' pointers: 32 bits in the two-half layout.
    bool wide() const { return form().wide_pointers; }
};

// The steps of each layout, fresh for one run.
std::unique_ptr<layout_steps> one_region_layout();
std::unique_ptr<layout_steps> two_halves_layout();

// The steps of a controller's layout, fresh for one run.
inline std::unique_ptr<layout_steps> layout_steps_for(const avr_controller& controller) {
    return controller.layout == package_layout::two_halves ? two_halves_layout() : one_region_layout();
}

}  // namespace zeichenwandler
