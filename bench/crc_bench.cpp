// Throughput of the word CRC: the path feed_words chooses (carry-less folding
// where the processor has it), the slicing tables and the bit-by-bit definition.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "word_crc.h"
#include "word_crc_clmul.h"

namespace {

// The generator's fixed seed gives the same bytes on every call, so a shorter buffer is a prefix
// of a longer one and runs stay comparable.
std::vector<uint8_t> random_buffer(size_t size) {
    std::vector<uint8_t> data(size);
    std::mt19937 generator(1);
    for (uint8_t& b : data) b = uint8_t(generator());
    return data;
}

void BM_WordCrcChosenPath(benchmark::State& state) {
    const std::vector<uint8_t> data = random_buffer(64u << 20);
    for (auto _ : state) {
        // The length is counted in 32-bit words: 64 MiB is 67108864 bytes, passed as 16777216. A
        // buffer size that is no multiple of 4 would lose its last bytes here.
        benchmark::DoNotOptimize(word_crc::feed_words(word_crc::CRC_START_CM3, data.data(), data.size() / 4));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(data.size()));
}
BENCHMARK(BM_WordCrcChosenPath)->Unit(benchmark::kMillisecond);

void BM_WordCrcSlicingTables(benchmark::State& state) {
    const std::vector<uint8_t> data = random_buffer(64u << 20);
    for (auto _ : state) {
        // Same data and start value as above, so the two rates differ only by the path taken.
        benchmark::DoNotOptimize(word_crc::feed_words_table(word_crc::CRC_START_CM3, data.data(), data.size() / 4));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(data.size()));
}
BENCHMARK(BM_WordCrcSlicingTables)->Unit(benchmark::kMillisecond);

void BM_WordCrcBitwise(benchmark::State& state) {
    // One sixteenth of the other buffers; the reported rate is per byte, so it still compares with
    // theirs.
    const std::vector<uint8_t> data = random_buffer(4u << 20);
    for (auto _ : state) {
        // Unlike the word functions, this takes its length in bytes and the polynomial as an
        // argument.
        benchmark::DoNotOptimize(word_crc::feed_bytes_bitwise(word_crc::CRC_START_CM3, data.data(),
                                                              data.size(), word_crc::CRC_POLYNOM_CM3));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(data.size()));
}
BENCHMARK(BM_WordCrcBitwise)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
