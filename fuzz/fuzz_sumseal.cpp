// sumseal on an arbitrary firmware image, verbose.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "sumseal.h"

// Stores the input as a file and runs sumseal_main on it with a built command line, whose
// arguments are named strings because argv needs writable characters that outlive the call.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::silence_stdout();
    fuzz_support::write("img.bin", data, size);
    std::string program = "sumseal", input = fuzz_support::path("img.bin"), output = fuzz_support::path("out.ld");
    std::string in_kw = "-input", out_kw = "-output", verbose = "-v";
    char* argv[] = {program.data(), in_kw.data(), input.data(), out_kw.data(), output.data(), verbose.data(), nullptr};
    sumseal_main(6, argv);
    return 0;
}
