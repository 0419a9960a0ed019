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

}  // namespace

BENCHMARK_MAIN();
