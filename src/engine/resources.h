// Finds the game's files by their bare names.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vantor::resources {

/// Indexes every file below `root`. False when it holds none.
bool setRoot(const std::filesystem::path& root);

/// Both report a name that is missing and give nothing.
std::optional<std::filesystem::path> fullPath(const std::string& name);
std::optional<std::string> read(const std::string& name);

} // namespace vantor::resources
