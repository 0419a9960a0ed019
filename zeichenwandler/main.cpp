/*
 * Passes the arguments on as strings and returns the run's exit code; stdout is unbuffered, so
 * messages appear at once.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "command_line.h"

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const std::vector<std::string> args(argv, argv + argc);
    zeichenwandler::options_typ convert_options;  // the defaults of a run
    return zeichenwandler::run_zeichenwandler(args, convert_options);
}
