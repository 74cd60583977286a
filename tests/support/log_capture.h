// Every line that the game logs while a capture lives, as --verbose shows them.
#pragma once

#include "engine/log.h"

#include <SDL_log.h>

#include <string>
#include <vector>

namespace vantor::test {

// Each capture puts back what it found, so nested ones must end in reverse order.
class LogCapture {
public:
    LogCapture() {
        SDL_LogGetOutputFunction(&previous_, &previousData_);
        SDL_LogSetOutputFunction(&LogCapture::keep, this);
        setVerbose(true);
    }
    ~LogCapture() {
        setVerbose(wasVerbose_);
        SDL_LogSetOutputFunction(previous_, previousData_);
    }
    // SDL holds a pointer to this very object, so it must not be copied.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;

private:
    static void keep(void* self, int, SDL_LogPriority, const char* line) {
        static_cast<LogCapture*>(self)->lines.emplace_back(line);
    }

    // Initialised before the constructor's body runs, so it records the setting from before the
    // capture turned it on.
    bool wasVerbose_ = isVerbose();
    SDL_LogOutputFunction previous_ = nullptr;
    void* previousData_ = nullptr;
};

} // namespace vantor::test
