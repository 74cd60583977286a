// Log lines, in the manner of format().
#pragma once

#include "engine/engine_string.h"

#include <functional>

namespace vantor {

void setVerbose(bool verbose);
bool isVerbose();
void writeLog(const std::string& line);

/// Silent unless verbose.
template <class... Args>
void logLine(const char* pattern, const Args&... args) {
    if (isVerbose())
        writeLog(format(pattern, args...));
}

/// Always logged: a picture, sound, data file or text that was asked for and is not there.
void reportMissing(std::string_view kind, std::string_view name);
/// Also hands every such report to `observer`.
void setMissingObserver(std::function<void(const std::string& report)> observer);

} // namespace vantor
