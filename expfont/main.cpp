// expfont: open bitmap fonts in, EXP fonts out, and EXP fonts back out as BDF.
#include <string>
#include <vector>

#include "command_line.h"

int main(int argc, char** argv) {
    return expfont::expfont_main(std::vector<std::string>(argv + 1, argv + argc));
}
