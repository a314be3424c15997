// Opens the store in a folder, as the game does at start, and closes it: for the tests that kill it at chosen calls
// to the system. Prints what became of the save; a refusal goes to standard error, with exit 1.
#include <fmt/core.h>

#include <cstdlib>
#include <exception>

#include "engine/storage/store.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: open_store DIR\n");
        return 2;
    }
    try {
        zentrix::Store store(argv[1]);
        fmt::print("entries {}, kept as \"{}\", failure told {}\n", store.Size(), store.MovedAsideTo(),
                   store.TakeFailureNotice());
    } catch (const std::exception& error) {
        fmt::print(stderr, "open_store: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
