// expfont import's options, which every stage of the import reads: the selection of characters
// (import_selection.h), the building of the EXP font (import_font.h) and the messages.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "readers.h"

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

}  // namespace expfont
