/*
 * Tells the user how an import went, working from the finished import_report and changing neither
 * it nor the font. report_import_problems runs at the end of import_font and its result decides
 * whether anything is written. write_report and print_import_summary follow in run_import, the
 * first before the font is written and the second after it. Characters are named by key_text with
 * the kind of key the first source has, so the sources must already be rekeyed.
 */
#include "import_messages.h"

#include <cstdio>

#include "import_selection.h"
#include "output_file.h"
#include "report.h"
#include "text_format.h"

namespace expfont {

bool report_import_problems(const import_options& options, const import_report& report,
                            const std::vector<source_font>& sources) {
    const key_kind keys = sources.front().keys;
    if (!report.missing.empty()) {
        std::string list;
        // Ten keys are named at most, while the message gives the full count: 12 missing
        // characters show ten keys and then ", ...".
        for (size_t i = 0; i < report.missing.size() && i < 10; ++i) list += (i ? ", " : "") + key_text(report.missing[i], keys);
        if (report.missing.size() > 10) list += ", ...";
        report_stderr_problem(options.strict, "%zu Zeichen fehlen in den Quellen: %s", report.missing.size(), list.c_str());
    }
    // With --unicode a code is the code point: characters beyond the first plane have no code in a 16-bit font.
    if (options.unicode && options.ranges.empty() && options.keep_text.empty()) {
        size_t beyond = 0;
        uint32_t first = 0;
        for (const source_font& s : sources) {
            if (s.keys != key_kind::unicode) continue;
            for (const auto& entry : s.glyphs) {
                if (entry.first <= 0xFFFF) continue;
                // Keeps the smallest code point over all sources: U+1F600 from the first and
                // U+10330 from the second give U+10330. The test for 0 lets the first find replace
                // the initial 0, which no later one could undercut.
                if (beyond++ == 0 || entry.first < first) first = entry.first;
            }
        }
        if (beyond != 0) {
            report_stderr_note("%zu Zeichen (erstes U+%04X) liegen jenseits von U+FFFF; ein 16-Bit-EXP-Font hat fuer "
                               "sie keinen Code, sie fehlen",
                               beyond, first);
        }
    }
    for (const clipped_char& c : report.clipped) {
        report_stderr_problem(options.strict, "Zeichen 0x%04X (%s): %d Punkte ausserhalb der Zelle abgeschnitten", c.code,
                              key_text(c.key, keys).c_str(), c.dots);
    }
    // Only restore_layout sets this count, and it works on a single source, so the front one is
    // the right name.
    if (report.unplaced != 0) {
        report_stderr_warning("%zu Zeichen von '%s' liegen in keinem Block seiner _EXP_BLOCKS und fehlen im EXP-Font",
                     report.unplaced, sources.front().path.c_str());
    }
    // What each converter will do with the font, by its own rule (exp_format.h).
    if (!report.wide.empty()) {
        report_stderr_warning("%zu Zeichen des ersten Blocks (erstes 0x%04X) sind breiter als %d Punkte; Zeichenwandler "
                              "nimmt den Font nicht",
                              report.wide.size(), report.wide.front(), EXP_PRINTER_MAX_WIDTH);
    }
    // Looks at the widest cell of any block, in whole bytes of 8 columns, unlike the list above,
    // which holds character widths of the first block only.
    if (glyphwerk_warns_of_cell(unsigned(report.widest_cell))) {
        report_stderr_warning("Zellen bis %d Punkte breit; Glyphwerk warnt bei Zellen ueber %d Punkten und setzt den "
                              "Font trotzdem um",
                              report.widest_cell, EXP_PRINTER_MAX_WIDTH);
    }
    // Decided last, so that all problems are shown before the refusal. Only missing and clipped
    // characters refuse the font; wide, unplaced and beyond U+FFFF stay warnings or notes even
    // under --strict.
    if (options.strict && (!report.missing.empty() || !report.clipped.empty())) {
        report_stderr_error("--strict: '%s' wird nicht geschrieben", options.output.c_str());
        return false;
    }
    return true;
}

void print_import_summary(const import_options& options, const import_report& report,
                          const std::vector<source_font>& sources, const exp_font& font) {
    // Needs at least one block, which a successful build_exp ensures by failing when no character
    // was placed.
    const exp_font_block& first = font.blocks.front();
    std::printf("%s: %zu Zeichen, %zu %s, Hoehe %d, %d Zeilen ueber der Grundlinie, Name \"%s\"\n", options.output.c_str(),
                report.characters, font.blocks.size(), font.blocks.size() == 1 ? "Block" : "Bloecke", first.height(),
                first.baseline(), first.name().c_str());
    for (size_t i = 0; i < sources.size(); ++i) {
        std::printf("  %zu aus %s (%s", report.supplied[i], sources[i].path.c_str(), sources[i].format.c_str());
        // fit_size measures the first source alone, so the size is shown there; it has also set
        // read.size, so the value is present.
        if (options.fit && i == 0) std::printf(", %d px mit --fit", *options.read.size);
        std::printf(")\n");
    }
    // Both stay 0 when --height or --baseline was given or a layout was restored, as the cell
    // grows only without them.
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
}

bool write_report(const std::string& path, const import_report& report, const std::vector<source_font>& sources,
                  key_kind keys) {
    std::string text = "# Code Zeichen Quelle Breite abgeschnitten [verschoben Spalten | verbreitert]\n";
    for (const placed_char& c : report.placed) {
        text += formatf("0x%04X %s %s %d %d", c.code, key_text(c.key, keys).c_str(),
                        sources[size_t(c.source_index)].path.c_str(), c.advance, c.clipped);
        // Widening takes precedence, matching the counts in build_exp: a glyph both widened and
        // shifted is listed as widened. The sign is always printed, so a shift of 2 reads
        // "verschoben +2".
        if (c.widened) text += " verbreitert";
        else if (c.shift != 0) text += formatf(" verschoben %+d", c.shift);
        text += "\n";
    }
    output_file out;
    // On failure nothing is printed here; the caller reports the system error.
    return out.create(path, true) && out.write(text) && out.commit();
}

}  // namespace expfont
