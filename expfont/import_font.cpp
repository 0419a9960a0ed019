#include "import_font.h"
#include "report.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "code_page.h"
#include "file_bytes.h"
#include "output_file.h"
#include "text_format.h"

namespace expfont {

namespace {

// What the EXP codes are.
struct target {
    enum class kind { native, unicode, charset } what = kind::charset;
    code_page page;
    bool sixteen_bit = false;
};

std::string key_text(uint32_t key, key_kind kind) {
    char text[16];
    std::snprintf(text, sizeof text, kind == key_kind::unicode ? "U+%04X" : "0x%04X", key);
    return text;
}

}  // namespace

// The --keep-text files, each read once per import, and the EXP codes they hold for a target, each worked
// out once.
class kept_texts {
public:
    explicit kept_texts(const std::vector<std::string>& paths) : paths_(paths) {}

    // The codes that occur in the texts for target t; null without texts, or (error set) when one cannot be
    // read or is no UTF-8 where a 16-bit font needs it.
    const std::vector<bool>* codes_for(const target& t, std::string& error);

private:
    struct text {
        std::string path;
        std::vector<uint8_t> bytes;
    };
    bool read(std::string& error);

    std::vector<std::string> paths_;
    std::vector<text> texts_;
    bool read_ = false;
    std::map<std::string, std::vector<bool>> codes_;  // by target
};

bool kept_texts::read(std::string& error) {
    if (read_) return true;
    for (const std::string& path : paths_) {
        text t{path, {}};
        if (read_file_bytes(path, t.bytes, error) != file_read::ok) {
            error = "'" + path + "': " + error;
            return false;
        }
        texts_.push_back(std::move(t));
    }
    read_ = true;
    return true;
}

const std::vector<bool>* kept_texts::codes_for(const target& t, std::string& error) {
    if (paths_.empty()) return nullptr;
    const std::string key = std::to_string(int(t.what)) + (t.sixteen_bit ? "16 " : "8 ") + t.page.name();
    if (const auto it = codes_.find(key); it != codes_.end()) return &it->second;
    if (!read(error)) return nullptr;
    // Control codes are no characters of a font: a text's line ends and tabs ask for no glyph. An 8-bit text's
    // byte is a control code by its code page, or below 0x20 when the font's codes name no code page.
    const auto control_byte = [&t](uint8_t c) {
        return t.what == target::kind::charset ? is_unicode_control(t.page.to_unicode(c)) : c < 0x20;
    };
    std::vector<bool> keep(65536, false);
    for (const text& x : texts_) {
        if (!t.sixteen_bit) {
            for (uint8_t c : x.bytes) keep[c] = keep[c] || !control_byte(c);
            utf8_detector utf8;
            utf8.feed(x.bytes.data(), x.bytes.size());
            if (utf8.looks_like_utf8()) {
                report_stderr_warning("der Text '%s' sieht nach UTF-8 aus; ein 8-Bit-Font nimmt seine Bytes als Codes "
                                      "(in den Zeichensatz umwandeln mit: expfont text '%s' -o <Text.prn> --charset NAME)",
                                      x.path.c_str(), x.path.c_str());
            }
            continue;
        }
        if (utf8_fault fault; first_utf8_fault(x.bytes.data(), x.bytes.size(), fault)) {
            error = formatf("'%s', Zeile %d, Spalte %d: kein UTF-8 (%s)", x.path.c_str(), fault.line, fault.column,
                            fault.problem);
            return nullptr;
        }
        for (size_t i = 0; i < x.bytes.size();) {
            uint32_t u = 0;
            i += decode_utf8(x.bytes.data() + i, x.bytes.data() + x.bytes.size(), u);
            if (is_unicode_control(u)) continue;
            const uint32_t code = t.what == target::kind::charset ? t.page.from_unicode(u) : u;
            if (code < 65536) keep[code] = true;
        }
    }
    return &codes_.emplace(key, std::move(keep)).first->second;
}

namespace {

bool in_ranges(const import_options& options, uint32_t key) {
    if (options.ranges.empty()) return true;
    for (const auto& r : options.ranges)
        if (key >= r.first && key <= r.second) return true;
    return false;
}

bool choose_target(const import_options& options, const std::vector<source_font>& sources, target& t,
                   std::string& error) {
    if (options.unicode) {
        t.what = target::kind::unicode;
        t.sixteen_bit = true;
    } else if (options.charset || sources.front().keys == key_kind::unicode) {
        t.what = target::kind::charset;
        if (!t.page.open(options.charset.value_or("ISO-8859-1"), error)) return false;
        t.sixteen_bit = t.page.two_byte();
    } else {
        t.what = target::kind::native;
        for (const source_font& s : sources)
            for (const auto& entry : s.glyphs) t.sixteen_bit = t.sixteen_bit || entry.first > 0xFF;
    }
    for (const source_font& s : sources) {
        if (t.what != target::kind::native && s.keys == key_kind::native) {
            error = "'" + s.path + "' (" + s.format +
                    ") sagt nicht, welche Zeichen seine Codes sind; --source-charset NAME nennt den Zeichensatz";
            return false;
        }
        if (t.what == target::kind::native && s.keys == key_kind::unicode) {
            error = "'" + s.path + "' hat Unicode-Zeichen, '" + sources.front().path +
                    "' Codes ohne Zeichensatz; --charset NAME oder --unicode waehlt die Codes des EXP-Fonts";
            return false;
        }
    }
    return true;
}

// The (code, key) pairs asked for, ascending by code.
large_vector<chosen_char> asked_chars(const import_options& options, const std::vector<source_font>& sources,
                                     const target& t, const std::vector<bool>* keep) {
    large_vector<chosen_char> asked;
    size_t expected = t.what == target::kind::charset ? t.page.codes().size() : 0;
    for (const source_font& s : sources) expected += s.glyphs.size();
    asked.reserve(expected);
    auto add = [&](uint32_t code, uint32_t key) {
        if (code > 0xFFFF || !in_ranges(options, key) || (keep && !(*keep)[code])) return;
        chosen_char c;
        c.code = code;
        c.key = key;
        asked.push_back(c);
    };
    if (t.what == target::kind::charset) {
        // Every code of a character, also below 0x20 where a page puts letters there (TCVN5712-1).
        for (uint32_t code : t.page.codes())
            if (!is_unicode_control(t.page.to_unicode(code))) add(code, t.page.to_unicode(code));
    } else {
        const bool unicode = t.what == target::kind::unicode;
        auto candidate = [&](uint32_t code) {
            if (unicode && (is_unicode_control(code) || (code >= 0xD800 && code <= 0xDFFF))) return;
            add(code, code);
        };
        if (keep) {
            for (uint32_t code = 0; code < 65536; ++code)
                if ((*keep)[code]) candidate(code);
        } else if (unicode && !options.ranges.empty()) {
            for (const auto& r : options.ranges)
                for (uint32_t code = r.first; code <= std::min<uint32_t>(r.second, 0xFFFF); ++code) candidate(code);
        } else {
            for (const source_font& s : sources)
                for (const auto& entry : s.glyphs) candidate(entry.first);
        }
    }
    const auto by_code = [](const chosen_char& a, const chosen_char& b) { return a.code < b.code; };
    if (!std::is_sorted(asked.begin(), asked.end(), by_code)) std::sort(asked.begin(), asked.end(), by_code);
    asked.erase(std::unique(asked.begin(), asked.end(),
                            [](const chosen_char& a, const chosen_char& b) { return a.code == b.code; }),
                asked.end());
    return asked;
}

void set_underline(exp_font_block& block, const source_font& font) {
    if (!font.underline_position) return;
    write_underline(block, *font.underline_position - 1, font.underline_thickness.value_or(1));
}

std::string default_name(const source_font& font) {
    return (font.family.empty() ? file_stem(font.path) : font.family) + " " + std::to_string(font.pixel_size);
}

// A source that carries an EXP layout, written back in it.
bool restore_layout(const source_font& source, bool list_placed, exp_font& font, import_report& report,
                    std::string& error) {
    const exp_layout& layout = *source.layout;
    code_page page;
    const bool through_page = layout.codes != EXP_CODES_NATIVE && layout.codes != EXP_CODES_UNICODE;
    if (through_page && !page.open(layout.codes, error)) return false;
    const int baseline = layout.blocks.front().baseline();
    report.supplied.assign(1, 0);
    for (const exp_font_block& head : layout.blocks) {
        exp_font_block block = head;
        block.set_cell(head.byte_width(), head.height());
        for (int c = 0; c < 256; ++c) {
            const uint32_t code = block.code_of(c);
            const uint32_t key = through_page ? page.to_unicode(code) : code;
            const source_glyph* g = key == NO_CHARACTER ? nullptr : source.find(key);
            if (g == nullptr) continue;
            block.widths[c] = uint8_t(std::clamp(g->advance, 0, 255));
            if (block.widths[c] > EXP_PRINTER_MAX_WIDTH) report.wide.push_back(code);
            const int dots = place_glyph(source, *g, block, c, baseline);
            if (dots != 0) report.clipped.push_back({code, key, dots});
            if (list_placed) report.placed.push_back({code, key, 0, block.widths[c], dots});
            ++report.supplied[0];
        }
        report.widest_cell = std::max(report.widest_cell, 8 * block.byte_width());
        font.blocks.push_back(std::move(block));
    }
    report.characters = report.supplied[0];
    if (report.characters == 0) {
        error = "'" + source.path + "': kein Zeichen der Quelle liegt in einem Block ihrer _EXP_BLOCKS";
        return false;
    }
    report.unplaced = source.glyphs.size() > report.characters ? source.glyphs.size() - report.characters : 0;
    return true;
}

// The code points an outline source needs to render for these options: all
// of them (none set) unless the code page, --range or --keep-text cut them
// down.
bool wanted_keys(const import_options& options, kept_texts& texts, std::optional<std::vector<uint32_t>>& wanted,
                 std::string& error) {
    wanted.reset();
    if (options.source_charset || (options.unicode && options.ranges.empty() && options.keep_text.empty())) return true;
    target t;
    t.what = options.unicode ? target::kind::unicode : target::kind::charset;
    if (!options.unicode && !t.page.open(options.charset.value_or("ISO-8859-1"), error)) return false;
    t.sixteen_bit = options.unicode || t.page.two_byte();
    const std::vector<bool>* keep = texts.codes_for(t, error);
    if (keep == nullptr && !options.keep_text.empty()) return false;
    std::vector<uint32_t> keys;
    for (const chosen_char& c : asked_chars(options, {}, t, keep)) keys.push_back(c.key);
    std::sort(keys.begin(), keys.end());
    wanted = std::move(keys);
    return true;
}

// Rows a source's glyphs reach above the baseline and below it (dots only).
void glyph_extent(const source_font& font, int& above, int& below) {
    above = below = 0;
    for (const auto& entry : font.glyphs) {
        const source_glyph& g = entry.second;
        if (g.rows == 0 || g.width == 0) continue;
        above = std::max(above, g.top);
        below = std::max(below, g.rows - g.top);
    }
}

// --fit: the largest pixel size at which every selected glyph of the first
// source fits --height rows (with --baseline rows above the baseline when
// given). Sets the size, and the baseline when it was not given.
bool fit_size(import_options& options, std::string& error) {
    if (!options.height) {
        error = "--fit braucht --height H";
        return false;
    }
    const int H = *options.height;
    int best = 0, best_above = 0, best_below = 0, best_ascent = 0;
    auto fits = [&](int px, bool& ok) {
        import_options at = options;
        at.read.size = px;
        source_font font;
        if (!read_source(options.sources.front(), at.read, font, error)) return false;
        int above, below;
        glyph_extent(font, above, below);
        ok = options.baseline ? above <= *options.baseline && below <= H - *options.baseline : above + below <= H;
        if (ok && px > best) {
            best = px;
            best_above = above;
            best_below = below;
            best_ascent = font.ascent;
        }
        return true;
    };
    int low = 1, high = std::min(4 * H, 1000);
    while (low <= high) {
        const int mid = (low + high) / 2;
        bool ok = false;
        if (!fits(mid, ok)) return false;
        if (ok) low = mid + 1;
        else high = mid - 1;
    }
    if (best == 0) {
        error = "bei keiner Pixelgroesse passen die Zeichen in " + std::to_string(H) + " Zeilen";
        return false;
    }
    options.read.size = best;
    if (!options.baseline) options.baseline = std::clamp(best_ascent, best_above, H - best_below);
    return true;
}

bool write_report(const std::string& path, const import_report& report, const std::vector<source_font>& sources,
                  key_kind keys) {
    std::string text = "# Code Zeichen Quelle Breite abgeschnitten [verschoben Spalten | verbreitert]\n";
    for (const placed_char& c : report.placed) {
        text += formatf("0x%04X %s %s %d %d", c.code, key_text(c.key, keys).c_str(),
                        sources[size_t(c.source_index)].path.c_str(), c.advance, c.clipped);
        if (c.widened) text += " verbreitert";
        else if (c.shift != 0) text += formatf(" verschoben %+d", c.shift);
        text += "\n";
    }
    output_file out;
    return out.create(path, true) && out.write(text) && out.commit();
}

}  // namespace

bool parse_ranges(const std::string& text, std::vector<std::pair<uint32_t, uint32_t>>& ranges) {
    auto number = [](const std::string& s, uint32_t& value) {
        int base = 10;
        size_t at = 0;
        if (s.size() > 2 && (s.compare(0, 2, "U+") == 0 || s.compare(0, 2, "u+") == 0 || s.compare(0, 2, "0x") == 0 ||
                             s.compare(0, 2, "0X") == 0)) {
            base = 16;
            at = 2;
        }
        if (at >= s.size()) return false;
        char* end = nullptr;
        errno = 0;
        const unsigned long v = std::strtoul(s.c_str() + at, &end, base);
        if (errno != 0 || *end != '\0' || v > 0x10FFFF || !std::isxdigit(static_cast<unsigned char>(s[at]))) return false;
        value = uint32_t(v);
        return true;
    };
    size_t start = 0;
    while (start <= text.size()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::string item = text.substr(start, comma - start);
        const size_t dash = item.find('-');
        uint32_t from = 0, to = 0;
        if (!number(item.substr(0, dash), from)) return false;
        if (dash == std::string::npos) to = from;
        else if (!number(item.substr(dash + 1), to)) return false;
        if (to < from) return false;
        ranges.emplace_back(from, to);
        start = comma + 1;
    }
    return true;
}

bool build_exp(const import_options& options, const std::vector<source_font>& sources, exp_font& font,
               import_report& report, std::string& error, kept_texts* texts) {
    font.blocks.clear();
    if (sources.front().layout && !options.reshapes()) {
        return restore_layout(sources.front(), options.report_file.has_value(), font, report, error);
    }

    target t;
    if (!choose_target(options, sources, t, error)) return false;
    kept_texts own_texts(options.keep_text);
    const std::vector<bool>* keep = (texts != nullptr ? *texts : own_texts).codes_for(t, error);
    if (keep == nullptr && !options.keep_text.empty()) return false;
    large_vector<chosen_char> chars = asked_chars(options, sources, t, keep);

    report.supplied.assign(sources.size(), 0);
    const key_kind keys = t.what == target::kind::native ? key_kind::native : key_kind::unicode;
    // The characters a source has, kept in place of the asked ones (in order).
    large_vector<chosen_char>& found = chars;
    size_t kept = 0;
    for (chosen_char c : chars) {
        for (size_t i = 0; i < sources.size() && c.glyph == nullptr; ++i) {
            if ((c.glyph = sources[i].find(c.key)) != nullptr) {
                c.source = &sources[i];
                c.source_index = int(i);
            }
        }
        if (c.glyph != nullptr) {
            found[kept++] = c;
            ++report.supplied[size_t(c.source_index)];
        } else {
            report.missing.push_back(c.key);
        }
    }
    found.resize(kept);
    if (found.empty()) {
        error = "keine der gewaehlten Zeichen steht in den Quellen";
        return false;
    }

    const source_font& first = sources.front();
    int height = options.height.value_or(first.ascent + first.descent);
    int baseline = options.baseline.value_or(first.ascent);
    if (!options.height && !options.baseline) {
        // The source's ascent and descent describe its line, not a clip box: the cell grows to hold every
        // dot of the chosen characters, on the same baseline.
        int above = first.ascent, below = first.descent;
        for (const chosen_char& c : found) {
            int a = 0, b = 0;
            if (!dot_rows(*c.source, *c.glyph, a, b)) continue;
            if (a > first.ascent || b > first.descent) ++report.beyond_metrics;
            above = std::max(above, a);
            below = std::max(below, b);
        }
        report.grown_above = above - first.ascent;
        report.grown_below = below - first.descent;
        height = above + below;
        baseline = above;
    }
    if (height < 1 || height > 255) {
        error = "Hoehe " + std::to_string(height) + " Zeilen: eine EXP-Zelle hat 1 bis 255 Zeilen (--height)";
        return false;
    }
    if (baseline < 0 || baseline > 255) {
        error = "Grundlinie " + std::to_string(baseline) + ": erlaubt sind 0 bis 255 Zeilen (--baseline)";
        return false;
    }
    int monospace_width = 0;
    for (const chosen_char& c : found) {
        if (c.glyph->advance > 255) {
            error = "Zeichen " + key_text(c.key, keys) + " hat einen Vorschub von " + std::to_string(c.glyph->advance) +
                    " Punkten; EXP-Breiten gehen bis 255";
            return false;
        }
        monospace_width = std::max(monospace_width, c.glyph->advance);
        // One width for all holds every character's dots, so that none has to widen.
        if (options.monospace && !options.overhang_clip)
            monospace_width = std::max(monospace_width, fit_within_width(*c.source, *c.glyph, 0).width);
    }
    auto width_of = [&](const chosen_char& c) {
        return options.monospace ? monospace_width : std::max(c.glyph->advance, 0);
    };
    std::vector<glyph_fit> fits(found.size());  // by the place in found
    for (size_t i = 0; i < found.size(); ++i) {
        const chosen_char& c = found[i];
        fits[i] = options.overhang_clip ? glyph_fit{width_of(c), 0, false}
                                        : fit_within_width(*c.source, *c.glyph, width_of(c));
        if (fits[i].width > 255) {
            error = "Zeichen " + key_text(c.key, keys) + " hat Punkte ueber " + std::to_string(fits[i].width) +
                    " Spalten; EXP-Breiten gehen bis 255";
            return false;
        }
    }

    // One block per code page that holds a character (the one block of an 8-bit font).
    std::vector<int> pages;
    for (const chosen_char& c : found)
        if (pages.empty() || pages.back() != int(c.code >> 8)) pages.push_back(int(c.code >> 8));
    if (!t.sixteen_bit) pages.assign(1, 0);
    const std::string name = options.name.value_or(default_name(first));
    // The list of placed characters is only for a report file: for a large font it is megabytes.
    const bool list_placed = options.report_file.has_value();
    if (list_placed) report.placed.reserve(found.size());
    size_t at = 0;
    for (const int page : pages) {
        size_t end = at;
        int widest = 1;
        while (end < found.size() && int(found[end].code >> 8) == page) {
            // Clipping keeps dots beyond the width in the cell as far as it reaches; fitted, every dot is within the width.
            widest = std::max({widest, fits[end].width,
                               options.overhang_clip ? needed_columns(*found[end].source, *found[end].glyph) : 0});
            ++end;
        }
        const int byte_width = (widest + 7) / 8;
        if (byte_width > 255) {
            error = "ein Zeichen der Code-Page " + std::to_string(page) + " braucht " + std::to_string(widest) +
                    " Punkte; eine EXP-Zelle ist hoechstens 2040 Punkte breit";
            return false;
        }
        exp_font_block block;
        block.set_baseline(baseline);
        block.set_code_page(page);
        set_underline(block, first);
        block.set_name(name);
        block.set_cell(byte_width, height);
        for (; at < end; ++at) {
            const chosen_char& c = found[at];
            const int code = int(c.code & 0xFF);
            const glyph_fit& fit = fits[at];
            block.widths[code] = uint8_t(fit.width);
            if (block.widths[code] > EXP_PRINTER_MAX_WIDTH) report.wide.push_back(c.code);
            const int dots = place_glyph(*c.source, *c.glyph, block, code, baseline, fit.shift);
            if (dots != 0) report.clipped.push_back({c.code, c.key, dots});
            if (list_placed) {
                report.placed.push_back({c.code, c.key, c.source_index, block.widths[code], dots, fit.shift, fit.widened});
            }
            report.widened += fit.widened ? 1 : 0;
            report.moved += !fit.widened && fit.shift != 0 ? 1 : 0;
        }
        report.widest_cell = std::max(report.widest_cell, 8 * byte_width);
        font.blocks.push_back(std::move(block));
    }
    font.blocks.front().set_blocks_after(int(font.blocks.size()) - 1);
    report.characters = found.size();
    return true;
}

bool run_import(const import_options& given) {
    std::string error;
    import_options options = given;
    options.read.face_charset = options.source_charset;
    kept_texts texts(options.keep_text);
    if (!wanted_keys(given, texts, options.read.wanted, error) || (options.fit && !fit_size(options, error))) {
        report_stderr_error("%s", error.c_str());
        return false;
    }
    std::vector<source_font> sources(options.sources.size());
    for (size_t i = 0; i < sources.size(); ++i) {
        if (!read_source(options.sources[i], options.read, sources[i], error)) {
            report_stderr_error("%s", error.c_str());
            return false;
        }
    }
    for (const source_font& s : sources) {
        if (s.unreadable.empty()) continue;
        report_stderr_warning("'%s': %zu Zeichen sind nicht lesbar (%s) und fehlen: %s", s.path.c_str(),
                     s.unreadable.size(), s.unreadable_reason.c_str(), hex_code_list(s.unreadable, 10).c_str());
    }
    for (const source_font& s : sources)
        for (const std::string& note : s.notes) report_stderr_note("'%s': %s", s.path.c_str(), note.c_str());
    // Native codes become characters through --source-charset, else through the code page the source
    // names; characters the source names itself (yaff labels) come first.
    code_page named;
    if (options.source_charset && !named.open(*options.source_charset, error)) {
        report_stderr_error("%s", error.c_str());
        return false;
    }
    for (source_font& s : sources) {
        if (s.keys != key_kind::native) continue;
        const bool labelled = !s.named_characters.empty() || !s.character_only.empty();
        if (!options.source_charset && !s.native_charset && !(labelled && (options.charset || options.unicode)))
            continue;
        code_page own;
        if (!options.source_charset && s.native_charset && !own.open(*s.native_charset, error)) {
            report_stderr_error("'%s': %s", s.path.c_str(), error.c_str());
            return false;
        }
        const code_page* page = options.source_charset ? &named : s.native_charset ? &own : nullptr;
        glyph_table by_unicode;
        for (const auto& entry : s.glyphs) {
            const auto it = std::lower_bound(s.named_characters.begin(), s.named_characters.end(),
                                             std::make_pair(entry.first, uint32_t(0)));
            const bool has_name = it != s.named_characters.end() && it->first == entry.first;
            const uint32_t u = has_name ? it->second : page != nullptr ? page->to_unicode(entry.first) : NO_CHARACTER;
            if (u != NO_CHARACTER) by_unicode.add(u, entry.second);
        }
        for (const auto& entry : s.character_only) by_unicode.add(entry.first, entry.second);
        by_unicode.finish();
        s.glyphs = std::move(by_unicode);
        s.keys = key_kind::unicode;
    }
    exp_font font;
    import_report report;
    if (!build_exp(options, sources, font, report, error, &texts)) {
        report_stderr_error("%s", error.c_str());
        return false;
    }

    const key_kind keys = sources.front().keys;
    if (!report.missing.empty()) {
        std::string list;
        for (size_t i = 0; i < report.missing.size() && i < 10; ++i) list += (i ? ", " : "") + key_text(report.missing[i], keys);
        if (report.missing.size() > 10) list += ", ...";
        report_stderr_problem(options.strict, "%zu Zeichen fehlen in den Quellen: %s", report.missing.size(), list.c_str());
    }
    for (const clipped_char& c : report.clipped) {
        report_stderr_problem(options.strict, "Zeichen 0x%04X (%s): %d Punkte ausserhalb der Zelle abgeschnitten", c.code,
                              key_text(c.key, keys).c_str(), c.dots);
    }
    if (report.unplaced != 0) {
        report_stderr_warning("%zu Zeichen von '%s' liegen in keinem Block seiner _EXP_BLOCKS und fehlen im EXP-Font",
                     report.unplaced, sources.front().path.c_str());
    }
    if (!report.wide.empty()) {
        report_stderr_warning("%zu Zeichen (erstes 0x%04X) sind 128 Punkte oder breiter; Zeichenwandler nimmt solche Fonts nicht",
                     report.wide.size(), report.wide.front());
    }
    if (report.widest_cell > EXP_PRINTER_MAX_WIDTH) {
        report_stderr_warning("Zellen bis %d Punkte breit; Zeichenwandler nimmt Fonts ab 128 Punkten nicht, Glyphwerk warnt",
                     report.widest_cell);
    }
    if (options.strict && (!report.missing.empty() || !report.clipped.empty())) {
        report_stderr_error("--strict: '%s' wird nicht geschrieben", options.output.c_str());
        return false;
    }

    if (options.report_file && !write_report(*options.report_file, report, sources, keys)) {
        std::perror(("Fehler beim Schreiben von '" + *options.report_file + "'").c_str());
        return false;
    }
    output_file out;
    if (!out.create(options.output) ||
        !write_exp_font(font, [&](const uint8_t* data, size_t size) { return out.write(data, size); }) ||
        !out.commit()) {
        std::perror(("Fehler beim Schreiben von '" + options.output + "'").c_str());
        return false;
    }
    const exp_font_block& first = font.blocks.front();
    std::printf("%s: %zu Zeichen, %zu %s, Hoehe %d, %d Zeilen ueber der Grundlinie, Name \"%s\"\n", options.output.c_str(),
                report.characters, font.blocks.size(), font.blocks.size() == 1 ? "Block" : "Bloecke", first.height(),
                first.baseline(), first.name().c_str());
    for (size_t i = 0; i < sources.size(); ++i) {
        std::printf("  %zu aus %s (%s", report.supplied[i], sources[i].path.c_str(), sources[i].format.c_str());
        if (options.fit && i == 0) std::printf(", %d px mit --fit", *options.read.size);
        std::printf(")\n");
    }
    if (report.grown_above != 0 || report.grown_below != 0) {
        report_stderr_note("die Zelle hat %d Zeilen mehr als Ascent und Descent der Quelle (%d oben, %d unten), "
                           "damit alle Punkte von %zu Zeichen hineinpassen",
                           report.grown_above + report.grown_below, report.grown_above, report.grown_below,
                           report.beyond_metrics);
    }
    if (report.moved != 0 || report.widened != 0) {
        std::printf("  %zu Zeichen verschoben, %zu verbreitert: alle Punkte liegen in ihrer Breite\n", report.moved,
                    report.widened);
    }
    return true;
}

}  // namespace expfont
