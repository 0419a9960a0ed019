// Glyph sharing: the search Zeichenwandler uses against the exhaustive
// comparison of all pairs it must equal.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "avr_font.h"
#include "glyph_share.h"
#include "exp_builder.h"
#include "process_timer.h"
#include "reference_glyph_share.h"

namespace {

using zeichenwandler::package_font;

// A font model like a real font's: glyphs of bytes_per_row x rows whose rows
// are blank above and below the character and mostly blank bytes inside,
// trimmed as the reader trims them (at most 15 rows at either end).
std::unique_ptr<package_font> make_font(int bytes_per_row, int rows, uint32_t seed) {
    auto f = std::make_unique<package_font>();
    std::mt19937 generator(seed);
    const uint8_t patterns[] = {0x00, 0x00, 0x00, 0x00, 0x18, 0x3C, 0x66, 0x7E, 0xC3, 0xFF};
    for (int i = 0; i < zeichenwandler::GLYPH_COUNT; ++i) {
        auto& c = f->chrtab[i];
        c.idx = i;
        c.included = -1;
        const int top = int(generator() % unsigned(rows / 3 + 1)), bottom = int(generator() % unsigned(rows / 3 + 1));
        c.buf.assign(size_t(bytes_per_row * rows), 0);
        for (int r = 0; r < rows; ++r) {
            for (int k = 0; k < bytes_per_row; ++k) {
                c.buf[r * bytes_per_row + k] =
                    (r < top || r >= rows - bottom) ? 0 : patterns[generator() % sizeof patterns];
            }
        }
        const int trimmed_top = std::min(top, 15), trimmed_bottom = std::min(bottom, 15);
        c.bufstart = bytes_per_row * trimmed_top;
        c.bufsize = bytes_per_row * (rows - trimmed_top - trimmed_bottom);
    }
    return f;
}

// Thin glyphs: all blank but for a dot or two in the middle rows, so that
// long runs of zero bytes match partially everywhere.
std::unique_ptr<package_font> make_sparse_font(int bytes_per_row, int rows, uint32_t seed) {
    auto f = make_font(bytes_per_row, rows, seed);
    std::mt19937 generator(seed);
    for (auto& c : f->chrtab) {
        std::fill(c.buf.begin(), c.buf.end(), 0);
        c.bufstart = 0;
        c.bufsize = bytes_per_row * rows;
        for (int dots = 1 + int(generator() % 2); dots > 0; --dots) {
            c.buf[bytes_per_row * (15 + int(generator() % unsigned(rows - 30))) + int(generator() % unsigned(bytes_per_row))] =
                uint8_t(1 + generator() % 255);
        }
    }
    return f;
}

template <void (*Share)(package_font*)>
void run(benchmark::State& state, int fonts, int bytes_per_row, int rows, bool sparse = false) {
    std::vector<std::unique_ptr<package_font>> originals;
    for (int i = 0; i < fonts; ++i) {
        originals.push_back(sparse ? make_sparse_font(bytes_per_row, rows, uint32_t(i + 1))
                                   : make_font(bytes_per_row, rows, uint32_t(i + 1)));
    }
    auto work = std::make_unique<package_font>();
    for (auto _ : state) {
        for (const auto& original : originals) {
            state.PauseTiming();
            *work = *original;
            state.ResumeTiming();
            Share(work.get());
            benchmark::DoNotOptimize(work->chrtab[0].included);
        }
    }
}

void fast(package_font* f) { zeichenwandler::compress_font(f); }
void exhaustive(package_font* f) { test_support::reference_compress_font(f); }

void BM_Share14Fonts2x24(benchmark::State& state) { run<fast>(state, 14, 2, 24); }
void BM_Exhaustive14Fonts2x24(benchmark::State& state) { run<exhaustive>(state, 14, 2, 24); }
void BM_ShareFont4x64(benchmark::State& state) { run<fast>(state, 1, 4, 64); }
void BM_ExhaustiveFont4x64(benchmark::State& state) { run<exhaustive>(state, 1, 4, 64); }

void BM_ShareSparseFont4x64(benchmark::State& state) { run<fast>(state, 1, 4, 64, true); }
void BM_ExhaustiveSparseFont4x64(benchmark::State& state) { run<exhaustive>(state, 1, 4, 64, true); }

void BM_Share14Fonts6x108(benchmark::State& state) { run<fast>(state, 14, 6, 108); }
void BM_Exhaustive14Fonts6x108(benchmark::State& state) { run<exhaustive>(state, 14, 6, 108); }
BENCHMARK(BM_Share14Fonts6x108)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Exhaustive14Fonts6x108)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Share14Fonts2x24)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Exhaustive14Fonts2x24)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShareFont4x64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExhaustiveFont4x64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShareSparseFont4x64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExhaustiveSparseFont4x64)->Unit(benchmark::kMillisecond);

// The whole program, an ATmega128 package with its C source of 14 fonts of
// 6-byte x 108-row glyphs, against the exhaustive sharing search alone over
// the same fonts as the reader gives them (goal: the program at least 20
// times faster than that search).
void BM_ZeichenwandlerAgainstExhaustiveSearch(benchmark::State& state) {
    const std::string dir = (std::filesystem::temp_directory_path() / "zeichenwandler_bench").string();
    std::filesystem::create_directories(dir);
    std::vector<std::string> args = {ZEICHENWANDLER_EXE, "-I"};
    std::mt19937 generator(5);
    const uint8_t patterns[] = {0x00, 0x00, 0x00, 0x00, 0x18, 0x3C, 0x66, 0x7E, 0xC3, 0xFF};
    for (int f = 0; f < 14; ++f) {
        test_support::exp_block b(6, 108);
        b.baseline = 90;
        b.name = "Gross" + std::to_string(f);
        for (int c = 32; c < 256; ++c) {
            b.widths[c] = 40;
            const int top = int(generator() % 37), bottom = int(generator() % 37);
            for (int r = top; r < 108 - bottom; ++r)
                for (int k = 0; k < 6; ++k) b.glyph(c)[r * 6 + k] = patterns[generator() % sizeof patterns];
        }
        const std::string path = dir + "/g" + std::to_string(f) + ".exp";
        std::ofstream(path, std::ios::binary) << b.bytes();
        args.push_back(path);
    }
    for (const char* a : {"-O", "", "-F", "ATMEGA_128", "EN_C", "QUIET"}) args.push_back(a);
    args[args.size() - 5] = dir + "/paket";

    // The exhaustive search alone, once: it takes seconds.
    zeichenwandler::options_typ options;
    options.quiet = 1;
    auto font = std::make_unique<package_font>();
    double exhaustive = 0;
    for (int f = 0; f < 14; ++f) {
        zeichenwandler::read_font(dir + "/g" + std::to_string(f) + ".exp", "g", font.get(), &options);
        const auto start = std::chrono::steady_clock::now();
        test_support::reference_compress_font(font.get());
        exhaustive += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    std::vector<double> whole;
    long peak = 0;
    for (auto _ : state) {
        // The package overflows the ATmega128 region (exit code 2); both outputs are kept.
        const bench_support::process_run run = bench_support::run_process(args, "/dev/null", false);
        whole.push_back(run.seconds);
        peak = std::max(peak, run.peak_kib);
    }
    state.counters["exhaustive_ms"] = 1000 * exhaustive;
    state.counters["zeichenwandler_ms"] = 1000 * bench_support::median(whole);
    state.counters["times_faster"] = exhaustive / bench_support::median(whole);
    state.counters["goal_times_faster"] = 20;
    state.counters["peak_rss_MiB"] = double(peak) / 1024;
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ZeichenwandlerAgainstExhaustiveSearch)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
