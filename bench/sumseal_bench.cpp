// sumseal on firmware images in the page cache against cat of the same image, both as whole processes,
// alternated; the ratio of their median times is the figure to watch. Goals: at most 1.2 at 1 MiB and 16 MiB
// (real images are below 1 MiB), at most 2 at 256 MiB. sumseal reads its 32 KiB blocks straight into two
// page-aligned buffers, so its memory stays the same for any image. Its run includes rewriting the linker
// script in place, whose truncation costs ext4 0.13 to 0.37 ms: at 1 MiB most of the difference.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "process_timer.h"

namespace {

std::string make_image(const std::string& dir, size_t size) {
    const std::string path = dir + "/image.bin";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::mt19937 generator(3);
    std::vector<uint32_t> words(1 << 16);
    for (size_t written = 0; written < size; written += 4 * words.size()) {
        for (uint32_t& w : words) w = generator();
        if (written == 0) words[0] = 0xFFFFFFFF;
        std::fwrite(words.data(), 4, words.size(), f);
    }
    std::fclose(f);
    return path;
}

void BM_SumsealAgainstCat(benchmark::State& state) {
    const std::string dir = (std::filesystem::temp_directory_path() / "sumseal_bench").string();
    std::filesystem::create_directories(dir);
    const std::string image = make_image(dir, size_t(state.range(0)) << 20), script = dir + "/crc.ld";
    bench_support::run_process({"cat", image});  // into the page cache
    const double goal = state.range(0) >= 256 ? 2.0 : 1.2;
    bench_support::compare_with_floor(state, {{{"cat", image}}}, {{SUMSEAL_EXE, "-input", image, "-output", script}}, "cat",
                                      "sumseal", goal);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SumsealAgainstCat)->Arg(1)->Arg(16)->Arg(256)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
