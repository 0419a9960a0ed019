/*
 * Passes the command line to run_glyphwerk and returns its result as the exit code.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "command_line.h"
#include "program_arguments.h"

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    program_arguments typed(argc, argv);
    // Skips the program name; a count of 0 gives an empty list.
    const std::vector<std::string> args(typed.values() + (typed.count() > 0 ? 1 : 0), typed.values() + typed.count());
    glyphwerk::options_typ convert_options{};  // all switches 0 at start
    return glyphwerk::run_glyphwerk(args, convert_options);
}
