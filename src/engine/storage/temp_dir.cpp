/*
 * Makes a uniquely named folder on construction and deletes it on destruction.
 */
#include "engine/storage/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace zentrix {

TempDir::TempDir() : path_(std::filesystem::temp_directory_path() / "zentrix-XXXXXX") {
    // mkdtemp writes the final name over the X's in path_.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make a temporary folder");
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace zentrix
