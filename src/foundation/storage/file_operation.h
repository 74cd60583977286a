// The files of the private data folder, by their bare names.
#pragma once

#include <filesystem>
#include <functional>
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
    /// `write` fills a new file at the path it is given, which then takes the name's place whole, or not at
    /// all: a crash on the way leaves the file as it was.
    static bool replaceWhole(const std::string& name,
                             const std::function<bool(const std::string& path)>& write);
    /// Removes what a `replaceWhole` of the name that was cut short left behind, its journal included.
    static void removeUnfinished(const std::string& name);
    static bool copyWhole(const std::string& from, const std::string& to);
    /// Renames the file to "<name>.damaged-YYYYMMDD-HHMMSS" with the host's date, or to the first free name
    /// after it, and returns that name. Empty when it could not be renamed.
    static std::string putAside(const std::string& name);
    static bool haveSameBytes(const std::string& first, const std::string& second);
};

} // namespace vantor
