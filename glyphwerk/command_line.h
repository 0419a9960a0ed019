// Command line of Glyphwerk: help table, parser and mode dispatch.
#pragma once

#include <string>
#include <vector>

#include "records.h"

namespace glyphwerk {

inline constexpr int HELP_SIZE = 60;

// Parser state: how the next plain argument is taken.
enum ARG_TYPEN {
    ARG_UNDEF = 0,
    ARG_INPUT = 1,
    ARG_OUTPUT = 2,
    ARG_CODING = 3,
    ARG_REPLACE = 4,
    ARG_FLAGS = 5,
    ARG_TEST = 6,
    ARG_CRC = 7,
};

// What the parser leaves behind besides the options.
struct command_line {
    ARG_TYPEN state = ARG_UNDEF;    // after the last argument; selects the mode
    std::string input_name;         // .exp or .addon file, shared by all modes
    std::string output_dir;         // "" means the converter's default
};

// Parses the arguments after the program name. Never reports an error:
// anything unknown is ignored.
command_line parse_command_line(const std::vector<std::string>& args, options_typ& options);

// Prints the help table.
void help();

// The whole program: banner, parsing, the chosen mode, the exit-code line and
// pause_before_exit. Returns the exit code.
int run_glyphwerk(const std::vector<std::string>& args, options_typ& options);

}  // namespace glyphwerk
