/* The decimal digits of value at `at`, zero-terminated, for the test
 * firmwares' console lines (no printf on the controllers). */
#ifndef DECIMAL_H
#define DECIMAL_H

static inline void decimal_text(char* at, unsigned value) {
    char digits[12];
    int n = 0;
    do {
        digits[n++] = (char)('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (n > 0) *at++ = digits[--n];
    *at = '\0';
}

#endif
