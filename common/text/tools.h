// Console and text utilities shared by Glyphwerk and Zeichenwandler. Each
// converter adds its own version of the rest in its folder (tools_glyphwerk.h,
// tools_zeichenwandler.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// "0x", zero padding up to width digits, then the value in lower-case hex
// without leading zeros: (10, 2) gives 0x0a, (0, 0) gives 0x0.
std::string hex_text(uint32_t value, int width);

// Waits for a key press when force_pause is not 0; the caller ends the run.
void pause_before_exit(uint8_t force_pause);

// The part of source_str_with_ext before its first '.', or all of it.
std::string strip_extension(const std::string& source_str_with_ext);

// The part behind the last backslash at a position above 0, else behind the
// last '/' at a position above 0, else the whole string.
std::string strip_path(const std::string& source_str_with_path);

// The converters' base name of an input: strip_path, then strip_extension.
std::string font_base_name(const std::string& path);

// A file's name without its folders (behind the last '/' or '\\', at any
// position) up to its first '.': the stem the other programs name things by.
std::string file_stem(const std::string& path);

// The revision number of a keyword such as "$Rev:: 72     $" ("72").
std::string keyword_revision(const std::string& svntag);

// True when path ends with extension (given in lower case), in any case: "Font.YAFF" has ".yaff".
bool has_extension(const std::string& path, const char* extension);

// True when the first 255 characters of arg, lower-cased, contain extension
// (".exp", ".addon", ".prn"): how both converters recognise their inputs.
bool names_extension(const std::string& arg, const char* extension);

#include "report.h"

// Answers a command line of nothing but --help or -h (help() prints the help
// table) or --version (the banner format with the version): true when it
// did, and the program then ends with 0 at once, never waiting for a key.
bool answered_help_or_version(const std::vector<std::string>& args, void (*help)(), const char* banner,
                              const char* version);

// A call without arguments: the help table (help()), then the pause; the run ends with 0.
int answer_without_arguments(void (*help)());

// The end of a converter's run: the "Exit-Code" line for a failure, the pause the options ask for, the
// console flushed; returns exit_code.
int finish_run(int exit_code, uint8_t halt_on_exit);

// Prints a help table: each row is a printf format taking the program's
// version, its description and the version again; empty rows are null.
void print_help_table(const char* const* rows, size_t count, const char* version, const char* description);
