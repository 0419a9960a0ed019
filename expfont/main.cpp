// expfont: open bitmap fonts in, EXP fonts out, and EXP fonts back out as BDF.
#include <string>
#include <vector>

#include "command_line.h"
#include "platform.h"

int main(int argc, char** argv) {
    // A large import fills tens of megabytes of fresh memory.
    prefer_large_heap_pages(size_t(64) << 20, size_t(8) << 20);
    return expfont::expfont_main(std::vector<std::string>(argv + 1, argv + argc));
}
