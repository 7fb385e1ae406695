/*
 * Hands the first argument, or an empty string, to runAll, whose result decides the exit code.
 */
#include <cstdlib>

#include "bench/Budget.h"

int main(int argc, char** argv) {
    return bench::Budget::runAll(argc > 1 ? argv[1] : "") ? EXIT_SUCCESS : EXIT_FAILURE;
}
