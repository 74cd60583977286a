// The user's folders, by the XDG conventions.
#pragma once

#include <filesystem>

namespace vantor::desktop {

std::filesystem::path defaultDataFolder();
std::filesystem::path picturesFolder();

/// Where in the data folder the built-in server keeps its database, its certificate and its key.
inline constexpr const char* serverFolderName = "server";
/// The file of the data folder that the game holds locked while it runs.
inline constexpr const char* lockFileName = "vantor.lock";

/// Makes the folder, for its owner only, if it is missing. Gives the reason when it cannot be written to.
std::error_code prepareDataFolder(const std::filesystem::path& folder);

/// Holds a data folder for one game at a time, until it is destroyed or the game ends, however it ends: an
/// advisory lock, which the system lets go of with the process.
class DataFolderLock {
public:
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    /// `std::errc::operation_would_block` while another game holds the folder.
    std::error_code error() const { return error_; }

private:
    int descriptor_;
    std::error_code error_;
};

/// As ssh insists for its keys: the folder and its server's folder for their owner alone, and every file in
/// them too, but for the server's certificate, which is there to be handed out.
void keepPrivate(const std::filesystem::path& folder);

/// Copies a picture into the pictures folder under a name not yet taken. Empty when that fails.
std::filesystem::path saveToPictures(const std::filesystem::path& picture, const std::string& stem);

} // namespace vantor::desktop
