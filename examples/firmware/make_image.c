/* make_image OUT IN...: FF FF FF FF, the inputs back to back, zero bytes to a word boundary. */
#include <stdio.h>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    FILE* out = fopen(argv[1], "wb");
    if (out == NULL) return 1;
    long size = 4;
    fputs("\xFF\xFF\xFF\xFF", out);
    for (int i = 2; i < argc; ++i) {
        FILE* in = fopen(argv[i], "rb");
        if (in == NULL) return 1;
        int c;
        while ((c = fgetc(in)) != EOF) {
            fputc(c, out);
            ++size;
        }
        fclose(in);
    }
    while (size % 4 != 0) {
        fputc(0, out);
        ++size;
    }
    return fclose(out) == 0 ? 0 : 1;
}
