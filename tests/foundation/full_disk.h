// Fills the disk under one folder at a chosen moment: from the nth write, sync or rename of a file in it,
// whoever makes it, SQLite included, every such call fails with ENOSPC, until there is room again.
#pragma once

#include <filesystem>

namespace vantor::test::full_disk {

/// Counts the calls in `folder` from now on; the nth (counted from 1) and every one after it fail. With 0,
/// none fails, and the calls are only counted.
void fillAt(const std::filesystem::path& folder, int nth);
/// Every call passes again, and none is counted.
void makeRoom();
/// The writes, syncs and renames in the folder since `fillAt`, those that failed included.
int calls();

/// For the stand-ins of the C library's calls: counts a call on this file, or into this folder, and says
/// whether it must fail. The caller then fails it with ENOSPC.
bool refuses(int file);
bool refuses(int folder, const char* path);

} // namespace vantor::test::full_disk
