#include "foundation/storage/file_operation.h"

#include "engine/log.h"
#include "foundation/platform/date.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>

namespace vantor {
namespace {

constexpr const char* unfinishedSuffix = ".new";

std::filesystem::path& directoryInUse() {
    static std::filesystem::path directory = "/data/data/com.vantor.game";
    return directory;
}

/// So that a rename is not undone by a power cut: the file's bytes first, then the folder's entry.
bool flush(const std::string& path, int mode = O_RDONLY) {
    const int file = open(path.c_str(), mode | O_CLOEXEC);
    const bool flushed = file >= 0 && fsync(file) == 0;
    return file >= 0 && close(file) == 0 && flushed;
}

bool isBareName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == name.npos &&
           name.find('\0') == name.npos;
}

} // namespace

void FileOperation::setDataDirectory(const std::filesystem::path& directory) {
    directoryInUse() = directory;
}

std::string FileOperation::getFilePath(const std::string& name) {
    if (isBareName(name))
        return directoryInUse() / name;
    logLine("'%s' is not a bare file name", name);
    return {};
}

bool FileOperation::doesFileExits(const std::string& name) {
    logLine("get file path");
    const std::string path = getFilePath(name);
    logLine("open none existing file");
    std::ifstream file(path);
    const bool exists = file.is_open();
    if (exists)
        logLine("could open file  %s, it must exists", path);
    logLine("close file");
    return exists;
}

std::string FileOperation::readFile(const std::string& name) {
    constexpr size_t longestLine = 49;
    std::ifstream file(getFilePath(name));
    if (!file) {
        logLine("can not open file %s", name);
        return {};
    }
    std::string line;
    std::getline(file, line);
    line = line.substr(0, longestLine);
    logLine("read content %s", line);
    return line;
}

bool FileOperation::saveFile(const std::string& name) {
    const int file =
        open(getFilePath(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    const bool created = file >= 0 && close(file) == 0;
    logLine(created ? "creation of file success %s" : "can not create file %s", name);
    return created;
}

std::filesystem::path FileOperation::dataDirectory() {
    return directoryInUse();
}

bool FileOperation::replaceWhole(const std::string& name,
                                 const std::function<bool(const std::string& path)>& write) {
    const std::string path = getFilePath(name);
    if (path.empty())
        return false;
    const std::string fresh = path + unfinishedSuffix;
    removeUnfinished(name);
    const bool replaced = saveFile(name + unfinishedSuffix) && write(fresh) && flush(fresh) &&
                          std::rename(fresh.c_str(), path.c_str()) == 0;
    if (!replaced)
        removeUnfinished(name);
    return replaced && flush(dataDirectory(), O_RDONLY | O_DIRECTORY);
}

void FileOperation::removeUnfinished(const std::string& name) {
    const std::string path = getFilePath(name);
    std::error_code ignored;
    if (path.empty())
        return;
    std::filesystem::remove(path + unfinishedSuffix, ignored);
    // A database written there leaves its journal beside it, which SQLite would pair with the next one.
    std::filesystem::remove(path + unfinishedSuffix + "-journal", ignored);
}

bool FileOperation::copyWhole(const std::string& from, const std::string& to) {
    const std::string source = getFilePath(from);
    return !source.empty() && replaceWhole(to, [&](const std::string& path) {
        std::error_code error;
        return std::filesystem::copy_file(source, path, std::filesystem::copy_options::overwrite_existing,
                                          error);
    });
}

std::string FileOperation::putAside(const std::string& name) {
    constexpr int attempts = 100;
    const Date now = Date::date();
    const std::string stamp = format("%04d%02d%02d-%02d%02d%02d", now.years, now.months, now.days, now.hours,
                                     now.minutes, now.seconds);
    const std::string path = getFilePath(name);
    for (int attempt = 1; !path.empty() && attempt <= attempts; ++attempt) {
        std::string aside = name + ".damaged-" + stamp;
        if (attempt > 1)
            aside += "-" + std::to_string(attempt);
        std::error_code error;
        if (std::filesystem::exists(getFilePath(aside), error) || error)
            continue;
        if (std::rename(path.c_str(), getFilePath(aside).c_str()) != 0)
            break;
        flush(dataDirectory(), O_RDONLY | O_DIRECTORY);
        return aside;
    }
    writeLog(format("%s could not be put aside", path));
    return {};
}

bool FileOperation::haveSameBytes(const std::string& first, const std::string& second) {
    const auto bytes = [](const std::string& name) -> std::optional<std::string> {
        std::ifstream file(getFilePath(name), std::ios::binary);
        if (!file)
            return std::nullopt;
        std::ostringstream whole;
        whole << file.rdbuf();
        return whole.str();
    };
    const auto read = bytes(first);
    return read && read == bytes(second);
}

} // namespace vantor
