// The files of the private data folder, by their bare names.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace vantor {

class FileOperation {
public:
    /// Until it is set, the folder is the application's own on a phone. It must exist.
    static void setDataDirectory(const std::filesystem::path& directory);

    /// Empty for a name that is not a bare one.
    static std::string getFilePath(const std::string& name);
    static bool doesFileExits(const std::string& name);
    /// The beginning of the first line, which is also logged.
    static std::string readFile(const std::string& name);
    /// Creates the file, or empties it. Only its owner may read a new one.
    static bool saveFile(const std::string& name);

    static std::filesystem::path dataDirectory();
    /// Makes the folder again, for its owner only, when it is gone. False when it is still missing.
    static bool makeDataDirectory();

    /// False for anything but a regular file at the name itself: a link, a fifo, a device, a folder, a
    /// socket.
    static bool isRegularFile(const std::string& name);
    /// The bytes of a regular file that holds no more than `most` of them; nothing for any other file, which
    /// is never opened, so that a fifo cannot block the game and a device cannot feed it without end.
    static std::optional<std::string> readAtMost(const std::string& name, std::size_t most);
    /// `write` fills a new file at the path it is given, which then takes the name's place whole, or not at
    /// all: a crash on the way leaves the file as it was. Only its owner may read it, whatever `write` did to
    /// it; anything but a regular file in its way is put aside first.
    static bool replaceWhole(const std::string& name,
                             const std::function<bool(const std::string& path)>& write);
    static bool replaceWhole(const std::string& name, const std::string& bytes);
    /// Removes what a `replaceWhole` of the name that was cut short left behind, its journal included.
    static void removeUnfinished(const std::string& name);
    static bool copyWhole(const std::string& from, const std::string& to);
    /// Renames the file to "<name>.damaged-YYYYMMDD-HHMMSS" with the host's date, or to the first free name
    /// after it, and returns that name. Empty when it could not be renamed.
    static std::string putAside(const std::string& name);
    /// Only regular files as small as a key are read, and compared: nothing larger is ever the same.
    static bool haveSameBytes(const std::string& first, const std::string& second);
    static constexpr std::size_t largestCompared = 4096;
};

} // namespace vantor
