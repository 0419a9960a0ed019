// expfont text on arbitrary bytes: the text turned into a code page's bytes,
// checked against a font that draws a few codes. The first byte picks the code
// page (a single-byte one, a two-byte one, UTF-8 itself) and whether the font is
// asked. What comes out is never longer than two bytes a character.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "exp_font.h"
#include "text_command.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static const char* const PAGES[] = {"ISO-8859-1", "CP852", "EUC-JP", "UTF-8"};
    code_page page;
    std::string error;
    if (!page.open(PAGES[data[0] & 3], error)) std::abort();
    static const exp_font font = [] {
        exp_font f;
        f.blocks.resize(1);
        f.blocks[0].set_cell(1, 8);
        for (int code = 'A'; code <= 'Z'; ++code) f.blocks[0].widths[code] = 6;
        f.blocks[0].widths[0xE4] = 6;
        return f;
    }();
    std::vector<const exp_font*> fonts;
    if (data[0] & 4) fonts.push_back(&font);
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<std::string> problems;
    const std::string out = expfont::text_in_code_page(text, page, fonts, problems);
    if (out.size() > 2 * text.size()) std::abort();
    return 0;
}
