/*
 * Keeps the two-half flash image in order: header and list entries hold 32-bit addresses, and a
 * finished block goes from the upper half to the first free bytes of the lower half if it fits
 * there. setup_layout128 has to run first, because it sets the pointers in flash_typ that the rest
 * reads and advances. move_to_low_memory finds a block only through its entry in flash, so that
 * entry must be written before the move. The remaining functions report and leave the image as it
 * is.
 */
#include "layout128.h"

#include <cstdio>
#include <cstring>

#include "emit.h"

namespace zeichenwandler {

void setup_layout128(flash_typ* flash, int fontanz, int textanz) {
    flash->fnt_idx_ptr = FLASH_FONT_LIST_MEGA128;
    // One entry more than there are fonts, and below one more than there are texts, leaves room
    // for the zero entry at which dump_flash_header stops reading.
    flash->txt_idx_ptr = flash->fnt_idx_ptr + FLASH_FONT_PTR_ARR_bSIZE * uint32_t(fontanz + 1);
    flash->fnt_ptr_ptr = flash->fnt_idx_ptr;
    flash->txt_ptr_ptr = flash->txt_idx_ptr;
    flash->flash_LoMem_ptr = flash->txt_idx_ptr + FLASH_TEXT_PTR_ARR_bSIZE * uint32_t(textanz + 1);
    flashmemSet32adr(flash, FLASH_TEXT_LIST_ADDRESS_MEGA128, flash->txt_idx_ptr);
    flashmemSet32adr(flash, FLASH_FONT_LIST_ADDRESS_MEGA128, flash->fnt_ptr_ptr);
    flash->fnt_desc_ptr = FLASH_HIMEM_MEGA128;
    flash->fnt_graph_ptr = FLASH_HIMEM_MEGA128 + FNT_DESCR_AVR_SIZE;
}

namespace {

// Where the block's address is kept: the last font or text list entry, or the ZK pointer.
uint32_t pointer_of(const flash_typ* flash, block_kind kind) {
    switch (kind) {
        // Both list pointers already stand behind the entry written last, so the block's own entry
        // is one step back; a call before anything is listed would reach in front of the list.
        case block_kind::font: return flash->fnt_ptr_ptr - FLASH_FONT_PTR_ARR_bSIZE;
        case block_kind::text: return flash->txt_ptr_ptr - FLASH_TEXT_PTR_ARR_bSIZE;
        case block_kind::zk: break;
    }
    return FLASH_ZKNR_ADDRESS_MEGA128;
}

}  // namespace

void move_to_low_memory(flash_typ* flash, block_kind kind, uint32_t length, int small_output) {
    const uint32_t pointer = pointer_of(flash, kind);
    const uint32_t src = flashmemTo32(flash, pointer);
    // Blocks are packed from here without gaps; a length equal to the room left up to 0x10000
    // still fits.
    const uint32_t dst = flash->flash_LoMem_ptr;
    // A block beyond the image (a run that overflows anyway) stays where it is.
    if (FLASH_HIMEM_MEGA128 - dst < length || src < FLASH_HIMEM_MEGA128 || uint64_t(src) + length > FLASH_MEM_SIZE) {
        // A font that stays keeps its bytes, so the next descriptor has to begin behind them.
        if (kind == block_kind::font) flash->fnt_desc_ptr = flash->fnt_graph_ptr;
        return;
    }
    const uint32_t offset = src - dst;
    // The ranges cannot overlap: the target ends at 0x10000 at the latest, and the source starts
    // there or above.
    flash->mem.move(dst, src, length);
    flashmemSet32adr(flash, pointer, dst);
    if (kind == block_kind::font) {
        for (uint32_t k = 0; k < 256; ++k) {
            const uint32_t entry = dst + FNT_DESCR_AVR_HEADER_SIZE + 1 + FNT_DESCR_ARR_AVR_bSIZE * k;
            // The subtraction works modulo 0x10000: with src 0x10000 and dst 0x0200 the offset is
            // 0xFE00, and an entry of 0x0410 (for 0x10410) becomes 0x0610.
            flashmemSet16adr(flash, entry, flashmemTo16(flash, entry) - offset);
        }
    }
    flash->flash_LoMem_ptr += length;
    if (kind == block_kind::font) {
        // The next descriptor goes where this block began, which holds only if length reaches
        // exactly up to fnt_graph_ptr.
        flash->fnt_desc_ptr = flash->fnt_graph_ptr - length;
    } else {
        flash->fnt_graph_ptr -= length;
    }

    const uint32_t start = flashmemTo32(flash, pointer);
    print_size128linked(int(start), int(kind == block_kind::font ? start + FNT_DESCR_AVR_SIZE : start),
                        int(start + length), int(FLASH_HIMEM_MEGA128 - flash->flash_LoMem_ptr), small_output);
}

void print_size128(int brutto, int start, int data, int end, int netto, const char* s, int small_output) {
    // The product is formed in 64 bits so that it cannot overflow an int; netto 3000 of brutto
    // 4000 gives 300000 / 4000 = 75.00 %.
    float ratio = float(int64_t(netto) * 100);
    if (small_output != 0) {
        std::printf("    Groesse in Bytes: %8d\n", netto);
        return;
    }
    ratio = ratio / float(brutto);
    std::printf("    Brutto-Size   %s-Start   %s-Data   %s-End   Netto-Size   Netto in %% Brutto\n", s, s, s);
    std::printf("    -----------------------------------------------------------------------------------------\n");
    std::printf("       %8d          %6X         %6X        %6X     %8d             %6.2f%%\n", brutto, unsigned(start),
                unsigned(data), unsigned(end), netto, double(ratio));
}

void print_size128linked(int start, int data, int end, int freeMem, int small_output) {
    if (small_output != 0) {
        std::printf("    Optimiere Flash Speicher an: : %6X\n", unsigned(start));
    } else {
        std::printf("    optimize             %6X         %6X        %6X     %8d free               \n", unsigned(start),
                    unsigned(data), unsigned(end), freeMem);
    }
}

void dump_flash_header(const flash_typ* flash) {
    const int usedL = int(flash->flash_LoMem_ptr - flash->flash_start_ptr);
    const int allL = int(FLASH_HIMEM_MEGA128 - flash->flash_start_ptr);
    const int usedH = int(flash->fnt_graph_ptr) - int(FLASH_HIMEM_MEGA128);
    const int allH = int(FLASH_HIMEM_SIZE_MEGA128);
    auto percent = [](int used, int all) { return double(used) * 100.0 / double(all); };
    std::printf("\nSpeicherbedarf Flash: %6d von %6d Bytes (%5.1f%% belegt)\n", usedL + usedH, allL + allH,
                percent(usedL + usedH, allL + allH));
    std::printf("                 low: %6d von %6d Bytes (%5.1f%% belegt)\n", usedL, allL, percent(usedL, allL));
    std::printf("               heigh: %6d von %6d Bytes (%5.1f%% belegt)\n\n", usedH, allH, percent(usedH, allH));
    const uint32_t start = flash->flash_start_ptr;
    std::printf("\n  FLASH 0x%05X ... 0x%05X size(0x%x, %d)\n", start, flash->flash_end_ptr,
                flash->flash_end_ptr - start, int(flash->flash_end_ptr - start));
    // The words are printed in another order than they are stored: fonts at offset 0, texts at 4,
    // ZKNR at 8, NULL at 12.
    std::printf("  HEAD  NULL:%08X,  ZKNR:%08X,  *FONT:%08X,  *TEXT:%08X \n", flashmemTo32(flash, start + 12),
                flashmemTo32(flash, start + 8), flashmemTo32(flash, start + 0), flashmemTo32(flash, start + 4));
    std::printf("  Font*");
    // The walk ends at the zero entry; the bound on the address ends it when none comes before the
    // end of the image.
    for (uint32_t at = flashmemTo32(flash, start + 0); at < FLASH_MEM_SIZE; at += FLASH_FONT_PTR_ARR_bSIZE) {
        const uint32_t entry = flashmemTo32(flash, at);
        if (entry == 0) break;
        std::printf(" %06x, ", entry);
    }
    std::printf("\n");
    std::printf("  Text*");
    for (uint32_t at = flashmemTo32(flash, start + 4); at < FLASH_MEM_SIZE; at += FLASH_TEXT_PTR_ARR_bSIZE) {
        const uint32_t entry = flashmemTo32(flash, at);
        if (entry == 0) break;
        std::printf(" %06x, ", entry);
    }
    std::printf("\n");
    // Converting to int before subtracting makes an overfull upper half show up as a negative gap
    // instead of a huge number.
    std::printf("  gaps  low:%8d, high:%8d \n", int(FLASH_HIMEM_MEGA128 - flash->flash_LoMem_ptr),
                int(FLASH_END_ADRESS_MEGA128) - int(flash->fnt_graph_ptr));
}

}  // namespace zeichenwandler
