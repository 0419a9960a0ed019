// The linked ATmega128 layout: a header of 32-bit pointers, the font and text
// lists, and data blocks built in the upper half (from 0x10000) and moved into
// the lower half when they fit.
#pragma once

#include <cstdint>

#include "records.h"

namespace zeichenwandler {

inline constexpr uint32_t FLASH_FONT_LIST_ADDRESS_MEGA128 = FLASH_START_ADRESS_MEGA128 + FLASH_FONT_LIST_INDEX;
inline constexpr uint32_t FLASH_TEXT_LIST_ADDRESS_MEGA128 = FLASH_START_ADRESS_MEGA128 + FLASH_TEXT_LIST_INDEX;
inline constexpr uint32_t FLASH_ZKNR_ADDRESS_MEGA128 = FLASH_START_ADRESS_MEGA128 + FLASH_ZKNR_INDEX;
inline constexpr uint32_t FLASH_FREE_ADDRESS_MEGA128 = FLASH_START_ADRESS_MEGA128 + FLASH_FREE_INDEX;
inline constexpr uint32_t FLASH_FONT_LIST_MEGA128 = FLASH_FREE_ADDRESS_MEGA128 + 0x04;
inline constexpr uint32_t FLASH_HIMEM_SIZE_MEGA128 = FLASH_END_ADRESS_MEGA128 - FLASH_HIMEM_MEGA128;

// Lists for fonts and texts, the lower half behind them, the upper half empty.
void setup_layout128(flash_typ* flash, int fontanz, int textanz);

enum class block_kind { font, text, zk };

// Moves the block just built into the lower half when it fits (first fit in
// build order) and gives its upper-half space back; a font's character
// entries are rewritten for the new addresses. length is the block's true
// length. Prints the move line, also under QUIET.
void move_to_low_memory(flash_typ* flash, block_kind kind, uint32_t length, int small_output);

// Statistics of one block before its move.
void print_size128(int brutto, int start, int data, int end, int netto, const char* s, int small_output);

// Report of one move.
void print_size128linked(int start, int data, int end, int freeMem, int small_output);

// The memory report at the end of a run.
void dump_flash_header(const flash_typ* flash);

}  // namespace zeichenwandler
