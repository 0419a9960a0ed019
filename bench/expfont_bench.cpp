// expfont importing all of Unifont's BMP into a 16-bit EXP font, against the
// floor of that work: reading the source (cat) and writing the output's bytes
// (cp of the EXP file). Both run as whole processes, alternated; the ratio
// of their times is the figure to watch (goal: at most 3).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "process_timer.h"

namespace {

const std::string UNIFONT = "/usr/share/unifont/unifont.hex";

void BM_ImportUnifontAgainstCatAndCp(benchmark::State& state) {
    const std::string dir = (std::filesystem::temp_directory_path() / "expfont_bench").string();
    std::filesystem::create_directories(dir);
    const std::string exp = dir + "/unifont.exp", copy = dir + "/copy.exp";
    bench_support::run_process({EXPFONT_EXE, "import", UNIFONT, "--unicode", "-o", exp});
    bench_support::compare_with_floor(state, {{{"cat", UNIFONT}}, {{"cp", exp, copy}}},
                                      {{EXPFONT_EXE, "import", UNIFONT, "--unicode", "-o", exp}}, "floor", "import", 3);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ImportUnifontAgainstCatAndCp)->Iterations(30)->Unit(benchmark::kMillisecond);

// The ISO-8859-1 repertoire of DejaVu Sans at a pixel size: expfont against
// Debian's otf2bdf on the same font, size and characters (both FreeType, so
// this measures the program around it; goal: a ratio below 1).
void BM_ImportDejaVuAgainstOtf2bdf(benchmark::State& state) {
    const std::string font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    const std::string px = std::to_string(state.range(0));
    const std::string dir = (std::filesystem::temp_directory_path() / "expfont_bench_dejavu").string();
    std::filesystem::create_directories(dir);
    // otf2bdf's exit status is not 0 even when it succeeds.
    bench_support::compare_with_floor(
        state, {{{"otf2bdf", "-r", "72", "-p", px, "-l", "32_126 160_255", "-o", dir + "/peer.bdf", font}, false}},
        {{EXPFONT_EXE, "import", font, "--size", px, "-o", dir + "/dejavu.exp"}}, "otf2bdf", "import", 1);
    if (std::filesystem::file_size(dir + "/peer.bdf") == 0) state.SkipWithError("otf2bdf wrote nothing");
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ImportDejaVuAgainstOtf2bdf)->Arg(16)->Arg(24)->Arg(48)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
