#include "tools_zeichenwandler.h"

#include <cstdio>

namespace zeichenwandler {

void print_size(int brutto, int start, int end, int netto, const char* s, int small_output) {
    float ratio = float(int64_t(netto) * 100);
    if (small_output != 0) {
        std::printf("    Groesse in Bytes: %8d\n", netto);
        return;
    }
    ratio = ratio / float(brutto);
    std::printf("    Brutto-Size   %s-Start   %s-End   Netto-Size   Netto in %% Brutto\n", s, s);
    std::printf("    --------------------------------------------------------------------------\n");
    std::printf("       %8d          %6x        %6x     %8d             %6.2f%%\n\n", brutto,
                unsigned(start), unsigned(end), netto, double(ratio));
}

}  // namespace zeichenwandler
