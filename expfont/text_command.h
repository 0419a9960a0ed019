// expfont text: a text written in UTF-8 turned into the bytes of a printer's
// code page, the form Zeichenwandler packs as a text (.prn).
#pragma once

#include <string>
#include <vector>

#include "code_page.h"
#include "exp_font.h"

namespace expfont {

struct text_options {
    std::string input, output;
    std::string charset = DEFAULT_CODE_PAGE;  // --charset: the code page of the fonts that print the text
    std::vector<std::string> fonts;      // --font: every character must be drawn by one of them
};

// The code page's bytes of a UTF-8 text: a byte order mark at the start is
// dropped, line ends stay as written. Each character the code page cannot
// hold, or that none of the fonts draws (control codes need no picture), is
// one message in problems naming the line, the column and the character.
std::string text_in_code_page(const std::string& utf8, const code_page& page, const std::vector<const exp_font*>& fonts,
                              std::vector<std::string>& problems);

// The whole command; true when it succeeded (expfont then exits with 0).
bool run_text(const text_options& options);

}  // namespace expfont
