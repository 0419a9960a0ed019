/*
 * Turns off buffering of standard output before anything is written, then passes the arguments
 * after the program name to run_glyphwerk.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "command_line.h"

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    // With argc 0 there is no program name to skip and the list stays empty.
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    glyphwerk::options_typ convert_options{};  // all switches 0 at start
    return glyphwerk::run_glyphwerk(args, convert_options);
}
