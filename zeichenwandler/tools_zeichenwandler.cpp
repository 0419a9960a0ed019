#include "tools_zeichenwandler.h"

#include <cstdio>

namespace zeichenwandler {

bool print_small_size(int netto, int small_output) {
    if (small_output == 0) return false;
    std::printf("    Groesse in Bytes: %8d\n", netto);
    return true;
}

double netto_share(int netto, int brutto) { return double(float(int64_t(netto) * 100) / float(brutto)); }

void print_size(int brutto, int start, int end, int netto, const char* s, int small_output) {
    if (print_small_size(netto, small_output)) return;
    std::printf("    Brutto-Size   %s-Start   %s-End   Netto-Size   Netto in %% Brutto\n", s, s);
    std::printf("    --------------------------------------------------------------------------\n");
    std::printf("       %8d          %6x        %6x     %8d             %6.2f%%\n\n", brutto,
                unsigned(start), unsigned(end), netto, netto_share(netto, brutto));
}

}  // namespace zeichenwandler
