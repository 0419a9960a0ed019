/*
 * Hands the command line to sumseal_main, whose result becomes the exit code.
 */
#include "sumseal.h"

int main(int argc, char** argv) { return sumseal_main(argc, argv); }
