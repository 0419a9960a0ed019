// A whole Glyphwerk conversion of an arbitrary file, with the default coding
// and with -16, each followed by the self-test of the new add-on file.
#include <cstdint>
#include <string>

#include "convert.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::silence_stdout();
    fuzz_support::write("f.exp", data, size);
    for (uint8_t coding : {glyphwerk::FORCE_CODING_default, glyphwerk::FORCE_CODING_16bit}) {
        glyphwerk::options_typ options{};
        options.bit_coding = coding;
        options.testAddOn = 1;
        glyphwerk::convert(fuzz_support::path("f.exp"), fuzz_support::path("out"), &options);
    }
    return 0;
}
