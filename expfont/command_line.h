// expfont's command line: import, export (BDF or yaff) or text, and their options.
#pragma once

#include <string>
#include <vector>

#include "export_font.h"
#include "import_font.h"
#include "text_command.h"

namespace expfont {

extern const char* const USAGE;
extern const char* const VERSION;

struct command {
    enum class kind { import, export_font, text, help, version } what = kind::help;
    import_options import;
    export_options export_font;  // BDF or yaff
    text_options text;
};

// Parses --range's "U+0020-U+007E,U+00A0-U+00FF" (also 0x.. and decimal numbers).
bool parse_ranges(const std::string& text, std::vector<std::pair<uint32_t, uint32_t>>& ranges);

// false with a message for a command line that is not one.
bool parse_command_line(const std::vector<std::string>& args, command& cmd, std::string& error);

// The whole program; returns the exit code.
int expfont_main(const std::vector<std::string>& args);

}  // namespace expfont
