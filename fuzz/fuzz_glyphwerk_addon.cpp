// The add-on inspector and the CRC rebuild (-CRC) on an arbitrary file.
#include <cstdint>
#include <string>
#include <vector>

#include "command_line.h"
#include "fuzz_support.h"
#include "inspector.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::silence_stdout();
    glyphwerk::inspect_addon_bytes("x.addon", std::vector<uint8_t>(data, data + size));
    fuzz_support::write("x.addon", data, size);
    glyphwerk::options_typ options{};
    glyphwerk::run_glyphwerk({"-T", fuzz_support::path("x.addon")}, options);
    glyphwerk::run_glyphwerk({"-CRC", fuzz_support::path("x.addon")}, options);
    return 0;
}
