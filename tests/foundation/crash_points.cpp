// These definitions stand in front of the C library's for the whole test program, SQLite included. Each
// makes the real call, then notes it or dies; a rename or a sync that a full disk refuses fails first.
#include "foundation/crash_points.h"

#include "foundation/full_disk.h"
#include "foundation/real_call.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>

namespace vantor::test::crash_points {
namespace {

bool recording = false;
std::vector<Call>& record() {
    static std::vector<Call> calls;
    return calls;
}
std::atomic<int> callsLeft{0};

std::string bareName(const std::filesystem::path& path) {
    return path.filename().string();
}

std::string nameOf(int file) {
    std::error_code error;
    return bareName(std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(file), error));
}

/// After a call that did something; a call that failed changed nothing and is no moment of its own.
int passed(int result, const char* kind, const std::function<std::string()>& file) {
    if (result != 0)
        return result;
    if (recording)
        record().push_back({kind, file()});
    if (callsLeft > 0 && --callsLeft == 0)
        std::raise(SIGKILL);
    return result;
}

/// -1 with ENOSPC, as a full disk answers, or else the real call's result.
template <typename Call>
int unlessFull(bool refused, Call call) {
    if (!refused)
        return call();
    errno = ENOSPC;
    return -1;
}

} // namespace

void startRecording() {
    record().clear();
    recording = true;
}

std::vector<Call> stopRecording() {
    recording = false;
    return std::move(record());
}

void killAfter(int nth) {
    callsLeft = nth;
}

} // namespace vantor::test::crash_points

using vantor::test::real;
using vantor::test::crash_points::bareName;
using vantor::test::crash_points::nameOf;
using vantor::test::crash_points::passed;
using vantor::test::crash_points::unlessFull;
namespace full_disk = vantor::test::full_disk;

extern "C" {

int rename(const char* from, const char* to) noexcept {
    static auto* call = real<int(const char*, const char*)>("rename");
    const int result = unlessFull(full_disk::refuses(AT_FDCWD, to), [&] { return call(from, to); });
    return passed(result, "rename", [&] { return bareName(to); });
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept {
    static auto* call = real<int(int, const char*, int, const char*)>("renameat");
    const int result =
        unlessFull(full_disk::refuses(toFolder, to), [&] { return call(fromFolder, from, toFolder, to); });
    return passed(result, "rename", [&] { return bareName(to); });
}

int unlink(const char* path) noexcept {
    static auto* call = real<int(const char*)>("unlink");
    return passed(call(path), "unlink", [&] { return bareName(path); });
}

int unlinkat(int folder, const char* path, int flags) noexcept {
    static auto* call = real<int(int, const char*, int)>("unlinkat");
    return passed(call(folder, path, flags), "unlink", [&] { return bareName(path); });
}

int remove(const char* path) noexcept {
    static auto* call = real<int(const char*)>("remove");
    return passed(call(path), "unlink", [&] { return bareName(path); });
}

int fsync(int file) {
    static auto* call = real<int(int)>("fsync");
    return passed(unlessFull(full_disk::refuses(file), [&] { return call(file); }), "sync",
                  [&] { return nameOf(file); });
}

int fdatasync(int file) {
    static auto* call = real<int(int)>("fdatasync");
    return passed(unlessFull(full_disk::refuses(file), [&] { return call(file); }), "sync",
                  [&] { return nameOf(file); });
}

} // extern "C"
