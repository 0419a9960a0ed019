/*
 * Turns the sources of an import into an EXP font held in memory and writes it out. run_import
 * calls import_font, which chooses the characters, settles the size for --fit, reads the sources,
 * rekeys native codes to characters and hands all of it to build_exp. build_exp has two ways: a
 * first source that carries an EXP layout goes back into that layout when no option reshapes it;
 * otherwise the chosen characters are looked up, measured and placed in one block per code page.
 * The steps share import_report, which gathers counts and losses for the messages that follow.
 * Functions return false on failure with the reason in error or already printed, and the output
 * file is created only after the import has succeeded.
 */
#include "import_font.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "code_page.h"
#include "import_messages.h"
#include "import_selection.h"
#include "report.h"
#include "file_bytes.h"
#include "output_file.h"
#include "text_format.h"
#include "tools.h"

namespace expfont {

namespace {

// Without a position the block is left alone, even when the source gives a thickness. A position
// without a thickness counts as one row thick: position 3 alone is written as 2 and 1.
void set_underline(exp_font_block& block, const source_font& font) {
    if (!font.underline_position) return;
    write_underline(block, *font.underline_position - 1, font.underline_thickness.value_or(1));
}

// The pixel size is always appended, so a source of family Mono read at 16 pixels is named "Mono
// 16"; a source without a family takes its file's stem instead.
std::string default_name(const source_font& font) {
    return (font.family.empty() ? file_stem(font.path) : font.family) + " " + std::to_string(font.pixel_size);
}

// A source that carries an EXP layout, written back in it.
bool restore_layout(const source_font& source, bool list_placed, exp_font& font, import_report& report,
                    std::string& error) {
    const exp_layout& layout = *source.layout;
    code_page page;
    // Native and Unicode layouts use their codes directly as the glyph keys. Any other value of
    // codes names a code page, and each code must be turned into its character before the source
    // can be searched.
    const bool through_page = layout.codes != EXP_CODES_NATIVE && layout.codes != EXP_CODES_UNICODE;
    if (through_page && !page.open(layout.codes, error)) return false;
    // All blocks are drawn against the first block's baseline.
    const int baseline = layout.blocks.front().baseline();
    report.supplied.assign(1, 0);
    for (const exp_font_block& head : layout.blocks) {
        exp_font_block block = head;
        block.set_cell(head.byte_width(), head.height());
        for (int c = 0; c < 256; ++c) {
            const uint32_t code = block.code_of(c);
            const uint32_t key = through_page ? page.to_unicode(code) : code;
            // A code without a character in the page is not looked up at all; NO_CHARACTER is a
            // marker and no key.
            const source_glyph* g = key == NO_CHARACTER ? nullptr : source.find(key);
            if (g == nullptr) continue;
            // Widths are single bytes, so the advance is limited before the cast: 300 becomes 255
            // and -2 becomes 0, where a bare cast would give 44 and 254.
            block.widths[c] = uint8_t(std::clamp(g->advance, 0, 255));
            // font.blocks stays empty until the first block is pushed after this loop, so the test
            // limits the list to codes of the first block.
            if (font.blocks.empty() && zeichenwandler_refuses_width(block.widths[c])) report.wide.push_back(code);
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
    // A character that stands at several codes is counted once for each, so the count can exceed
    // the number of glyphs. The comparison keeps the unsigned subtraction from wrapping: 200
    // glyphs and 190 placed give 10, 200 and 205 give 0.
    report.unplaced = source.glyphs.size() > report.characters ? source.glyphs.size() - report.characters : 0;
    return true;
}


// Rows a source's glyphs reach above the baseline and below it (dots only).
void glyph_extent(const source_font& font, int& above, int& below) {
    // Both start at 0, so a glyph lying wholly above the baseline does not make the lower extent
    // negative. A glyph with top 9 and 12 rows reaches 9 above and 3 below; one with top 12 and 5
    // rows gives -7 below, which leaves the 0.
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
    // Reads the first source afresh at size px. The return value says whether it could be read, ok
    // whether its glyphs fit; the two are apart because a read error ends the search, while a poor
    // fit only steers it.
    auto fits = [&](int px, bool& ok) {
        import_options at = options;
        at.read.size = px;
        source_font font;
        if (!read_source(options.sources.front(), at.read, font, error)) return false;
        int above, below;
        glyph_extent(font, above, below);
        // A given baseline splits the rows into two limits that must both hold. With H 16 and
        // baseline 12, extents of 11 and 5 fail, though their sum of 16 would pass without a
        // baseline.
        ok = options.baseline ? above <= *options.baseline && below <= H - *options.baseline : above + below <= H;
        if (ok && px > best) {
            best = px;
            best_above = above;
            best_below = below;
            best_ascent = font.ascent;
        }
        return true;
    };
    // A binary search, which relies on glyphs growing with the size. For H 16 it starts with 1 to
    // 64 and tries 32 first. An H of 0 or less gives an empty range, so best stays 0 and the error
    // below follows.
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
    // The source's ascent is kept as far as the measured dots allow. With H 16, 11 rows above, 3
    // below and an ascent of 14, the baseline becomes 13, the lowest place that leaves 3 rows. The
    // lower bound cannot pass the upper, as std::clamp requires, because only a size with above +
    // below <= H was recorded.
    if (!options.baseline) options.baseline = std::clamp(best_ascent, best_above, H - best_below);
    return true;
}


}  // namespace


bool build_exp(const import_options& options, const std::vector<source_font>& sources, exp_font& font,
               import_report& report, std::string& error, kept_texts* texts, std::optional<selection>* before) {
    // Must be empty at the start: both ways of building recognise the first block by font.blocks
    // being empty.
    font.blocks.clear();
    // Only the first source's layout counts, and more than one source already makes reshapes()
    // true, so restore_layout deals with a single source.
    if (sources.front().layout && !options.reshapes()) {
        return restore_layout(sources.front(), options.report_file.has_value(), font, report, error);
    }

    kept_texts own_texts(options.keep_text);
    std::optional<selection> none;
    selection chosen;
    if (!select_for_sources(options, sources, texts != nullptr ? *texts : own_texts, before != nullptr ? *before : none,
                            chosen, error)) {
        return false;
    }
    const target& t = chosen.t;
    large_vector<chosen_char>& chars = chosen.asked;

    report.supplied.assign(sources.size(), 0);
    // Kind of the keys in the messages below; it follows the target, since select_for_sources has
    // refused sources whose keys do not suit it.
    const key_kind keys = t.what == target::kind::native ? key_kind::native : key_kind::unicode;
    // The characters a source has, kept in place of the asked ones (in order).
    large_vector<chosen_char>& found = chars;
    size_t kept = 0;
    // c is a copy, and kept never runs ahead of the element being read, so writing to found[kept]
    // overwrites no entry that is still to come. The order by code survives, which the division
    // into pages below depends on.
    for (chosen_char c : chars) {
        // Sources are tried in the order given and the first that has the key wins, so a fallback
        // supplies only what the earlier ones lack.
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
    // With only one of the two options the other value still comes from the first source: --height
    // 16 alone with an ascent of 12 leaves 4 rows under the baseline, and the cell does not grow.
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
        // With ascent 12, descent 4 and a glyph reaching 14 rows up, above is 14: the cell gets 18
        // rows with its baseline at 14, and grown_above is 2.
        report.grown_above = above - first.ascent;
        report.grown_below = below - first.descent;
        height = above + below;
        baseline = above;
    }
    if (height < 1 || height > 255) {
        error = "Hoehe " + std::to_string(height) + " Zeilen: eine EXP-Zelle hat 1 bis 255 Zeilen (--height)";
        return false;
    }
    // Checked against 255 only, not against the height.
    if (baseline < 0 || baseline > 255) {
        error = "Grundlinie " + std::to_string(baseline) + ": erlaubt sind 0 bis 255 Zeilen (--baseline)";
        return false;
    }
    int monospace_width = 0;
    for (const chosen_char& c : found) {
        // An advance over 255 is an error here, while restore_layout limits it to 255.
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
        // When clipping, the advance stands as it is and nothing moves, so dots outside may be
        // lost in place_glyph. Otherwise the fit may shift the glyph or widen it past width_of,
        // which is why the limit of 255 is tested again.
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
    // found ascends by code, so characters of one page are neighbours and comparing with the last
    // page is enough: codes 0x0041, 0x0042 and 0x0391 give pages 0 and 3.
    for (const chosen_char& c : found)
        if (pages.empty() || pages.back() != int(c.code >> 8)) pages.push_back(int(c.code >> 8));
    if (!t.sixteen_bit) pages.assign(1, 0);
    const std::string name = options.name.value_or(default_name(first));
    // The list of placed characters is only for a report file: for a large font it is megabytes.
    const bool list_placed = options.report_file.has_value();
    if (list_placed) report.placed.reserve(found.size());
    // Runs through found once across all pages; each block takes up where the one before stopped.
    size_t at = 0;
    for (const int page : pages) {
        size_t end = at;
        // Starting at 1 gives a page whose characters all have width 0 a cell of one byte instead
        // of none.
        int widest = 1;
        while (end < found.size() && int(found[end].code >> 8) == page) {
            // Clipping keeps dots beyond the width in the cell as far as it reaches; fitted, every dot is within the width.
            widest = std::max({widest, fits[end].width,
                               options.overhang_clip ? needed_columns(*found[end].source, *found[end].glyph) : 0});
            ++end;
        }
        // Rounded up to whole bytes: 8 columns take 1 byte, 9 take 2. Fitted widths end at 255 and
        // so at 32 bytes; only dots kept by clipping can reach the limit tested next.
        const int byte_width = (widest + 7) / 8;
        if (byte_width > 255) {
            error = "ein Zeichen der Code-Page " + std::to_string(page) + " braucht " + std::to_string(widest) +
                    " Punkte; eine EXP-Zelle ist hoechstens 2040 Punkte breit";
            return false;
        }
        // Baseline, underline, name and height are the same in every block; the code page and the
        // cell's width are the block's own.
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
            // The cast loses nothing, as widths over 255 were refused when the fits were made.
            block.widths[code] = uint8_t(fit.width);
            if (font.blocks.empty() && zeichenwandler_refuses_width(block.widths[code])) report.wide.push_back(c.code);
            const int dots = place_glyph(*c.source, *c.glyph, block, code, baseline, fit.shift);
            if (dots != 0) report.clipped.push_back({c.code, c.key, dots});
            if (list_placed) {
                report.placed.push_back({c.code, c.key, c.source_index, block.widths[code], dots, fit.shift, fit.widened});
            }
            report.widened += fit.widened ? 1 : 0;
            // A character that was widened counts only as widened, even if it was shifted as well,
            // so the two counts do not overlap.
            report.moved += !fit.widened && fit.shift != 0 ? 1 : 0;
        }
        report.widest_cell = std::max(report.widest_cell, 8 * byte_width);
        font.blocks.push_back(std::move(block));
    }
    // Known only once all blocks are built: with three blocks the first one records 2.
    font.blocks.front().set_blocks_after(int(font.blocks.size()) - 1);
    report.characters = found.size();
    return true;
}

// Native codes become characters through --source-charset, else through the code page the source names;
// characters the source names itself (yaff labels) come first. False after a message.
bool key_sources_by_character(const import_options& options, std::vector<source_font>& sources) {
    std::string error;
    code_page named;
    if (options.source_charset && !named.open(*options.source_charset, error)) {
        report_stderr_error("%s", error.c_str());
        return false;
    }
    for (source_font& s : sources) {
        // Sources that already hold characters stay as they are, even with --source-charset.
        if (s.keys != key_kind::native) continue;
        const bool labelled = !s.named_characters.empty() || !s.character_only.empty();
        const bool asked = options.charset || options.unicode;
        // With neither a code page nor labels that are wanted, the source keeps its native codes.
        // Labels alone count only when --charset or --unicode asks for characters.
        if (!options.source_charset && !s.native_charset && !(labelled && asked)) continue;
        // Such a source names its code page just for imports that ask for characters; without
        // --charset or --unicode its codes pass through unchanged.
        if (!options.source_charset && s.native_charset_when_asked && !asked) continue;
        code_page own;
        if (!options.source_charset && s.native_charset && !own.open(*s.native_charset, error)) {
            report_stderr_error("'%s': %s", s.path.c_str(), error.c_str());
            return false;
        }
        const code_page* page = options.source_charset ? &named : s.native_charset ? &own : nullptr;
        glyph_table by_unicode;
        std::vector<uint32_t> no_character;  // codes whose glyph the code page gives no character
        for (const auto& entry : s.glyphs) {
            // The list must be sorted by code. A pair with character 0 sorts before the others of
            // the same code, so a search for (0x80, 0) stops at (0x80, 0x20AC) if that is there;
            // has_name then checks that the code really matches.
            const auto it = std::lower_bound(s.named_characters.begin(), s.named_characters.end(),
                                             std::make_pair(entry.first, uint32_t(0)));
            const bool has_name = it != s.named_characters.end() && it->first == entry.first;
            const uint32_t u = has_name ? it->second : page != nullptr ? page->to_unicode(entry.first) : NO_CHARACTER;
            if (u != NO_CHARACTER) {
                by_unicode.add(u, entry.second);
            } else if (page != nullptr) {
                no_character.push_back(entry.first);
            }
        }
        if (!no_character.empty()) {
            report_stderr_note("'%s': %zu Zeichen haben in %s kein Zeichen und fehlen: %s", s.path.c_str(),
                               no_character.size(), page->name().c_str(), hex_code_list(no_character, 10).c_str());
        }
        for (const auto& entry : s.character_only) by_unicode.add(entry.first, entry.second);
        // Characters need not come in the order of their codes, and character_only adds more
        // behind them, so the table is finished after the last add and before it is used.
        by_unicode.finish();
        s.glyphs = std::move(by_unicode);
        // Changed together with the glyphs: the selection and the messages read keys to know what
        // the numbers in the table mean.
        s.keys = key_kind::unicode;
    }
    return true;
}

bool import_font(import_options& options, exp_font& font, import_report& report, std::vector<source_font>& sources,
                 const std::vector<uint8_t>* first_source) {
    std::string error;
    const import_options given = options;
    options.read.face_charset = options.source_charset;
    // One holder of the --keep-text files serves both the selection before reading and build_exp,
    // so they are read at most once.
    kept_texts texts(options.keep_text);
    std::optional<selection> chosen;
    if (!select_before_reading(given, texts, chosen, error)) {
        report_stderr_error("%s", error.c_str());
        return false;
    }
    // Set before fit_size, which copies these read options for each size it tries and so measures
    // the same selection. It stays without a value when the choice has to wait for the sources.
    options.read.wanted = wanted_keys(chosen);
    if (options.fit && !fit_size(options, error)) {
        report_stderr_error("%s", error.c_str());
        return false;
    }
    sources.assign(options.sources.size(), source_font());
    for (size_t i = 0; i < sources.size(); ++i) {
        const bool read = i == 0 && first_source != nullptr
                              ? read_source_bytes(*first_source, options.sources[0], options.read, sources[0], error)
                              : read_source(options.sources[i], options.read, sources[i], error);
        if (!read) {
            report_stderr_error("%s", error.c_str());
            return false;
        }
    }
    // Unreadable glyphs only bring a warning; the import goes on without them.
    for (const source_font& s : sources) {
        if (s.unreadable.empty()) continue;
        report_stderr_warning("'%s': %zu Zeichen sind nicht lesbar (%s) und fehlen: %s", s.path.c_str(),
                     s.unreadable.size(), s.unreadable_reason.c_str(), hex_code_list(s.unreadable, 10).c_str());
    }
    for (const source_font& s : sources)
        for (const std::string& note : s.notes) report_stderr_note("'%s': %s", s.path.c_str(), note.c_str());
    // Has to come before build_exp, which picks the target and looks up glyphs by the kind of keys
    // each source has now.
    if (!key_sources_by_character(options, sources)) return false;
    if (!build_exp(options, sources, font, report, error, &texts, &chosen)) {
        report_stderr_error("%s", error.c_str());
        return false;
    }
    return report_import_problems(options, report, sources);
}

bool run_import(const import_options& given) {
    // A copy, because import_font changes the options, and the summary needs the size that --fit
    // found.
    import_options options = given;
    exp_font font;
    import_report report;
    std::vector<source_font> sources;
    if (!import_font(options, font, report, sources)) return false;
    // Taken after import_font, which may have rekeyed the sources from native codes to Unicode.
    const key_kind keys = sources.front().keys;

    // Written before the font, so a report that cannot be written ends the command with the output
    // not yet touched.
    if (options.report_file && !write_report(*options.report_file, report, sources, keys)) {
        report_system_error("Fehler beim Schreiben von '" + *options.report_file + "'");
        return false;
    }
    output_file out;
    // The chain stops at the first failure, so commit is reached only when the whole font was
    // written.
    if (!out.create(options.output) ||
        !write_exp_font(font, [&](const uint8_t* data, size_t size) { return out.write(data, size); }) ||
        !out.commit()) {
        report_system_error("Fehler beim Schreiben von '" + options.output + "'");
        return false;
    }
    print_import_summary(options, report, sources, font);
    return true;
}

}  // namespace expfont
