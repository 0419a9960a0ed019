// Command line of Zeichenwandler: help table, input lists, flags, target dispatch.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records.h"

namespace zeichenwandler {

inline constexpr int HELP_SIZE = 85;

// Parser state: what the next plain argument means.
enum ARG_TYPEN { ARG_UNDEF = 0, ARG_INPUT = 1, ARG_OUTPUT = 2, ARG_ZK_STRING = 3, ARG_FLAGS = 4 };

struct command_line {
    std::vector<std::string> fonts;         // font list; a font's number is its position
    std::vector<std::string> texts;         // text list
    std::string output_name = "temp_output";
    bool no_output = true;                  // no -O name seen
    std::optional<std::string> zk_string;   // -G
    std::string overflow;                   // message of a list that ran over, if any
    std::string overflow_numbers;           // how many of its kind came, and the limit
};

// Parses the whole argument vector (the program name included). Stops at a
// list overflow, which it names in command_line::overflow.
command_line parse_command_line(const std::vector<std::string>& argv, options_typ& options);

void help();

// The whole program: banner, parsing, the target's driver, the exit-code
// line and pause_before_exit. Returns the exit code.
int run_zeichenwandler(const std::vector<std::string>& argv, options_typ& options);

}  // namespace zeichenwandler
