// expfont: open bitmap fonts in, EXP fonts out, and EXP fonts back out as BDF.
#include <string>
#include <vector>

#include "command_line.h"
#include "program_arguments.h"

int main(int argc, char** argv) {
    program_arguments typed(argc, argv);
    return expfont::expfont_main(std::vector<std::string>(typed.values() + (typed.count() > 0 ? 1 : 0),
                                                          typed.values() + typed.count()));
}
