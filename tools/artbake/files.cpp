/*
 * Reads and writes whole files as byte strings, and turns a failed open or write into an exception
 * that names the file.
 */
#include "files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zentrix::artbake {

std::string ReadFile(const std::filesystem::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    const std::string draft = file.string() + ".part";
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    // Closing flushes what is still buffered, so the check below also sees a write that fails only
    // then, before the rename replaces the old file.
    stream.close();
    if (!stream) throw std::runtime_error("cannot write " + file.string());
    std::filesystem::rename(draft, file);
}

}  // namespace zentrix::artbake
