// Run options and the memory maps of the 8-bit printers.
#pragma once

#include <algorithm>
#include <cstdint>

#include "avr_controllers.h"
#include "avr_flash_image.h"
#include "avr_package_format.h"
#include "console_page.h"
#include <cstring>
#include <memory>
#include <vector>

namespace zeichenwandler {

inline constexpr char version_string[] = "V3_4b";
inline constexpr char version_description[] = "Font & Text Packages for Tern MEGA32/64/128 Printers.";

inline constexpr int FONT_ANZ = 14;   // fonts in one package
inline constexpr int TEXT_ANZ = 255;  // texts in one package


// Switches of one run, with the defaults a run starts from.
struct options_typ {
    uint8_t boot_start = 1;             // boot package file begins with the start code
    uint8_t boot_ende = 1;              // ... ends with the end code
    uint8_t boot_header_and_check = 1;  // ... carries the header and the check bytes
    uint8_t multiple_fonts = 1;         // font pointer table, ZK string, all fonts
    uint8_t compress_fonts = 1;         // trim blank rows and share glyph bytes
    uint8_t halt_on_exit = 0;
    const avr_controller* controller = &AVR_CONTROLLERS[0];  // the target controller, ATmega32 by default
    uint8_t quiet = 0;
    uint8_t small_output = 0;
    uint8_t no_c = 1;                   // do not keep the C source
    uint8_t no_bpk = 0;                 // do not keep the boot package file
};

// The package region of one target with its write positions and the image,
// indexed by flash address.
struct flash_typ {
    uint32_t flash_start_ptr;  // first address of the package region
    uint32_t flash_end_ptr;    // end of the region (exclusive)
    uint32_t fnt_ptr_ptr;      // write position in the font pointer table
    uint32_t txt_ptr_ptr;      // write position in the text table
    uint32_t fnt_desc_ptr;     // address of the next font descriptor
    uint32_t fnt_graph_ptr;    // next free address of the data area
    uint32_t flash_LoMem_ptr;  // ATmega128 layout only
    flash_image mem;
};

// A memory map on the heap, image zeroed, with the given region and tables.
inline std::unique_ptr<flash_typ> make_flash(uint32_t start, uint32_t end, uint32_t fnt_ptr, uint32_t txt_ptr) {
    auto flash = std::make_unique<flash_typ>();  // value-initialised: all zero
    flash->mem = flash_image(start);
    flash->flash_start_ptr = start;
    flash->flash_end_ptr = end;
    flash->fnt_ptr_ptr = fnt_ptr;
    flash->txt_ptr_ptr = txt_ptr;
    return flash;
}

// Accessors of the image. Writes never go past the image: an address beyond
// it lies beyond every region end, so the run's flash check reports it; reads
// there give 0.
inline void put_byte(flash_typ& flash, uint32_t address, uint8_t value) { flash.mem.put(address, value); }
inline void put_bytes(flash_typ& flash, uint32_t address, const uint8_t* bytes, uint32_t count) {
    flash.mem.put(address, bytes, count);
}
inline uint8_t get_byte(const flash_typ& flash, uint32_t address) { return flash.mem.get(address); }

// A pointer of the package's tables at offset, as wide as its layout's pointers.
inline void put_pointer(flash_typ& flash, uint32_t offset, uint32_t address, bool wide) {
    uint8_t bytes[4];
    write_avr_pointer(address, wide, bytes);
    put_bytes(flash, offset, bytes, avr_pointer_size(wide));
}
inline uint32_t get_pointer(const flash_typ& flash, uint32_t offset, bool wide) {
    uint8_t bytes[4] = {};
    for (uint32_t i = 0; i < avr_pointer_size(wide); ++i) bytes[i] = get_byte(flash, offset + i);
    return read_avr_pointer(byte_reader(bytes, sizeof bytes, "Flash-Image"), wide);
}

}  // namespace zeichenwandler
