#include "foundation/storage/file_operation.h"

#include "engine/log.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

namespace vantor {
namespace {

std::filesystem::path& dataDirectory() {
    static std::filesystem::path directory = "/data/data/com.vantor.game";
    return directory;
}

bool isBareName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == name.npos &&
           name.find('\0') == name.npos;
}

} // namespace

void FileOperation::setDataDirectory(const std::filesystem::path& directory) {
    dataDirectory() = directory;
}

std::string FileOperation::getFilePath(const std::string& name) {
    if (isBareName(name))
        return dataDirectory() / name;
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

} // namespace vantor
