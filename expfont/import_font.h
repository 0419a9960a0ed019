// expfont import: sources in, one EXP font out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "exp_font.h"
#include "import_options.h"
#include "placement.h"
#include "readers.h"
#include "source_font.h"

namespace expfont {

// What the run found, printed in one place.
struct clipped_char {
    uint32_t code, key;
    int dots;
};
struct placed_char {
    uint32_t code, key;
    int source_index, advance, clipped;
    int shift = 0;          // columns moved to bring every dot within the width
    bool widened = false;   // the width grew to hold the dots
};
struct import_report {
    std::vector<placed_char> placed;        // every character written, ascending by code (with a report file)
    std::vector<uint32_t> missing;          // keys asked for that no source has
    std::vector<clipped_char> clipped;
    std::vector<uint32_t> wide;             // codes of the first block too wide for Zeichenwandler
    int widest_cell = 0;                    // pixels, of any block
    size_t unplaced = 0;                    // source characters outside an EXP layout's blocks
    std::vector<size_t> supplied;           // characters per source
    size_t characters = 0;
    size_t moved = 0, widened = 0;          // characters moved or widened to keep their dots
    int grown_above = 0, grown_below = 0;   // rows the cell has beyond the source's ascent and descent
    size_t beyond_metrics = 0;              // characters whose dots reach beyond them
};

class kept_texts;
struct selection;

// Builds the EXP font; false with a message (exit 1). texts holds the --keep-text files once read for the
// import (none: they are read here).
// before: the selection made before the sources were read, which serves sources of characters (it is taken).
bool build_exp(const import_options& options, const std::vector<source_font>& sources, exp_font& font,
               import_report& report, std::string& error, kept_texts* texts = nullptr,
               std::optional<selection>* before = nullptr);

// Reads the sources and builds the EXP font, naming on standard error what the import found (missing,
// clipped, unreadable characters); false after a message. The steps of the command before it writes. options
// come back as the import took them: with the size --fit found. first_source, when given, holds the first
// source's bytes, already read (the file is not read again).
bool import_font(import_options& options, exp_font& font, import_report& report, std::vector<source_font>& sources,
                 const std::vector<uint8_t>* first_source = nullptr);

// The whole command: import_font, then the report file, the EXP font and the summary; true when it succeeded.
bool run_import(const import_options& options);

}  // namespace expfont
