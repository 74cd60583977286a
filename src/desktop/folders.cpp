/*
 * Finds the user's folders from the environment, readies and locks the data folder, and saves
 * pictures. Failures come back as error codes or an empty path. The data folder has to exist
 * before DataFolderLock can create its lock file there, so prepareDataFolder() comes first.
 */
#include "desktop/folders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>

namespace vantor::desktop {
namespace {

namespace fs = std::filesystem;

// An unset, empty or relative value gives the fallback.
fs::path folderIn(const char* variable, const fs::path& fallback) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? value : fallback;
}

fs::path home() {
    return folderIn("HOME", ".");
}

} // namespace

fs::path defaultDataFolder() {
    return folderIn("XDG_DATA_HOME", home() / ".local/share") / "vantor";
}

fs::path picturesFolder() {
    constexpr std::string_view setting = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view inHome = "$HOME/";
    std::ifstream file(folderIn("XDG_CONFIG_HOME", home() / ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(setting))
            continue;
        // "$HOME/Images" becomes Images inside home(). An absolute folder replaces home()
        // altogether, as the path operator / does.
        const std::string folder = line.substr(setting.size(), line.rfind('"') - setting.size());
        return home() / (folder.starts_with(inHome) ? folder.substr(inHome.size()) : folder);
    }
    return home() / "Pictures";
}

std::error_code prepareDataFolder(const fs::path& folder) {
    std::error_code error;
    // True when the folder was newly made, so one that already existed keeps its permissions here.
    if (fs::create_directories(folder, error))
        fs::permissions(folder, fs::perms::owner_all, error);
    if (!error && access(folder.c_str(), R_OK | W_OK | X_OK) != 0)
        error.assign(errno, std::generic_category());
    return error;
}

// The descriptor stays open because the lock lasts as long as it does. O_CLOEXEC keeps programs
// started by the game from inheriting it and holding the lock on. LOCK_NB reports a taken lock at
// once instead of waiting.
DataFolderLock::DataFolderLock(const fs::path& folder)
    : descriptor_(open((folder / lockFileName).c_str(),
                       O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, S_IRUSR | S_IWUSR)) {
    if (descriptor_ < 0 || flock(descriptor_, LOCK_EX | LOCK_NB) != 0)
        error_.assign(errno, std::generic_category());
}

// Closing releases the lock. The file itself stays behind for the next run.
DataFolderLock::~DataFolderLock() {
    if (descriptor_ >= 0)
        close(descriptor_);
}

// Goes one level deep in each folder and passes over errors. The empty exemption in the first call
// matches no file.
void keepPrivate(const fs::path& folder) {
    const auto tighten = [](const fs::path& inside, const fs::path& exempt) {
        std::error_code error;
        fs::permissions(inside, fs::perms::owner_all, error);
        for (fs::directory_iterator entry(inside, error); !error && entry != fs::directory_iterator();
             entry.increment(error)) {
            // A link is left alone: what it points to lies outside the folder.
            std::error_code ignored;
            if (entry->symlink_status(ignored).type() == fs::file_type::regular &&
                entry->path().filename() != exempt)
                fs::permissions(entry->path(), fs::perms::owner_read | fs::perms::owner_write, ignored);
        }
    };
    tighten(folder, {});
    std::error_code missing;
    // symlink_status() does not follow links, so a link by this name is not entered.
    if (fs::symlink_status(folder / serverFolderName, missing).type() == fs::file_type::directory)
        tighten(folder / serverFolderName, "cert.pem");
}

fs::path saveToPictures(const fs::path& picture, const std::string& stem) {
    const fs::path folder = picturesFolder();
    std::error_code error;
    fs::create_directories(folder, error);
    fs::path target = folder / (stem + ".png");
    // Taken names lead to "stem (2).png", then "stem (3).png". If the folder could not be made,
    // the copy below fails and the result is empty.
    for (int copy = 2; fs::exists(target, error); ++copy)
        target = folder / (stem + " (" + std::to_string(copy) + ").png");
    return fs::copy_file(picture, target, error) ? target : fs::path();
}

} // namespace vantor::desktop
