/*
 * Keeps the current host and falls back to a do-nothing one, so callers need no null check.
 */
#include "foundation/platform/host.h"

namespace vantor {
namespace {
Host* currentHost = nullptr;
} // namespace

Host& Host::current() {
    static Host absent;
    return currentHost ? *currentHost : absent;
}

// The host must be replaced or taken away before it is destroyed, since current() dereferences
// this pointer.
void Host::setCurrent(Host* host) {
    currentHost = host;
}

} // namespace vantor
