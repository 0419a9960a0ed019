#include "import_selection.h"

#include <algorithm>
#include <cstdio>

#include "file_bytes.h"
#include "report.h"
#include "text_format.h"

namespace expfont {

std::string key_text(uint32_t key, key_kind kind) {
    char text[16];
    std::snprintf(text, sizeof text, kind == key_kind::unicode ? "U+%04X" : "0x%04X", key);
    return text;
}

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

}  // namespace

namespace {

// The one choice of the target: --unicode, else the code page of --charset (ISO-8859-1 when a source of
// characters names none), else the font's own codes. A native target's width comes from the sources.
bool target_of(const import_options& options, key_kind first_keys, target& t, std::string& error) {
    if (options.unicode) {
        t.what = target::kind::unicode;
        t.sixteen_bit = true;
    } else if (options.charset || first_keys == key_kind::unicode) {
        t.what = target::kind::charset;
        if (!t.page.open(options.charset.value_or(DEFAULT_CODE_PAGE), error)) return false;
        t.sixteen_bit = t.page.two_byte();
    } else {
        t.what = target::kind::native;
    }
    return true;
}

}  // namespace

namespace {

// Whether every source's codes reach the target; its width, for a native target, from the sources.
bool sources_reach(const std::vector<source_font>& sources, target& t, std::string& error) {
    if (t.what == target::kind::native) {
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

// The selection for keys of one kind: the target, the texts' codes and the asked pairs; sources is empty
// before they are read.
bool select(const import_options& options, key_kind keys, const std::vector<source_font>& sources, kept_texts& texts,
            selection& chosen, std::string& error) {
    if (!target_of(options, keys, chosen.t, error)) return false;
    const std::vector<bool>* keep = texts.codes_for(chosen.t, error);
    if (keep == nullptr && !options.keep_text.empty()) return false;
    chosen.asked = asked_chars(options, sources, chosen.t, keep);
    return true;
}

}  // namespace

bool select_before_reading(const import_options& options, kept_texts& texts, std::optional<selection>& chosen,
                           std::string& error) {
    chosen.reset();
    // Every character of the sources is asked: nothing to choose before they are read.
    if (options.source_charset || (options.unicode && options.ranges.empty() && options.keep_text.empty())) return true;
    // Then the asked pairs do not depend on the sources (the code page's characters, the ranges, the texts'
    // codes), so the choice made here for keys that are characters is the import's for such sources.
    selection s;
    if (!select(options, key_kind::unicode, {}, texts, s, error)) return false;
    chosen = std::move(s);
    return true;
}

std::optional<std::vector<uint32_t>> wanted_keys(const std::optional<selection>& chosen) {
    if (!chosen) return std::nullopt;
    std::vector<uint32_t> keys;
    for (const chosen_char& c : chosen->asked) keys.push_back(c.key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

bool select_for_sources(const import_options& options, const std::vector<source_font>& sources, kept_texts& texts,
                        std::optional<selection>& before, selection& chosen, std::string& error) {
    if (before && sources.front().keys == key_kind::unicode) {
        chosen = std::move(*before);
        before.reset();
    } else if (!select(options, sources.front().keys, sources, texts, chosen, error)) {
        return false;
    }
    return sources_reach(sources, chosen.t, error);
}

}  // namespace expfont
