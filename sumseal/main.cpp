/*
 * Runs sumseal_main on the arguments program_arguments yields, returning its exit code.
 */
#include "sumseal.h"
#include "program_arguments.h"

int main(int argc, char** argv) {
    program_arguments typed(argc, argv);
    return sumseal_main(typed.count(), typed.values());
}
