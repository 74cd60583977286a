// The test programs' stand-ins for calls of the C library reach the library's own definitions through this.
#pragma once

#include <dlfcn.h>

#include <cstring>

namespace vantor::test {

/// The next definition of the call after the test program's own: the C library's, or a sanitizer's.
template <typename Function>
Function* real(const char* name) {
    void* found = dlsym(RTLD_NEXT, name);
    Function* function = nullptr;
    std::memcpy(&function, &found, sizeof function);
    return function;
}

} // namespace vantor::test
