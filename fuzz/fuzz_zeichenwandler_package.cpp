// A whole Zeichenwandler package from an arbitrary font file and text file.
// The first byte picks the target and some flags, the next two where the
// font ends and the text begins.
#include <cstdint>
#include <string>
#include <vector>

#include "command_line.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::silence_stdout();
    if (size < 3) return 0;
    const uint8_t control = data[0];
    const size_t split = std::min<size_t>(size - 3, size_t(data[1]) << 8 | data[2]);
    const uint8_t* rest = data + 3;
    fuzz_support::write("f.exp", rest, size - 3 - split);
    fuzz_support::write("t.prn", rest + (size - 3 - split), split);

    static const char* const targets[] = {"ATMEGA_32", "ATMEGA_64", "ATMEGA_128", "ATMEGA_128"};
    const std::string font = fuzz_support::path("f.exp"), text = fuzz_support::path("t.prn");
    std::vector<std::string> args = {"Zeichenwandler", "-I", font, text, font, "-O", fuzz_support::path("out/pkg"),
                                     "-G", "ZK", "-F", targets[control & 3], "EN_C"};
    if (control & 4) args.push_back("NO_FONT_COMPRESS");
    if (control & 8) args.push_back("NO_MULTIPLE_FONTS");
    if (control & 16) args.push_back("SMALL_OUTPUT");
    zeichenwandler::options_typ options{};
    zeichenwandler::run_zeichenwandler(args, options);
    return 0;
}
