/*
 * Cuts folders and extensions off file names, reads a revision number out of a keyword, and holds
 * the opening and closing steps of a console run. font_base_name and file_stem differ only in how
 * they drop the folders; both then end at the first dot through strip_extension. The functions
 * that answer or end a run print first and flush stdout last.
 */
#include "tools.h"

#include <cstring>

#include <cctype>
#include <cstdio>

#include "console_page.h"
#include "platform.h"
#include "text_format.h"

std::string hex_text(uint32_t value, int width) {
    std::string s = "0x";
    append_hex(s, value, width);
    return s;
}

void pause_before_exit(uint8_t force_pause) {
    if (force_pause != 0) wait_for_key_press();
}

std::string strip_extension(const std::string& source_str_with_ext) {
    return source_str_with_ext.substr(0, source_str_with_ext.find('.'));
}

std::string strip_path(const std::string& source_str_with_path) {
    // The backslash is tried first wherever it stands, so "a\b/c" gives "b/c". A separator at
    // position 0 does not count: "/x.exp" stays whole here, and font_base_name makes "/x" of it
    // where file_stem gives "x".
    for (char separator : {'\\', '/'}) {
        const size_t at = source_str_with_path.rfind(separator);
        if (at != std::string::npos && at > 0) return source_str_with_path.substr(at + 1);
    }
    return source_str_with_path;
}

std::string font_base_name(const std::string& path) { return strip_extension(strip_path(path)); }

std::string file_stem(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return strip_extension(slash == std::string::npos ? path : path.substr(slash + 1));
}

std::string keyword_revision(const std::string& svntag) {
    // 14 characters behind "$Rev:: "; blanks among the first 8 end the number.
    constexpr size_t KEYWORD_LENGTH = 7, FIELD = 14, NUMBER_AREA = 8;
    if (svntag.size() <= KEYWORD_LENGTH) return std::string();
    std::string revision = svntag.substr(KEYWORD_LENGTH, FIELD);
    // "$Rev:: 72     $" leaves "72     $" here; the blank at index 2 ends the number, which gives
    // "72".
    for (size_t i = 0; i < revision.size() && i < NUMBER_AREA; ++i) {
        if (revision[i] == ' ') return revision.substr(0, i);
    }
    return revision.substr(0, revision.find('\0'));
}

bool names_extension(const std::string& arg, const char* extension) {
    std::string lower = arg.substr(0, 255);
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    // A match anywhere counts, not just at the end, so "font.exp.bak" contains ".exp";
    // has_extension is the stricter test.
    return lower.find(extension) != std::string::npos;
}

void print_help_table(const char* const* rows, size_t count, const char* version, const char* description) {
    for (size_t i = 0; i < count; ++i) {
        if (rows[i] != nullptr) console_print(console_line::version, rows[i], version, description, version);
    }
}

bool answered_help_or_version(const std::vector<std::string>& args, void (*help)(), const char* banner,
                              const char* version) {
    // Help and version count only as the sole argument; with anything beside them the caller goes
    // on with its normal parsing.
    if (args.size() != 1) return false;
    if (args[0] == "--help" || args[0] == "-h") {
        help();
    } else if (args[0] == "--version") {
        console_print(console_line::version, banner, version);
    } else {
        return false;
    }
    std::fflush(stdout);
    return true;
}

bool has_extension(const std::string& path, const char* extension) {
    const size_t n = std::strlen(extension);
    if (path.size() < n) return false;
    for (size_t i = 0; i < n; ++i) {
        const char c = path[path.size() - n + i];
        // Only A to Z are folded (65 + 32 = 97, 'a'), whatever the locale; extension itself is
        // compared as given.
        if ((c >= 'A' && c <= 'Z' ? char(c + 32) : c) != extension[i]) return false;
    }
    return true;
}

int answer_without_arguments(void (*help)()) {
    help();
    pause_before_exit(1);
    std::fflush(stdout);
    return 0;
}

int finish_run(int exit_code, uint8_t halt_on_exit) {
    if (exit_code != 0) console_print(console_line::result, "\nExit-Code: %d\n\n", exit_code);
    pause_before_exit(halt_on_exit);
    std::fflush(stdout);
    return exit_code;
}
