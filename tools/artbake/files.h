#pragma once

#include <filesystem>
#include <string>

namespace zentrix::artbake {

/// Throws if the file cannot be read.
std::string ReadFile(const std::filesystem::path& file);
/// Replaces the file in one step, so that an interrupted bake leaves no half-written one.
void WriteFile(const std::filesystem::path& file, const std::string& bytes);

}  // namespace zentrix::artbake
