#include <cstdio>
#include <string>
#include <vector>

#include "command_line.h"
#include "platform.h"

namespace {
glyphwerk::options_typ convert_options;  // all switches 0 at start
}

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    // A large font's conversion fills tens of megabytes of fresh memory:
    // large pages save most of its page faults.
    prefer_large_heap_pages(size_t(128) << 20, 0);
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    auto convert_flash_vela = glyphwerk::make_flash_vela();
    return glyphwerk::run_glyphwerk(args, convert_options, *convert_flash_vela);
}
