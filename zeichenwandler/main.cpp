#include <cstdio>
#include <string>
#include <vector>

#include "command_line.h"

namespace {
zeichenwandler::options_typ convert_options;  // the defaults of a run
}

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const std::vector<std::string> args(argv, argv + argc);
    return zeichenwandler::run_zeichenwandler(args, convert_options);
}
