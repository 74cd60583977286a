// These definitions stand in front of the C library's writes for the whole test program, SQLite and the
// standard library included; the renames and syncs go through the stand-ins of crash_points.cpp, which ask
// here first. A call that is refused fails before it reaches the file, as on a disk with no room left.
#include "foundation/full_disk.h"

#include "foundation/real_call.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace vantor::test::full_disk {
namespace {

std::filesystem::path& watched() {
    static std::filesystem::path folder;
    return folder;
}
std::atomic<bool> armed{false};
std::atomic<int> counted{0};
std::atomic<int> firstRefused{0};

std::filesystem::path pathOf(int file) {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(file), error);
}

bool isInside(const std::filesystem::path& path) {
    const std::filesystem::path& folder = watched();
    return path == folder || path.parent_path() == folder;
}

bool counts(const std::filesystem::path& path) {
    if (!armed || !isInside(path))
        return false;
    const int call = ++counted;
    return firstRefused > 0 && call >= firstRefused;
}

} // namespace

void fillAt(const std::filesystem::path& folder, int nth) {
    armed = false;
    watched() = std::filesystem::weakly_canonical(folder);
    counted = 0;
    firstRefused = nth;
    armed = true;
}

void makeRoom() {
    armed = false;
}

int calls() {
    return counted;
}

bool refuses(int file) {
    return armed && counts(pathOf(file));
}

bool refuses(int folder, const char* path) {
    if (!armed || path == nullptr)
        return false;
    std::filesystem::path whole = path;
    if (whole.is_relative())
        whole = (folder == AT_FDCWD ? std::filesystem::current_path() : pathOf(folder)) / whole;
    return counts(whole.lexically_normal());
}

} // namespace vantor::test::full_disk

namespace {

using vantor::test::real;

/// -1 with ENOSPC for a refused call on the file, else the real call's result.
template <typename Call>
auto unlessFull(int file, Call call) -> decltype(call()) {
    if (vantor::test::full_disk::refuses(file)) {
        errno = ENOSPC;
        return -1;
    }
    return call();
}

} // namespace

extern "C" {

ssize_t write(int file, const void* bytes, size_t size) {
    static auto* call = real<ssize_t(int, const void*, size_t)>("write");
    return unlessFull(file, [&] { return call(file, bytes, size); });
}

ssize_t pwrite(int file, const void* bytes, size_t size, off_t at) {
    static auto* call = real<ssize_t(int, const void*, size_t, off_t)>("pwrite");
    return unlessFull(file, [&] { return call(file, bytes, size, at); });
}

ssize_t pwrite64(int file, const void* bytes, size_t size, off64_t at) {
    static auto* call = real<ssize_t(int, const void*, size_t, off64_t)>("pwrite64");
    return unlessFull(file, [&] { return call(file, bytes, size, at); });
}

ssize_t writev(int file, const iovec* pieces, int count) {
    static auto* call = real<ssize_t(int, const iovec*, int)>("writev");
    return unlessFull(file, [&] { return call(file, pieces, count); });
}

ssize_t sendfile(int to, int from, off_t* at, size_t size) noexcept {
    static auto* call = real<ssize_t(int, int, off_t*, size_t)>("sendfile");
    return unlessFull(to, [&] { return call(to, from, at, size); });
}

ssize_t sendfile64(int to, int from, off64_t* at, size_t size) noexcept {
    static auto* call = real<ssize_t(int, int, off64_t*, size_t)>("sendfile64");
    return unlessFull(to, [&] { return call(to, from, at, size); });
}

ssize_t copy_file_range(int from, off64_t* fromAt, int to, off64_t* toAt, size_t size, unsigned flags) {
    static auto* call = real<ssize_t(int, off64_t*, int, off64_t*, size_t, unsigned)>("copy_file_range");
    return unlessFull(to, [&] { return call(from, fromAt, to, toAt, size, flags); });
}

} // extern "C"
