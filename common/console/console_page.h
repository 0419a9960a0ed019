// The console page of Glyphwerk and Zeichenwandler (standard output): every
// line the converters print goes through here with its kind, and the kind
// alone decides whether a run with QUIET or SMALL_OUTPUT shows it:
//   version, result, error   always;
//   progress, statistics,
//   warning                  not under QUIET;
//   full_report              neither under QUIET nor under SMALL_OUTPUT;
//   quiet_heading            only under QUIET.
#pragma once

#include <cstdarg>
#include <string>

#include "printf_format.h"

enum class console_line {
    version,        // the programs' banners and mode lines
    result,         // what the run made: Glyphwerk's build record and CRC, a package's
                    // addresses and moves, the inspector's report, the exit code
    error,          // an error on the page, the overflow banner
    progress,       // headings, input names, what was read from an input
    statistics,     // sizes and memory use
    warning,        // a warning written into the page
    full_report,    // a warning or size table that SMALL_OUTPUT leaves out as well
    quiet_heading,  // the input's name heading a quiet run's lines, in place of its progress lines
};

class console_page {
public:
    console_page() = default;  // neither QUIET nor SMALL_OUTPUT
    console_page(bool quiet, bool small_output) : quiet_(quiet), small_output_(small_output) {}

    bool shows(console_line kind) const;
    // SMALL_OUTPUT: sizes are reported in one line.
    bool small_output() const { return small_output_; }
    // Prints format as printf does when the page shows kind.
    void print(console_line kind, const char* format, ...) const PRINTF_FORMAT(3, 4);
    void vprint(console_line kind, const char* format, va_list args) const;

private:
    bool quiet_ = false;
    bool small_output_ = false;
};

// The console page a run's options make: their quiet (QUIET) and small_output (SMALL_OUTPUT).
template <typename Options>
console_page console_of(const Options& options) {
    return console_page(options.quiet != 0, options.small_output != 0);
}

// The console flags both converters take after -F: HALT_ON_EXIT (wait for a key before an error exit),
// QUIET and SMALL_OUTPUT; false for any other word.
template <typename Options>
bool apply_console_flag(const std::string& flag, Options& options) {
    if (flag == "HALT_ON_EXIT") options.halt_on_exit = 1;
    else if (flag == "QUIET") options.quiet = 1;
    else if (flag == "SMALL_OUTPUT") options.small_output = 1;
    else return false;
    return true;
}

// Prints a line of a kind every page shows (version, result, error), where no
// run's page is at hand: help tables, the add-on inspector, the exit code.
void console_print(console_line kind, const char* format, ...) PRINTF_FORMAT(2, 3);
