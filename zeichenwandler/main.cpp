/*
 * Hands the command line as strings, with default options, to run_zeichenwandler and returns its
 * result; stdout is unbuffered, so progress text appears at once.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "command_line.h"
#include "program_arguments.h"

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    program_arguments typed(argc, argv);
    const std::vector<std::string> args(typed.values(), typed.values() + typed.count());
    zeichenwandler::options_typ convert_options;  // the defaults of a run
    return zeichenwandler::run_zeichenwandler(args, convert_options);
}
