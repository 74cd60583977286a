// The user's folders, by the XDG conventions.
#pragma once

#include <filesystem>

namespace vantor::desktop {

std::filesystem::path defaultDataFolder();
std::filesystem::path picturesFolder();

/// Makes the folder, for its owner only, if it is missing. Gives the reason when it cannot be written to.
std::error_code prepareDataFolder(const std::filesystem::path& folder);

/// Copies a picture into the pictures folder under a name not yet taken. Empty when that fails.
std::filesystem::path saveToPictures(const std::filesystem::path& picture, const std::string& stem);

} // namespace vantor::desktop
