// The files of the private data folder, by their bare names.
#pragma once

#include <filesystem>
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
};

} // namespace vantor
