// The converters' one reporter: every error and warning Glyphwerk and
// Zeichenwandler print goes through these functions and those of
// stderr_report.h (which the other programs use too), which own each kind of
// message's form and the stream it goes to. The functions that find a
// problem report it here and return failure; each program's run chooses the
// exit code once.
#pragma once

#include <cstdint>
#include <string>

#include "console_page.h"
#include "printf_format.h"
#include "stderr_report.h"

// An error that ends the run, on standard output after two empty lines:
// "\n\nFehler: <text>\n".
void report_error(const char* format, ...) PRINTF_FORMAT(1, 2);

// A file that opened but is refused for what it holds: the run's error line
// "\n\nFehler: <what> '<path>' <reason>.\n" on standard output, and
// "Fehler: '<path>': <reason>" on standard error beside the other file errors.
void report_refused_file(const char* what, const std::string& path, const std::string& reason);

// A warning or error written into the run's console page (standard output), as it stands, when the page
// shows its kind (console_line::error, warning or full_report).
void report_page_message(const console_page& page, console_line kind, const char* format, ...) PRINTF_FORMAT(3, 4);

// A font file with bytes behind the last block its headers announce, named
// in a warning on standard error (nothing when bytes is 0): such a file is
// converted all the same.
void report_bytes_behind_blocks(const std::string& path, uint64_t bytes);

// A command-line argument that is ignored, on standard error: an argument
// starting with '-' as an unknown switch, any other with what it is not
// ("kein bekanntes Flag", "kein .exp-File", ...).
void warn_ignored_argument(const std::string& arg, const char* not_what);

// The banner of a package or font that does not fit its flash region; the
// first row of '!' is as wide as the program has always printed it.
void report_flash_overflow(int first_row_width);
