// yaff, the plain-text bitmap font format of the free font tools: global and
// glyph properties, code page labels (0x41, 65), Unicode labels (u+0041, a
// character), tags, comments, and each glyph as rows of '.' and '@'. The
// exp- properties of a font expfont exported restore its EXP layout.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "code_page.h"
#include "exp_layout_properties.h"
#include "encoding_names.h"
#include "readers.h"
#include "text_format.h"
#include "yaff_lines.h"

namespace expfont {

namespace {

// Reads the text in two stages: yaff_parser turns the lines into a property map and a list of
// glyphs with classified labels, and read_yaff then turns both into a source_font. The parser
// moves one shared cursor over the lines, and the methods that consume indented lines leave it
// behind what they took. Labels wait in a pending list until their rows arrive. Whether the glyphs
// are keyed by codes or by Unicode is decided only after the whole file is parsed, because it
// depends on the properties and on the labels of all glyphs.
std::vector<yaff_line> split_lines(byte_view data) {
    std::vector<yaff_line> lines;
    int number = 1;
    for (size_t at = yaff_text_start(data.data(), data.size()); at < data.size();)
        lines.push_back({number++, yaff_next_line(data.data(), data.size(), at)});
    return lines;
}

// Strips spaces and tabs only; text of nothing else becomes empty, which callers use as the sign
// of a missing value.
std::string trim(const std::string& s) {
    const size_t from = s.find_first_not_of(" \t");
    if (from == std::string::npos) return "";
    const size_t to = s.find_last_not_of(" \t");
    return s.substr(from, to - from + 1);
}

// A property key: ASCII letters, digits, '_', '-', '.'; compared in lower case with '_' as '-'.
bool is_key(const std::string& s) {
    if (s.empty()) return false;
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; });
}
// Properties are stored under this form, so a lookup must use it too: "Pixel_Size" becomes
// "pixel-size".
std::string normal_key(std::string s) {
    for (char& c : s) c = c == '_' ? '-' : char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// True for a line that can be part of a drawing, including the lone "-" of an empty glyph. The
// parser uses it to tell rows from property text.
bool glyph_row(const std::string& s) {
    const std::string t = trim(s);
    return !t.empty() && (t == "-" || t.find_first_not_of(".@") == std::string::npos);
}

// An unsigned number in decimal, 0x hex or 0o octal.
bool parse_number(const std::string& s, uint32_t& value) {
    int base = 10;
    size_t at = 0;
    // The prefix counts only when something follows it; "0x" alone stays decimal and fails at the
    // x.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) base = 16, at = 2;
    else if (s.size() > 2 && s[0] == '0' && (s[1] == 'o' || s[1] == 'O')) base = 8, at = 2;
    if (at >= s.size()) return false;
    uint64_t v = 0;
    for (; at < s.size(); ++at) {
        const int d = hex_digit(static_cast<uint8_t>(s[at]));
        if (d < 0 || d >= base) return false;
        v = v * uint64_t(base) + uint64_t(d);
        // Stopping at the last Unicode code point also keeps v far from overflowing, however many
        // digits follow.
        if (v > 0x10FFFF) return false;
    }
    value = uint32_t(v);
    return true;
}

// A label's elements, split at commas outside single quotes ("','" is one element, the comma).
std::vector<std::string> elements(const std::string& label) {
    // The quotes stay in the elements, and there is at least one element, perhaps an empty one.
    std::vector<std::string> out;
    std::string element;
    bool quoted = false;
    for (char c : label) {
        if (c == '\'') quoted = !quoted;
        if (c == ',' && !quoted) {
            out.push_back(trim(element));
            element.clear();
        } else {
            element += c;
        }
    }
    out.push_back(trim(element));
    return out;
}

// The code point of a one-character UTF-8 text, or nothing.
std::optional<uint32_t> single_character(const std::string& s) {
    uint32_t c = 0;
    const uint8_t* p = reinterpret_cast<const uint8_t*>(s.data());
    const size_t n = decode_utf8(p, p + s.size(), c);
    // Requiring the whole text to be consumed turns down a base character followed by a combining
    // mark.
    if (n == 0 || n != s.size()) return std::nullopt;
    return c;
}

enum class label_kind { codepoint, character, tag };
struct label {
    label_kind kind = label_kind::tag;
    uint32_t value = 0;  // the code or the code point
    bool usable = false; // one code or one code point (grapheme sequences are not taken)
};

// Expects non-empty text, which parse() ensures by sending an empty head down the property branch.
// The order of the tests matters: a leading digit means a code, so 5 is code 5, while the
// character is written '5'. A single letter such as A is a character, not a tag.
label classify(const std::string& text) {
    label l;
    if (!text.empty() && std::isdigit(static_cast<unsigned char>(text[0]))) {
        l.kind = label_kind::codepoint;
        uint32_t v = 0;
        const std::vector<std::string> parts = elements(text);
        l.usable = true;
        for (const std::string& p : parts) {
            uint32_t e = 0;
            // In a list each element is one byte of a multi-byte code, so none may exceed 255; a
            // single number may.
            if (!parse_number(p, e) || (parts.size() > 1 && e > 255)) l.usable = false;
            // Joins the bytes with the first one highest: 0x81, 0x40 gives 0x8140.
            v = parts.size() > 1 ? v << 8 | e : e;
        }
        l.value = v;
        return l;
    }
    const bool unicode = text.size() > 2 && (text[0] == 'u' || text[0] == 'U') && text[1] == '+';
    if (unicode || text.front() == '\'' || static_cast<unsigned char>(text.front()) >= 0x80 || single_character(text)) {
        l.kind = label_kind::character;
        const std::vector<std::string> parts = elements(text);
        // With more than one element the label remains a character label but is not usable, so it
        // adds no glyph later.
        if (parts.size() == 1) {
            const std::string& p = parts[0];
            uint32_t v = 0;
            if (p.size() > 2 && (p[0] == 'u' || p[0] == 'U') && p[1] == '+') {
                l.usable = parse_number("0x" + p.substr(2), v);
            } else {
                // Needs two characters to strip quotes, so a lone ' stands for itself.
                const std::string inner = p.size() >= 2 && p.front() == '\'' && p.back() == '\'' ? p.substr(1, p.size() - 2) : p;
                const std::optional<uint32_t> c = single_character(inner);
                l.usable = c.has_value();
                v = c.value_or(0);
            }
            l.value = v;
        }
        return l;
    }
    return l;  // a tag: kept by no EXP font
}

// The rows are trimmed and equally wide; they are empty for the glyph written as "-". line is that
// of the first label and serves the error messages.
struct parsed_glyph {
    std::vector<label> labels;
    std::vector<std::string> rows;
    std::map<std::string, int> metrics;  // per-glyph left-bearing, right-bearing, shift-up
    int line = 0;
};

// Kerning between pairs of glyphs, which an EXP font cannot hold.
bool is_kerning(const std::string& key) {
    return key == "right-kerning" || key == "left-kerning" || key == "kern-to";
}

// lines must be filled before parse() runs and must not change during it, since indented_block()
// hands out pointers into it. at is the next line not yet consumed.
struct yaff_parser {
    std::vector<yaff_line> lines;
    size_t at = 0;
    std::map<std::string, std::string> properties;
    std::vector<parsed_glyph> glyphs;
    bool kerning = false;  // a glyph or the font has kerning, which is left out
    std::string error;

    // Returns false in every case, so that a caller can report and leave in one statement.
    bool fail(int line, const std::string& what) {
        error = "Zeile " + std::to_string(line) + ": " + what;
        return false;
    }

    // The indented lines from at on (blank lines within them end them).
    std::vector<const yaff_line*> indented_block() {
        std::vector<const yaff_line*> block;
        while (at < lines.size() && lines[at].indented() && !lines[at].blank()) block.push_back(&lines[at++]);
        return block;
    }

    // Called with at on the first row. Takes the rows, then any property blocks belonging to them,
    // and appends the glyph only when everything was accepted.
    bool glyph(std::vector<label> labels, int label_line) {
        const std::vector<const yaff_line*> rows = indented_block();
        if (rows.empty()) return fail(label_line, "ein Label ohne Zeichen");
        parsed_glyph g;
        g.labels = std::move(labels);
        g.line = label_line;
        // The first row sets the indent that the other rows and the property keys must match;
        // deeper lines can only be values.
        const size_t indent = rows.front()->indent();
        for (const yaff_line* r : rows) {
            const std::string t = trim(r->text);
            if (r->indent() != indent) return fail(r->number, "die Zeilen des Zeichens sind verschieden eingerueckt");
            if (t != "-" && t.find_first_not_of(".@") != std::string::npos) {
                return fail(r->number, "eine Zeile des Zeichens hat andere Zeichen als '.' und '@'");
            }
            if (t == "-" && rows.size() > 1) return fail(r->number, "das leere Zeichen '-' steht nicht allein");
            if (t != "-" && !g.rows.empty() && t.size() != g.rows.front().size()) {
                return fail(r->number, "die Zeile ist " + std::to_string(t.size()) + " Punkte breit, die erste " +
                                           std::to_string(g.rows.front().size()));
            }
            // For "-" nothing is stored, which later yields width 0 and no rows.
            if (t != "-") g.rows.push_back(t);
        }
        // Per-glyph properties: after a blank line, at the glyph's indent, in one block or in several with
        // blank lines between them; a key with no value on its line has the more deeply indented lines after
        // it as its value (a kerning table).
        for (;;) {
            // Looks past blank lines without consuming them, as the next block may not belong to
            // this glyph. Rows or another indent end the search, and parse() then refuses such a
            // block because no label is pending.
            size_t look = at;
            while (look < lines.size() && lines[look].blank()) ++look;
            if (look == lines.size() || !lines[look].indented() || lines[look].indent() != indent ||
                glyph_row(lines[look].text)) {
                break;
            }
            at = look;
            const std::vector<const yaff_line*> block = indented_block();
            for (size_t i = 0; i < block.size(); ++i) {
                const yaff_line* p = block[i];
                const std::string t = trim(p->text);
                const size_t colon = t.find(':');
                if (p->indent() != indent || colon == std::string::npos || !is_key(trim(t.substr(0, colon)))) {
                    return fail(p->number, "keine Eigenschaft des Zeichens: '" + t + "'");
                }
                const std::string key = normal_key(trim(t.substr(0, colon)));
                std::string value = trim(t.substr(colon + 1));
                if (value.empty()) {
                    // Moves the outer index along, so the value's lines are not taken for keys
                    // afterwards.
                    while (i + 1 < block.size() && block[i + 1]->indent() > indent)
                        value += (value.empty() ? "" : "\n") + trim(block[++i]->text);
                    if (value.empty()) return fail(p->number, key + ": die Eigenschaft hat keinen Wert");
                }
                if (is_kerning(key)) kerning = true;
                if (key == "left-bearing" || key == "right-bearing" || key == "shift-up" || key == "tracking") {
                    int v = 0;
                    if (!parse_int(value, v)) return fail(p->number, key + ": keine ganze Zahl: '" + value + "'");
                    // Tracking counts as extra space on the right and the values add up:
                    // right-bearing 1 and tracking 2 store 3. Keys other than these four are
                    // accepted without being kept.
                    g.metrics[key == "tracking" ? "right-bearing" : key] += v;
                }
            }
        }
        glyphs.push_back(std::move(g));
        return true;
    }

    // Takes an optional sign and digits only, and leaves v alone on failure. The limit of 100000
    // either way is tested at each digit, so n cannot overflow.
    static bool parse_int(const std::string& s, int& v) {
        const std::string t = trim(s);
        if (t.empty()) return false;
        size_t i = t[0] == '-' || t[0] == '+' ? 1 : 0;
        if (i >= t.size()) return false;
        long long n = 0;
        for (; i < t.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(t[i]))) return false;
            n = n * 10 + (t[i] - '0');
            if (n > 100000) return false;
        }
        v = int(t[0] == '-' ? -n : n);
        return true;
    }

    // Unindented lines are either properties or labels; labels collect in pending until an
    // indented block follows. One glyph can thus have several labels, and its record receives them
    // all.
    bool parse() {
        std::vector<label> pending;
        std::vector<std::string> pending_text;
        int pending_line = 0;
        while (at < lines.size()) {
            const yaff_line& line = lines[at];
            // Skipping these keeps pending as it is, so blank lines and comments may stand between
            // a label and its rows.
            if (line.blank() || line.text[0] == '#') {
                ++at;
                continue;
            }
            if (line.indented()) {
                // Rows for the labels before them, or a property's value on the lines after its key.
                if (pending.empty()) return fail(line.number, "eingerueckte Zeilen ohne Label oder Eigenschaft davor");
                const bool tag_only = std::all_of(pending.begin(), pending.end(),
                                                  [](const label& l) { return l.kind == label_kind::tag; });
                // "notice:" with nothing behind it looks like a tag at first. If indented text
                // follows that is not a row, the pending head was a property key and the text is
                // its value, joined with line feeds. Several labels, or one that is no tag, lead
                // to glyph() instead.
                if (!glyph_row(line.text) && tag_only && pending.size() == 1 && is_key(pending_text[0])) {
                    std::string value;
                    for (const yaff_line* v : indented_block()) value += (value.empty() ? "" : "\n") + trim(v->text);
                    properties[normal_key(pending_text[0])] = value;
                } else if (!glyph(pending, pending_line)) {
                    return false;
                }
                pending.clear();
                pending_text.clear();
                continue;
            }
            // The last colon is used so that a label naming the colon itself works: "':':" gives
            // the head "':'" and an empty rest.
            const size_t colon = line.text.rfind(':');
            if (colon == std::string::npos) return fail(line.number, "weder Label noch Eigenschaft: '" + line.text + "'");
            const std::string head = trim(line.text.substr(0, colon)), rest = trim(line.text.substr(colon + 1));
            if (!rest.empty() || head.empty()) {
                // For a property the first colon separates the key, so the value may contain more
                // of them.
                const size_t key_end = line.text.find(':');
                const std::string key = trim(line.text.substr(0, key_end));
                // A property may not come between a label and its rows.
                if (!pending.empty()) return fail(pending_line, "ein Label ohne Zeichen");
                if (!is_key(key)) return fail(line.number, "kein Schluessel einer Eigenschaft: '" + key + "'");
                std::string value = trim(line.text.substr(key_end + 1));
                // The outer quotes go after trimming, so spaces inside them survive.
                if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
                // A key given twice keeps its later value.
                properties[normal_key(key)] = value;
                ++at;
                continue;
            }
            if (pending.empty()) pending_line = line.number;
            // A label in double quotes is a tag, whatever it holds.
            const bool quoted_tag = head.size() >= 2 && head.front() == '"' && head.back() == '"';
            pending.push_back(quoted_tag ? label() : classify(head));
            pending_text.push_back(head);
            ++at;
        }
        // Labels at the end of the file have no rows left to wait for.
        if (!pending.empty()) return fail(pending_line, "ein Label ohne Zeichen");
        return true;
    }
};

// A missing property and one that is no integer both give nothing, so the caller's default
// applies. key must already be in the form normal_key makes.
std::optional<int> int_property(const std::map<std::string, std::string>& p, const char* key) {
    const auto it = p.find(key);
    int v = 0;
    if (it == p.end() || !yaff_parser::parse_int(it->second, v)) return std::nullopt;
    return v;
}

}  // namespace

// Checks the encoding, parses, restores an EXP layout if the properties hold one, chooses the kind
// of keys, then converts the glyphs and last the font metrics. The layout has to come before the
// keys, as its presence alone selects codes.
bool read_yaff(byte_view data, source_font& font, std::string& error) {
    // A yaff file is UTF-8 text: a byte that is none would make a label name another character.
    if (utf8_fault fault; first_utf8_fault(data.data(), data.size(), fault)) {
        error = formatf("Zeile %d, Spalte %d: kein UTF-8 (%s)", fault.line, fault.column, fault.problem);
        return false;
    }
    yaff_parser parser;
    parser.lines = split_lines(data);
    if (!parser.parse()) {
        error = parser.error;
        return false;
    }
    const std::map<std::string, std::string>& p = parser.properties;
    font.family = p.count("family") ? p.at("family") : p.count("name") ? p.at("name") : std::string();
    const auto property = [&p](const std::string& key) -> std::optional<std::string> {
        const auto it = p.find(normal_key(key));
        return it == p.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    if (!read_exp_layout(property, [](const std::string& key) { return key; }, font, error)) return false;
    // The glyphs are keyed by their codepoint labels: the EXP codes, whatever codes the export's labels add.
    if (font.layout) font.layout->codes = EXP_CODES_NATIVE;
    // Global metrics add to each glyph's.
    const int left = int_property(p, "left-bearing").value_or(0);
    // The font's tracking is only a substitute here, used when right-bearing is missing or no
    // integer.
    const int right = int_property(p, "right-bearing").value_or(int_property(p, "tracking").value_or(0));
    const int shift = int_property(p, "shift-up").value_or(0);
    // Code page labels, through the encoding when the font names one; else Unicode labels. A font whose
    // encoding is Unicode itself has code points for codepoint labels.
    const bool unicode_codes = !font.layout && p.count("encoding") && encoding_is_unicode(p.at("encoding"));
    // One code label anywhere is enough to key the whole font by codes. Glyphs with only character
    // labels then go to character_only.
    const bool codes = !unicode_codes && (font.layout.has_value() ||
                       std::any_of(parser.glyphs.begin(), parser.glyphs.end(), [](const parsed_glyph& g) {
                           return std::any_of(g.labels.begin(), g.labels.end(),
                                              [](const label& l) { return l.kind == label_kind::codepoint; });
                       }));
    font.keys = codes ? key_kind::native : key_kind::unicode;
    if (codes && !font.layout && p.count("encoding")) {
        // A name no code page matches is no refusal: the character labels still name the characters.
        const std::string& encoding = p.at("encoding");
        code_page page;
        std::string ignored;
        // Tries the code page the encoding name maps to first, then the name itself.
        if (page.open(code_page_of_encoding(encoding), ignored) || page.open(encoding, ignored)) {
            font.native_charset = page.name();
        } else {
            font.notes.push_back("die Codierung '" + encoding +
                                 "' ist kein bekannter Zeichensatz; die Zeichen-Labels nennen die Zeichen, die Codes "
                                 "bleiben");
        }
    }
    if (parser.kerning || std::any_of(p.begin(), p.end(), [](const auto& e) { return is_kerning(e.first); }))
        font.notes.push_back("die Unterschneidungen (Kerning) haben im EXP-Font keinen Platz und fehlen");
    // Starting at 0 keeps the derived ascent and descent from going negative.
    int top_most = 0, bottom_most = 0;
    for (const parsed_glyph& g : parser.glyphs) {
        source_glyph s;
        s.width = g.rows.empty() ? 0 : int(g.rows.front().size());
        s.rows = int(g.rows.size());
        s.pitch = (s.width + 7) / 8;
        const auto metric = [&](const char* key) { const auto it = g.metrics.find(key); return it == g.metrics.end() ? 0 : it->second; };
        s.left = left + metric("left-bearing");
        // A glyph 6 wide with left 1 and right 1 advances by 8. Negative bearings may shorten
        // this, but not below 0.
        s.advance = s.left + s.width + right + metric("right-bearing");
        if (s.advance < 0) {
            error = "Zeile " + std::to_string(g.line) + ": der Vorschub des Zeichens ist negativ";
            return false;
        }
        const int shift_up = shift + metric("shift-up");
        // The shift moves the bottom row against the baseline: 16 rows with shift-up -2 give top
        // 14 and a depth of 2 below it.
        s.top = shift_up + s.rows;
        top_most = std::max(top_most, s.top);
        bottom_most = std::max(bottom_most, -shift_up);
        // One bit a pixel, leftmost in the highest bit, rows padded to bytes: at width 10 the
        // pitch is 2, and x = 9 sets 0x80 >> 1 = 0x40 in the second byte.
        std::vector<uint8_t> bits(size_t(s.pitch) * size_t(s.rows), 0);
        for (int y = 0; y < s.rows; ++y)
            for (int x = 0; x < s.width; ++x)
                if (g.rows[size_t(y)][size_t(x)] == '@') bits[size_t(y) * size_t(s.pitch) + size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
        s.bits = font.add_bitmap(bits.data(), bits.size());
        // A coded glyph's character label names its character ahead of any code page; a glyph with
        // character labels only is kept by its characters.
        const auto character = std::find_if(g.labels.begin(), g.labels.end(), [](const label& l) {
            return l.usable && l.kind == label_kind::character;
        });
        bool coded = false;
        for (const label& l : g.labels) {
            // With codes, only code labels make keys. Without them character labels do, joined by
            // code labels when the encoding is Unicode itself.
            const bool keyed = codes ? l.kind == label_kind::codepoint
                                     : l.kind == label_kind::character || (unicode_codes && l.kind == label_kind::codepoint);
            if (!l.usable || !keyed) continue;
            // Every matching label adds the same record, so the codes of one glyph share its
            // stored bitmap.
            font.glyphs.add(l.value, s);
            coded = true;
            if (codes && character != g.labels.end()) font.named_characters.emplace_back(l.value, character->value);
        }
        // Keeps a glyph that got no code but has a usable character. One with tags alone is
        // dropped, though it has already counted towards the extents above.
        if (codes && !coded) {
            for (const label& l : g.labels)
                if (l.usable && l.kind == label_kind::character) font.character_only.add(l.value, s);
        }
    }
    // Pairs sort by code first, then by character.
    std::sort(font.named_characters.begin(), font.named_characters.end());
    font.character_only.finish();
    // Stated metrics win over measured ones. The pixel size comes after both because it defaults
    // to their sum, such as 14 + 2 = 16.
    font.ascent = int_property(p, "ascent").value_or(top_most);
    font.descent = int_property(p, "descent").value_or(bottom_most);
    font.pixel_size = int_property(p, "pixel-size").value_or(font.ascent + font.descent);
    // Thickness is looked at only when a position is given, and is then 1 by default.
    if (const std::optional<int> descent = int_property(p, "underline-descent")) {
        font.underline_position = *descent;
        font.underline_thickness = int_property(p, "underline-thickness").value_or(1);
    }
    // A font with a restored EXP layout is accepted even without glyphs.
    if (font.glyphs.empty() && !font.layout) {
        error = "der Font hat kein Zeichen mit Code oder Unicode-Label";
        return false;
    }
    return true;
}

}  // namespace expfont
