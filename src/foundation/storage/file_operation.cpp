/*
 * Reads, replaces and sets aside files in one folder, whose path is the state that all the methods
 * share. Each name goes through `getFilePath`, where one that is not bare becomes an empty path
 * that the callers take as a failure. Changes that must survive a crash go through `replaceWhole`:
 * it fills a file beside the target, flushes it and renames it into place. `putAside` clears the
 * way when something other than a regular file stands there.
 */
#include "foundation/storage/file_operation.h"

#include "engine/log.h"
#include "foundation/platform/date.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <optional>

namespace vantor {
namespace {

// Added to the name itself, so that the new file lies in the target's folder and the rename stays
// within one file system, where it swaps the file in a single step.
constexpr const char* unfinishedSuffix = ".new";

std::filesystem::path& directoryInUse() {
    static std::filesystem::path directory = "/data/data/com.vantor.game";
    return directory;
}

/// So that a rename is not undone by a power cut: the file's bytes first, then the folder's entry.
bool flush(const std::string& path, int mode = O_RDONLY) {
    const int file = open(path.c_str(), mode | O_CLOEXEC);
    const bool flushed = file >= 0 && fsync(file) == 0;
    // `close` is asked before `flushed`, so that the descriptor is given back even when fsync
    // failed.
    return file >= 0 && close(file) == 0 && flushed;
}

// As an argument of `open` this counts only for a file that is being created; one already there
// keeps its mode, which is why `replaceWhole` sets it again.
constexpr mode_t ownerOnly = S_IRUSR | S_IWUSR;

// Keeps paths inside the folder: a slash or ".." could lead out of it, and a NUL would end the
// path early once it is passed on as a C string, naming another file.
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

// Whatever stands at the name counts, even a folder or a link that points nowhere; `isRegularFile`
// is the stricter question.
bool FileOperation::doesFileExits(const std::string& name) {
    logLine("get file path");
    const std::string path = getFilePath(name);
    logLine("open none existing file");
    // Looked at, not opened: opening a fifo would wait for a writer that never comes.
    struct stat found {};
    const bool exists = !path.empty() && lstat(path.c_str(), &found) == 0;
    if (exists)
        logLine("could open file  %s, it must exists", path);
    logLine("close file");
    return exists;
}

std::string FileOperation::readFile(const std::string& name) {
    constexpr size_t longestLine = 49;
    std::ifstream file;
    if (isRegularFile(name))
        file.open(getFilePath(name));
    if (!file.is_open()) {
        logLine("can not open file %s", name);
        return {};
    }
    std::string line;
    std::getline(file, line);
    // A line of 60 bytes comes back as its first 49. An empty result may mean an empty line as
    // well as a file that could not be opened.
    line = line.substr(0, longestLine);
    logLine("read content %s", line);
    return line;
}

bool FileOperation::saveFile(const std::string& name) {
    // Never through a link, and never waiting for a fifo to be read.
    const int file = open(getFilePath(name).c_str(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, ownerOnly);
    // A refused name ends here as well: its empty path cannot be opened, so `file` is negative.
    const bool created = file >= 0 && close(file) == 0;
    logLine(created ? "creation of file success %s" : "can not create file %s", name);
    return created;
}

std::filesystem::path FileOperation::dataDirectory() {
    return directoryInUse();
}

bool FileOperation::makeDataDirectory() {
    std::error_code error;
    // True only when a folder was made now, so one that was already there keeps its permissions.
    // False covers both that case and a failure, so the last line looks at the folder again.
    if (std::filesystem::create_directories(directoryInUse(), error)) {
        std::filesystem::permissions(directoryInUse(), std::filesystem::perms::owner_all, error);
        writeLog(format("%s was gone, and is made again", directoryInUse().string()));
    }
    return std::filesystem::is_directory(directoryInUse(), error);
}

bool FileOperation::isRegularFile(const std::string& name) {
    const std::string path = getFilePath(name);
    struct stat found {};
    return !path.empty() && lstat(path.c_str(), &found) == 0 && S_ISREG(found.st_mode);
}

std::optional<std::string> FileOperation::readAtMost(const std::string& name, std::size_t most) {
    if (!isRegularFile(name))
        return std::nullopt;
    // What was looked at may have been swapped since: the open file is asked again.
    const int file = open(getFilePath(name).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    struct stat opened {};
    // The one extra byte shows up a file that is too long: with `most` at 4096, a file of 5000
    // bytes fills all 4097 and is refused, while one of exactly 4096 passes.
    std::string bytes(most + 1, '\0');
    size_t length = 0;
    bool isWhole = file >= 0 && fstat(file, &opened) == 0 && S_ISREG(opened.st_mode);
    while (isWhole && length < bytes.size()) {
        const ssize_t got = read(file, bytes.data() + length, bytes.size() - length);
        if (got <= 0) {
            // Zero is the end of the file; a negative count is a failed read, and then the bytes
            // read so far are given up too.
            isWhole = got == 0;
            break;
        }
        length += static_cast<size_t>(got);
    }
    if (file >= 0)
        close(file);
    if (!isWhole || length > most)
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

bool FileOperation::replaceWhole(const std::string& name,
                                 const std::function<bool(const std::string& path)>& write) {
    const std::string path = getFilePath(name);
    if (path.empty())
        return false;
    const std::string fresh = path + unfinishedSuffix;
    removeUnfinished(name);
    // A folder would stop the rename for good, and a link or a fifo is no file of the game's own.
    struct stat found {};
    if (lstat(path.c_str(), &found) == 0 && !S_ISREG(found.st_mode) && putAside(name).empty())
        return false;
    // Each step needs the one before it: the file is made for its owner only before `write` puts
    // anything in it, and its bytes are on the disk before the rename lets them stand for the old
    // ones.
    const bool replaced = saveFile(name + unfinishedSuffix) && write(fresh) &&
                          chmod(fresh.c_str(), ownerOnly) == 0 && flush(fresh) &&
                          std::rename(fresh.c_str(), path.c_str()) == 0;
    if (!replaced)
        removeUnfinished(name);
    // False can also mean that the new file is in place but that the folder's entry could not be
    // flushed.
    return replaced && flush(dataDirectory(), O_RDONLY | O_DIRECTORY);
}

bool FileOperation::replaceWhole(const std::string& name, const std::string& bytes) {
    return replaceWhole(name, [&](const std::string& path) {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closed by hand, so that an error in writing the last buffered bytes still shows in
        // `fail`; the destructor would swallow it.
        file.close();
        return !file.fail();
    });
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
        // Overwriting has to be allowed, because `replaceWhole` has already created an empty file
        // at this path.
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
        // A rename would silently replace a file of that name, so a taken name, or one that cannot
        // be looked at, moves on to the next: the second try ends in "-2", the last in "-100".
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
    const auto read = readAtMost(first, largestCompared);
    // Without the first test, two files that cannot be read would compare as equal, nothing
    // against nothing. Two empty files do count as the same.
    return read && read == readAtMost(second, largestCompared);
}

} // namespace vantor
