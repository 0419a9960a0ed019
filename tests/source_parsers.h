// Reads the fonts back out of the generated C sources (.font and .c), so the
// tests can show that the C text and the binary outputs hold the same fonts.
#pragma once

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "decoded.h"

namespace test_support {

// A missing key gives -1, while a key with no number behind it gives 0. Base 0 takes the notation
// from the text: "16" and "0x10" both read as 16, but "010" reads as 8.
inline int number_after(const std::string& line, const std::string& key) {
    const size_t at = line.find(key);
    return at == std::string::npos ? -1 : int(std::strtol(line.c_str() + at + key.size(), nullptr, 0));
}

inline std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The "0x.." byte values of a line.
inline void hex_bytes(const std::string& line, std::vector<uint8_t>& out) {
    // The search resumes two characters after the last hit, which steps past the "0x" just found.
    // Bytes are appended to out, so a caller can gather an array line by line.
    for (size_t at = line.find("0x"); at != std::string::npos; at = line.find("0x", at + 2)) {
        out.push_back(uint8_t(std::strtol(line.c_str() + at, nullptr, 16)));
    }
}

// The renderer font of a Glyphwerk .font source.
inline glyphview::decoded_font parse_font_source(const std::string& text) {
    // margins, offsets and widths are filled from different lines of the text and belong together
    // by position: entry k of each describes the same glyph. The glyphs are built after the whole
    // text is read, because the dots of one glyph end where those of the next begin.
    glyphview::decoded_font font;
    int mono_width = 0;
    struct margin { int top, bottom, left, right; uint32_t code; };
    std::vector<margin> margins;
    std::vector<int> offsets, widths;
    std::vector<uint8_t> dots;
    bool in_dots = false;
    for (const std::string& line : lines_of(text)) {
        // A value of 0, or no such line, leaves the width to the individual glyphs.
        if (line.rfind("  .bWidth ", 0) == 0) mono_width = number_after(line, "= ");
        if (line.rfind("  .bHeightTotal ", 0) == 0) font.height = number_after(line, "= ");
        if (line.find(".bT = ") != std::string::npos) {
            // The character code is the four hex digits behind this mark, so "(#0041" gives 0x41.
            // The mark must stand on the same line as the margins.
            const size_t hash = line.find("(#");
            margins.push_back({number_after(line, ".bT = "), number_after(line, ".bB = "), number_after(line, ".bL = "),
                               number_after(line, ".bR = "),
                               uint32_t(std::strtol(line.substr(hash + 2, 4).c_str(), nullptr, 16))});
        }
        if (line.find("[RENDERERFONTCHARDESCRENUM_OFFSETDOTDATA_BYTE0] =") != std::string::npos) {
            offsets.push_back(number_after(line, "[RENDERERFONTCHARDESCRENUM_OFFSETDOTDATA_BYTE0] ="));
            widths.push_back(number_after(line, "[RENDERERFONTCHARDESCRENUM_WIDTH] ="));
        }
        // The opening line only switches the state and is not read for bytes. Lines that start
        // with // are passed over, so a hex number in such a comment is not taken for dots.
        if (line.find("_font_grafik[] = ") != std::string::npos) {
            in_dots = true;
        } else if (in_dots && line.rfind("};", 0) == 0) {
            in_dots = false;
        } else if (in_dots && line.rfind("//", 0) != 0) {
            hex_bytes(line, dots);
        }
    }
    for (size_t k = 0; k < margins.size() && k < offsets.size(); ++k) {
        glyphview::decoded_glyph g;
        g.code = margins[k].code;
        g.width = mono_width != 0 ? mono_width : widths[k];
        g.height = font.height;
        g.dots.assign(size_t(g.width * g.height), 0);
        // The last glyph has no successor, so its dots run to the end of the array.
        const int next = k + 1 < offsets.size() ? offsets[k + 1] : int(dots.size());
        const int net_w = g.width - margins[k].left - margins[k].right;
        const int net_h = g.height - margins[k].top - margins[k].bottom;
        // A glyph that owns no bytes, or whose margins leave nothing between them, keeps its
        // all-zero dots.
        if (margins[k].top < g.height && net_w > 0 && next > offsets[k]) {
            // The bits run on from row to row without padding, highest bit first. With net_w 5,
            // bit 7 is column 2 of net row 1 and the lowest bit of the first byte; bit 8 is column
            // 3 of the same row and the top bit of the second byte.
            for (int bit = 0; bit < net_w * net_h; ++bit) {
                const int x = margins[k].left + bit % net_w, y = margins[k].top + bit / net_w;
                g.dots[size_t(y * g.width + x)] = (dots.at(size_t(offsets[k] + bit / 8)) >> (7 - bit % 8)) & 1;
            }
        }
        font.glyphs.push_back(std::move(g));
    }
    return font;
}

// Octal escapes and continuations of a generated C string literal undone.
inline std::vector<uint8_t> literal_bytes(const std::string& body) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '\\' && i + 1 < body.size() && body[i + 1] == '\n') {
            ++i;
        } else if (body[i] == '\\' && i + 3 < body.size()) {
            // Escapes must have three octal digits: "\101" gives the byte 65, and i += 3 plus the
            // loop's own step pass all four characters.
            out.push_back(uint8_t(std::strtol(body.substr(i + 1, 3).c_str(), nullptr, 8)));
            i += 3;
        } else {
            out.push_back(uint8_t(body[i]));
        }
    }
    return out;
}

// The texts hold decoded bytes in source order. zk stays empty when the source has no such line.
struct package_source {
    std::vector<glyphview::decoded_font> fonts;
    std::vector<std::vector<uint8_t>> texts;
    std::string zk;
};

// The fonts, texts and ZK number of a Zeichenwandler .c source.
inline package_source parse_package_source(const std::string& text) {
    // Two passes are needed: the font descriptors refer to glyph arrays by name, so the first pass
    // collects the arrays and the second resolves the references.
    package_source p;
    std::map<std::string, std::vector<uint8_t>> arrays;
    const std::vector<std::string> lines = lines_of(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const size_t chr = line.find("_chr");
        if (line.rfind("uint8_t ", 0) == 0 && chr != std::string::npos && line.find("[] __attribute__") != std::string::npos) {
            const std::string name = line.substr(8, line.find("[]") - 8);
            std::vector<uint8_t>& bytes = arrays[name];
            // This loop moves the outer index and leaves it on the closing line, so the data lines
            // are not examined again as declarations.
            for (++i; i < lines.size() && lines[i] != "};"; ++i) hex_bytes(lines[i], bytes);
        } else if (line.rfind("uint8_t ", 0) == 0 && line.find("= \"\\") != std::string::npos) {
            std::string body;
            for (++i; i < lines.size(); ++i) {
                // Every quote inside the literal is escaped, so the first one ends it.
                const size_t end = lines[i].find("\";");
                if (end != std::string::npos) {
                    body += lines[i].substr(0, end);
                    break;
                }
                // lines_of dropped the newline. It is put back so that literal_bytes sees
                // backslash and newline together and removes both.
                body += lines[i] + "\n";
            }
            p.texts.push_back(literal_bytes(body));
        } else if (line.rfind("uint8_t fnt_zk_nr[]", 0) == 0) {
            const size_t open = line.find("= \"") + 3;
            const std::vector<uint8_t> zk = literal_bytes(line.substr(open, line.rfind('"') - open));
            p.zk.assign(zk.begin(), zk.end());
        }
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        // From here the descriptor is read by line distance: the height one line down, the width
        // code four, and the 256 character entries from ten on. A change to the generated layout
        // has to be followed here.
        if (lines[i].rfind("fnt_typ ", 0) != 0 || lines[i].find(".FNT_DESCR") == std::string::npos) continue;
        glyphview::decoded_font font;
        font.height = number_after(lines[i + 1], "  ");
        const int width_code = number_after(lines[i + 4], "  ");
        // Code 1 means 8 dots; other codes are 256 minus the width, so 250 gives 6.
        const int width = width_code == 1 ? 8 : (256 - width_code) & 0xFF;
        const int bytes_per_row = (width + 7) / 8;
        for (size_t k = 0; k < 256; ++k) {
            const std::string& entry = lines[i + 10 + k];
            const int trim = int(std::strtol(entry.c_str() + entry.find("0x"), nullptr, 16));
            const size_t amp = entry.find('&'), open = entry.find('[', amp);
            const std::string array = entry.substr(amp + 1, open - amp - 1);
            const int start = std::atoi(entry.c_str() + open + 1);
            glyphview::decoded_glyph g;
            g.code = uint32_t(k);
            g.width = width;
            g.height = font.height;
            g.dots.assign(size_t(width * font.height), 0);
            // The low nibble counts the blank rows left out at the top, the high nibble those at
            // the bottom. With trim 0x32 and height 16, top is 2 and rows is 11, so rows 2 to 12
            // are filled. Unlike in the .font dots, a row here starts on a new byte.
            const int top = trim & 15, rows = font.height - top - (trim >> 4);
            for (int y = 0; y < rows; ++y)
                for (int x = 0; x < width; ++x)
                    g.dots[size_t((top + y) * width + x)] =
                        (arrays.at(array).at(size_t(start + y * bytes_per_row + x / 8)) >> (7 - x % 8)) & 1;
            font.glyphs.push_back(std::move(g));
        }
        p.fonts.push_back(std::move(font));
    }
    return p;
}

}  // namespace test_support
