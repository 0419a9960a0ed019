// Glyphwerk's EXP reader on arbitrary bytes: every block the first announces.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "font_reader.h"
#include "fuzz_support.h"

// Opens a copy of the input as a memory stream and reads blocks from it in sequence. The first
// block's codePageMaxIndex limits the further reads, which share one buffer and one state, and a
// result other than done ends them early. If no stream opens, nothing is read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::silence_stdout();
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::FILE* f = fmemopen(bytes.empty() ? nullptr : bytes.data(), bytes.size(), "rb");
    if (f == nullptr) return 0;
    auto first = std::make_unique<glyphwerk::font_block>();
    auto further = std::make_unique<glyphwerk::font_block>();
    glyphwerk::options_typ options{};
    glyphwerk::conversion_state state{};
    glyphwerk::outcome result = glyphwerk::read_font(f, "fuzz", "fuzz.exp", first.get(), &options, state);
    for (uint32_t page = 1; result == glyphwerk::outcome::done && page <= first->codePageMaxIndex; ++page) {
        result = glyphwerk::read_font(f, "", "fuzz.exp", further.get(), &options, state);
    }
    std::fclose(f);
    return 0;
}
