/*
 * Converts UTF-8 text to the bytes of a code page and refuses the whole text if a single character
 * fails. run_text opens the code page, loads the fonts and reads the input, stopping at the first
 * failure. text_in_code_page then makes one pass that gathers output and problems together, and
 * the output is saved only when there are no problems.
 */
#include "report.h"
#include "text_command.h"

#include <cstdio>

#include "code_page.h"
#include "command_files.h"
#include "exp_font.h"
#include "file_bytes.h"
#include "text_format.h"

namespace expfont {

namespace {

// Whether one of the fonts draws code: it has a width there. A one-block font
// is an 8-bit font of codes 0 to 255; a font of several blocks holds code
// page * 256 + code in the block of that page.
bool drawn(const std::vector<const exp_font*>& fonts, uint32_t code) {
    for (const exp_font* font : fonts) {
        if (font->blocks.size() == 1) {
            if (code < 256 && font->blocks.front().has_width(int(code))) return true;
            continue;
        }
        // For code 0x8140 low is 0x40, and only a block whose code_of(0x40) gives 0x8140, that of
        // page 0x81, is asked for its width.
        const int low = int(code & 0xFF);
        for (const exp_font_block& block : font->blocks)
            if (block.code_of(low) == code && block.has_width(low)) return true;
    }
    return false;
}

constexpr size_t MAX_PROBLEMS_SHOWN = 20;

// "C0 AF": bytes as the messages name them.
std::string hex_bytes(const uint8_t* p, size_t n) {
    std::string text;
    for (size_t i = 0; i < n; ++i) text += formatf(i == 0 ? "%02X" : " %02X", p[i]);
    return text;
}

}  // namespace

std::string text_in_code_page(const std::string& utf8, const code_page& page, const std::vector<const exp_font*>& fonts,
                              std::vector<std::string>& problems) {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(utf8.data());
    const uint8_t* const end = p + utf8.size();
    // A text shorter than three bytes compares unequal here, so p cannot pass end. The mark is
    // skipped before counting starts, which makes the first real character column 1.
    if (utf8.compare(0, 3, "\xEF\xBB\xBF") == 0) p += 3;
    std::string out;
    out.reserve(utf8.size());
    int line = 1, column = 1;
    while (p < end) {
        const utf8_character c = read_utf8_character(p, end);
        if (c.problem != nullptr) {
            problems.push_back(formatf("Zeile %d, Spalte %d: %s %s %s kein UTF-8 (%s)", line, column,
                                       c.length == 1 ? "Byte" : "Bytes", hex_bytes(p, c.length).c_str(),
                                       c.length == 1 ? "ist" : "sind", c.problem));
            // A malformed sequence counts as one column however many bytes it has, and reading
            // resumes behind it so that later problems are found too.
            p += c.length;
            ++column;
            continue;
        }
        const uint32_t unicode = c.code;
        p += c.length;
        const uint32_t code = page.from_unicode(unicode);
        if (code == NO_CHARACTER) {
            problems.push_back(formatf("Zeile %d, Spalte %d: U+%04X hat in %s keinen Code", line, column, unicode,
                                       page.name().c_str()));
        } else if (!fonts.empty() && !is_unicode_control(unicode) && !drawn(fonts, code)) {
            problems.push_back(formatf("Zeile %d, Spalte %d: U+%04X (Code 0x%02X) zeichnet keiner der Fonts", line,
                                       column, unicode, code));
        } else {
            if (code > 0xFF) out += char(code >> 8);  // a two-byte code page's lead byte
            out += char(code & 0xFF);
        }
        // Outside the chain above, so that a line feed moves the count on even when it was itself
        // reported. Only '\n' does so: a carriage return takes up a column.
        if (unicode == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return out;
}

bool run_text(const text_options& options) {
    std::string error;
    code_page page;
    if (!page.open(options.charset, error)) {
        report_stderr_error("%s", error.c_str());
        return false;
    }
    // Sized once and never grown: drawing keeps pointers to the elements, which a reallocation
    // would leave dangling.
    std::vector<exp_font> fonts(options.fonts.size());
    std::vector<const exp_font*> drawing;
    for (size_t i = 0; i < options.fonts.size(); ++i) {
        if (!load_exp_font(options.fonts[i], fonts[i])) return false;
        drawing.push_back(&fonts[i]);
    }
    std::vector<uint8_t> input;
    if (read_file_bytes(options.input, input, error) != file_read::ok) {
        report_stderr_error("'%s': %s", options.input.c_str(), error.c_str());
        return false;
    }
    std::vector<std::string> problems;
    const std::string text = text_in_code_page(std::string(input.begin(), input.end()), page, drawing, problems);
    if (!problems.empty()) {
        // With 23 problems, 20 are listed and a last line counts the other 3.
        for (size_t i = 0; i < problems.size() && i < MAX_PROBLEMS_SHOWN; ++i)
            report_stderr_error("'%s', %s", options.input.c_str(), problems[i].c_str());
        if (problems.size() > MAX_PROBLEMS_SHOWN)
            report_stderr_error("'%s': %zu weitere Zeichen", options.input.c_str(),
                         problems.size() - MAX_PROBLEMS_SHOWN);
        return false;
    }
    return save_output(options.output, text);
}

}  // namespace expfont
