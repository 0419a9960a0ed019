// Glyphwerk on the largest 16-bit font: 256 code pages of 256 glyphs of
// 16 x 16 dots (about 2 MB of EXP), whose dot data overflow the flash region.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "convert.h"
#include "process_timer.h"
#include "font_reader.h"
#include "renderer_image.h"

namespace {

std::string make_largest_font(const std::string& dir) {
    const std::string path = dir + "/largest.exp";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::mt19937 generator(7);
    for (int page = 0; page < 256; ++page) {
        unsigned char head[300] = {};
        head[2] = 2;
        head[3] = 13;
        head[4] = 16;
        head[6] = 0x11;
        head[10] = page == 0 ? 255 : 0;
        head[11] = (unsigned char)page;
        for (int c = 0; c < 256; ++c) head[44 + c] = (unsigned char)(c % 3 ? 16 : 12);
        std::fwrite(head, 1, sizeof head, f);
        for (int i = 0; i < 256 * 32; ++i) std::fputc(int(generator() & 0xFF), f);
    }
    std::fclose(f);
    return path;
}

struct fixture {
    std::string dir;
    std::string font;
    fixture() {
        dir = (std::filesystem::temp_directory_path() / "glyphwerk_bench").string();
        std::filesystem::create_directories(dir + "/out");
        font = make_largest_font(dir);
    }
};

const fixture& data() {
    static const fixture f;
    return f;
}

// Console output of the converter goes to /dev/null while it runs.
class silence {
public:
    silence() : saved_(dup(STDOUT_FILENO)) {
        std::fflush(stdout);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        close(null);
    }
    ~silence() {
        std::fflush(stdout);
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
    }

private:
    int saved_;
};

void BM_ConvertLargest16BitFont(benchmark::State& state) {
    const fixture& f = data();
    glyphwerk::options_typ options{};
    options.quiet = 1;
    for (auto _ : state) {
        silence quiet;
        benchmark::DoNotOptimize(glyphwerk::convert(f.font, f.dir + "/out", &options));
    }
}
BENCHMARK(BM_ConvertLargest16BitFont)->Unit(benchmark::kMillisecond);

// Reading, trimming, packing and building the sections, and formatting their C text, without writing.
void BM_ReadAndBuildSections(benchmark::State& state) {
    const fixture& f = data();
    glyphwerk::options_typ options{};
    options.quiet = 1;
    for (auto _ : state) {
        auto first = std::make_unique<glyphwerk::font_block>();
        auto further = std::make_unique<glyphwerk::font_block>();
        glyphwerk::conversion_state conversion{};
        glyphwerk::renderer_sections sections;
        std::FILE* in = std::fopen(f.font.c_str(), "rb");
        silence quiet;
        glyphwerk::read_font(in, "largest", f.font, first.get(), &options, conversion);
        conversion.last_code_page = first->codePageNr;
        glyphwerk::fontconvert_init(*first, sections);
        glyphwerk::fontconvert(*first, sections, conversion);
        for (int page = 1; page <= 255; ++page) {
            glyphwerk::read_font(in, "largest", f.font, further.get(), &options, conversion);
            glyphwerk::fontconvert(*further, sections, conversion);
        }
        std::fclose(in);
        benchmark::DoNotOptimize(sections.graphic.bytes.size());
        // The C source text, written to nowhere.
        text_stream text([](const char*, size_t) { return true; });
        glyphwerk::write_margin_text(text, sections);
        glyphwerk::write_char_descr_text(text, sections);
        glyphwerk::write_graphic_text(text, sections);
        text.flush();
    }
}
BENCHMARK(BM_ReadAndBuildSections)->Unit(benchmark::kMillisecond);

// The whole program on the largest font against the floor of its work:
// reading the EXP file (cat) and writing its outputs' bytes (cp of the .font
// and the .addon), as whole processes, alternated (goal: a ratio of at most 2).
void BM_GlyphwerkAgainstCatAndCp(benchmark::State& state) {
    const fixture& f = data();
    const std::string out = f.dir + "/out";
    // The largest font overflows the flash region: the outputs are kept and the exit code is -2.
    const bench_support::command convert = {{GLYPHWERK_EXE, "-I", f.font, "-O", out, "-F", "QUIET"}, false};
    bench_support::run_process(convert.args, "/dev/null", false);
    bench_support::compare_with_floor(state,
                                      {{{"cat", f.font}},
                                       {{"cp", out + "/largest.font", f.dir + "/copy.font"}},
                                       {{"cp", out + "/largest.addon", f.dir + "/copy.addon"}}},
                                      convert, "floor", "glyphwerk", 2);
}
BENCHMARK(BM_GlyphwerkAgainstCatAndCp)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
