// What LeakSanitizer should not blame on the game: allocations that system libraries keep for the life
// of the process. The OpenGL driver is unloaded before the leak check runs, which would leave its frames
// nameless, so it is pinned here and stays loaded until the process ends.
#include <dlfcn.h>
#include <glob.h>

namespace {

void pin(const char* path) {
    // RTLD_NODELETE keeps the library mapped after SDL closes its own handle.
    dlopen(path, RTLD_LAZY | RTLD_NODELETE);
}

[[maybe_unused]] const bool pinned = [] {
    for (const char* name :
         {"libEGL.so.1", "libEGL_mesa.so.0", "libGL.so.1", "libGLX.so.0", "libGLX_mesa.so.0"}) {
        pin(name);
    }
    glob_t drivers{};
    if (glob("/usr/lib/*/dri/*_dri.so", 0, nullptr, &drivers) == 0) {
        for (size_t i = 0; i < drivers.gl_pathc; ++i) {
            pin(drivers.gl_pathv[i]);
        }
    }
    globfree(&drivers);
    return true;
}();

} // namespace

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libglib-2.0.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:_dri.so\n"
           "leak:libLLVM\n"
           "leak:libdbus-1.so\n";
}
