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
    std::vector<double> floor, import;
    long peak = 0;
    for (auto _ : state) {
        floor.push_back(bench_support::run_process({"cat", UNIFONT}).seconds +
                        bench_support::run_process({"cp", exp, copy}).seconds);
        const bench_support::process_run run =
            bench_support::run_process({EXPFONT_EXE, "import", UNIFONT, "--unicode", "-o", exp});
        import.push_back(run.seconds);
        peak = std::max(peak, run.peak_kib);
    }
    // Medians: this machine's noise comes in bursts that a mean would carry.
    state.counters["floor_ms"] = 1000 * bench_support::median(floor);
    state.counters["import_ms"] = 1000 * bench_support::median(import);
    state.counters["ratio"] = bench_support::median(import) / bench_support::median(floor);
    state.counters["goal_ratio"] = 3;
    state.counters["peak_rss_MiB"] = double(peak) / 1024;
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
    std::vector<double> peer, import;
    long peak = 0;
    for (auto _ : state) {
        // otf2bdf's exit status is not 0 even when it succeeds; its output shows it did.
        peer.push_back(bench_support::run_process({"otf2bdf", "-r", "72", "-p", px, "-l", "32_126 160_255", "-o",
                                                   dir + "/peer.bdf", font},
                                                  "/dev/null", false)
                           .seconds);
        if (std::filesystem::file_size(dir + "/peer.bdf") == 0) state.SkipWithError("otf2bdf wrote nothing");
        const bench_support::process_run run =
            bench_support::run_process({EXPFONT_EXE, "import", font, "--size", px, "-o", dir + "/dejavu.exp"}, "/dev/null");
        import.push_back(run.seconds);
        peak = std::max(peak, run.peak_kib);
    }
    state.counters["otf2bdf_ms"] = 1000 * bench_support::median(peer);
    state.counters["import_ms"] = 1000 * bench_support::median(import);
    state.counters["ratio"] = bench_support::median(import) / bench_support::median(peer);
    state.counters["goal_ratio"] = 1;
    state.counters["peak_rss_MiB"] = double(peak) / 1024;
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ImportDejaVuAgainstOtf2bdf)->Arg(16)->Arg(24)->Arg(48)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
