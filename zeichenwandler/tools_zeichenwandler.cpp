/*
 * Prints size statistics as one line or as a table; the page's small-output setting decides in one
 * helper.
 */
#include "tools_zeichenwandler.h"

#include <cstdio>

namespace zeichenwandler {

bool print_small_size(const console_page& page, int netto) {
    if (!page.small_output()) return false;
    page.print(console_line::statistics, "    Groesse in Bytes: %8d\n", netto);
    return true;
}

// The product is formed in 64 bits because netto * 100 could overflow an int; 512 of 2048 gives
// 25.0.
double netto_share(int netto, int brutto) { return double(float(int64_t(netto) * 100) / float(brutto)); }

void print_size(const console_page& page, int brutto, int start, int end, int netto, const char* s) {
    // True means the short line is already printed, so the table must not follow.
    if (print_small_size(page, netto)) return;
    page.print(console_line::statistics,
               "    Brutto-Size   %s-Start   %s-End   Netto-Size   Netto in %% Brutto\n"
               "    --------------------------------------------------------------------------\n"
               "       %8d          %6x        %6x     %8d             %6.2f%%\n\n",
               s, s, brutto, unsigned(start), unsigned(end), netto, netto_share(netto, brutto));
}

}  // namespace zeichenwandler
