#include <cstdio>
#include <string>
#include <vector>

#include "command_line.h"
#include "platform.h"

namespace {
zeichenwandler::options_typ convert_options;  // the defaults of a run
}

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    // A package of large fonts fills megabytes of fresh memory: large pages
    // save most of its page faults.
    prefer_large_heap_pages(size_t(64) << 20, 0);
    const std::vector<std::string> args(argv, argv + argc);
    return zeichenwandler::run_zeichenwandler(args, convert_options);
}
