// The EXP layout as font properties, for the formats that carry it beside
// their glyphs (BDF and yaff): what the codes are, the blocks' code pages and
// each block's 44 header bytes, so that importing an export gives the EXP font
// back byte for byte. One key convention serves both: "exp-codes",
// "exp-blocks" and "exp-header-NN" (NN the block's code page in hex), which
// yaff writes as it stands and BDF as "_EXP_CODES", "_EXP_BLOCKS" and
// "_EXP_HEADER_NN"; the values are two-digit hex bytes separated by blanks.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "exp_font.h"
#include "source_font.h"

namespace expfont {

struct layout_property {
    std::string key;    // in the convention above
    std::string value;
};

// A key as BDF writes it: "exp-header-41" is "_EXP_HEADER_41".
std::string bdf_property_name(const std::string& key);

// The properties of font's layout; codes says what the exported codes are ("EXP", "UNICODE" or a code page).
std::vector<layout_property> exp_layout_properties(const exp_font& font, const std::string& codes);

// A property's value by its key, if the font has it.
using property_lookup = std::function<std::optional<std::string>(const std::string& key)>;

// Reads the layout from a font's properties into font.layout; a font without "exp-blocks" has none (true).
// name(key) is the key as the format writes it, for messages. legacy_header(index), when given, is the
// header of the index-th block under an older key (earlier BDF exports numbered them), taken when the
// code page's key has none.
bool read_exp_layout(const property_lookup& lookup, const std::function<std::string(const std::string&)>& name,
                     source_font& font, std::string& error,
                     const std::function<std::optional<std::string>(size_t index)>& legacy_header = nullptr);

}  // namespace expfont
