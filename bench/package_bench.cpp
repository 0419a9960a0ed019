// The converters on the work they are used for, as whole processes:
//  - their peak resident memory on the bundled sample (goal: at most 3 MiB each);
//  - an ATmega128 package of 14 bitmap fonts Debian ships (imported with
//    expfont) and a text, against the floor of its work: reading the inputs
//    (cat) and writing the two outputs (cp), alternated (goal: a ratio of at most 1.5).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "process_timer.h"

namespace {

std::string scratch(const char* name) {
    const std::string dir = (std::filesystem::temp_directory_path() / name).string();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir + "/out");
    return dir;
}

void report_peak(benchmark::State& state, const std::vector<std::string>& args) {
    long peak = 0;
    for (auto _ : state) peak = std::max(peak, bench_support::run_process(args).peak_kib);
    state.counters["peak_rss_MiB"] = double(peak) / 1024;
    state.counters["goal_MiB"] = 3;
}

const std::string SAMPLE_FONT = std::string(SAMPLES_DIR) + "/Musterschrift.exp";
const std::string SAMPLE_TEXT = std::string(SAMPLES_DIR) + "/Begruessung.prn";

void BM_SamplePeakGlyphwerk(benchmark::State& state) {
    const std::string dir = scratch("peak_glyphwerk");
    report_peak(state, {GLYPHWERK_EXE, "-I", SAMPLE_FONT, "-O", dir + "/out"});
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SamplePeakGlyphwerk)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_SamplePeakGlyphwerkInspect(benchmark::State& state) {
    const std::string dir = scratch("peak_inspect");
    bench_support::run_process({GLYPHWERK_EXE, "-I", SAMPLE_FONT, "-O", dir + "/out"});
    report_peak(state, {GLYPHWERK_EXE, "-T", dir + "/out/Musterschrift.addon"});
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SamplePeakGlyphwerkInspect)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_SamplePeakZeichenwandler(benchmark::State& state) {
    const std::string dir = scratch("peak_zeichenwandler");
    report_peak(state, {ZEICHENWANDLER_EXE, "-I", SAMPLE_FONT, SAMPLE_TEXT, "-O", dir + "/out/paket", "-G", "4711",
                        "-F", "EN_C", "SMALL_OUTPUT"});
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SamplePeakZeichenwandler)->Iterations(5)->Unit(benchmark::kMillisecond);

// Zeichenwandler packing inputs into dir/out/paket with options, against the floor of its work: reading the
// inputs (cat) and writing the two outputs (cp), alternated (goal: a ratio of at most 1.5). Removes dir.
void package_against_floor(benchmark::State& state, const std::string& dir, const std::vector<std::string>& inputs,
                           const std::vector<std::string>& options) {
    std::vector<std::string> program = {ZEICHENWANDLER_EXE, "-I"};
    program.insert(program.end(), inputs.begin(), inputs.end());
    program.insert(program.end(), {"-O", dir + "/out/paket"});
    program.insert(program.end(), options.begin(), options.end());
    bench_support::run_process(program);  // the outputs the floor copies

    std::vector<std::string> cat = {"cat"};
    cat.insert(cat.end(), inputs.begin(), inputs.end());
    bench_support::compare_with_floor(
        state,
        {{cat}, {{"cp", dir + "/out/paket.c", dir + "/copy.c"}}, {{"cp", dir + "/out/paket.bpk", dir + "/copy.bpk"}}},
        {program}, "floor", "zeichenwandler", 1.5);
    std::filesystem::remove_all(dir);
}

void BM_RealAtmega128PackageAgainstCatAndCp(benchmark::State& state) {
    const std::string dir = scratch("atmega128_package");
    static const char* const fonts[] = {"4x6",  "5x7",   "5x8",  "6x9",  "6x10", "6x12",  "6x13",
                                        "6x13B", "7x13", "7x13B", "7x14", "8x13", "8x13B", "9x15"};
    std::vector<std::string> inputs;
    for (const char* name : fonts) {
        const std::string exp = dir + "/" + name + ".exp";
        bench_support::run_process({EXPFONT_EXE, "import",
                                    std::string("/usr/share/fonts/X11/misc/") + name + "-ISO8859-1.pcf.gz", "-o", exp});
        inputs.push_back(exp);
    }
    const std::string text = dir + "/hinweis.prn";
    std::ofstream(text, std::ios::binary) << "Papier einlegen und Taste druecken.\r\nDrucker bereit.\r\n";
    inputs.push_back(text);

    package_against_floor(state, dir, inputs, {"-G", "4711", "-F", "ATMEGA_128", "EN_C", "QUIET"});
}
BENCHMARK(BM_RealAtmega128PackageAgainstCatAndCp)->Iterations(15)->Unit(benchmark::kMillisecond);

// The package of the 14 fonts a printer of the ATmega128 family carries: twelve of Debian's X11 fonts and two
// console fonts, each imported in ISO-8859-1, with a Latin-1 text; glyph sharing is most of its own work.
void BM_FourteenFontAtmega128PackageAgainstCatAndCp(benchmark::State& state) {
    const std::string dir = scratch("fourteen_font_package");
    static const char* const sources[] = {
        "/usr/share/fonts/X11/misc/5x7-ISO8859-1.pcf.gz",  "/usr/share/fonts/X11/misc/5x8-ISO8859-1.pcf.gz",
        "/usr/share/fonts/X11/misc/6x9-ISO8859-1.pcf.gz",  "/usr/share/fonts/X11/misc/6x10-ISO8859-1.pcf.gz",
        "/usr/share/fonts/X11/misc/6x12-ISO8859-1.pcf.gz", "/usr/share/fonts/X11/misc/6x13-ISO8859-1.pcf.gz",
        "/usr/share/fonts/X11/misc/7x13-ISO8859-1.pcf.gz", "/usr/share/fonts/X11/misc/7x14-ISO8859-1.pcf.gz",
        "/usr/share/fonts/X11/misc/8x13-ISO8859-1.pcf.gz", "/usr/share/fonts/X11/misc/9x15-ISO8859-1.pcf.gz",
        "/usr/share/fonts/X11/misc/9x18-ISO8859-1.pcf.gz", "/usr/share/fonts/X11/misc/10x20-ISO8859-1.pcf.gz",
        "/usr/share/consolefonts/Lat15-Terminus16.psf.gz", "/usr/share/consolefonts/Lat15-Fixed16.psf.gz"};
    std::vector<std::string> inputs;
    for (const char* source : sources) {
        std::string name = std::filesystem::path(source).filename().string();
        name = name.substr(0, name.find('.'));
        const std::string exp = dir + "/" + name + ".exp";
        bench_support::run_process({EXPFONT_EXE, "import", source, "-o", exp, "--charset", "ISO-8859-1"});
        inputs.push_back(exp);
    }
    const std::string text = dir + "/gruss.prn";
    std::ofstream(text, std::ios::binary) << "Gr\xFC\xDF" "e aus K\xF6ln";
    inputs.push_back(text);

    package_against_floor(state, dir, inputs, {"-F", "ATMEGA_128", "EN_C"});
}
BENCHMARK(BM_FourteenFontAtmega128PackageAgainstCatAndCp)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
