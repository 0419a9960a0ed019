// expfont import: sources in, one EXP font out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "exp_font.h"
#include "placement.h"
#include "readers.h"
#include "source_font.h"

namespace expfont {

struct import_options {
    std::vector<std::string> sources;  // the source, then its fallbacks
    std::string output;
    read_options read;
    std::optional<std::string> charset;         // --charset
    bool unicode = false;                       // --unicode
    std::optional<std::string> source_charset;  // --source-charset: what native codes are
    std::vector<std::pair<uint32_t, uint32_t>> ranges;  // --range, inclusive
    std::vector<std::string> keep_text;                 // --keep-text
    std::optional<int> height, baseline;
    bool monospace = false;
    bool strict = false;
    bool fit = false;                  // --fit: the largest size whose glyphs fit --height (and --baseline)
    std::optional<std::string> name;
    std::optional<std::string> report_file;  // --report: one line per character
    // --overhang clip: dots left of the pen or beyond the width stay where they are (and are cut
    // at the cell's edges); by default a glyph moves, or widens, until its dots lie within its width.
    bool overhang_clip = false;

    // Options that choose characters or metrics: without any, a source that
    // carries an EXP layout is written back in exactly that layout.
    bool reshapes() const {
        return charset || unicode || source_charset || !ranges.empty() || !keep_text.empty() || height || baseline ||
               monospace || name || sources.size() > 1;
    }
};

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

// Builds the EXP font; false with a message (exit 1). texts holds the --keep-text files once read for the
// import (none: they are read here).
bool build_exp(const import_options& options, const std::vector<source_font>& sources, exp_font& font,
               import_report& report, std::string& error, kept_texts* texts = nullptr);

// Reads the sources and builds the EXP font, naming on standard error what the import found (missing,
// clipped, unreadable characters); false after a message. The steps of the command before it writes. options
// come back as the import took them: with the size --fit found.
bool import_font(import_options& options, exp_font& font, import_report& report, std::vector<source_font>& sources);

// The whole command: import_font, then the report file, the EXP font and the summary; true when it succeeded.
bool run_import(const import_options& options);

}  // namespace expfont
