/*
 * Keeps one index from bare file name to full path, which setRoot fills and fullPath and read
 * consult, so names are found once setRoot has run. A lookup does not touch the disk; read then
 * opens the path it was given.
 */
#include "engine/resources.h"

#include "engine/log.h"

#include <fstream>
#include <sstream>
#include <unordered_map>

namespace vantor::resources {
namespace {

namespace fs = std::filesystem;

std::unordered_map<std::string, fs::path> pathsByName;

} // namespace

bool setRoot(const fs::path& root) {
    pathsByName.clear();
    std::error_code error;
    for (fs::recursive_directory_iterator entry(root, error), end; entry != end; entry.increment(error)) {
        // emplace leaves an existing entry alone, so of two files with one name in different
        // folders, the first that the walk meets wins.
        if (entry->is_regular_file(error))
            pathsByName.emplace(entry->path().filename().string(), entry->path());
    }
    return !pathsByName.empty();
}

std::optional<fs::path> fullPath(const std::string& name) {
    if (const auto found = pathsByName.find(name); found != pathsByName.end())
        return found->second;
    reportMissing("resource", name);
    return std::nullopt;
}

std::optional<std::string> read(const std::string& name) {
    const auto path = fullPath(name);
    if (!path)
        return std::nullopt;
    const std::ifstream file(*path, std::ios::binary);
    if (!file) {
        reportMissing("resource", name);
        return std::nullopt;
    }
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

} // namespace vantor::resources
