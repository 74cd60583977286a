/*
 * Writes log lines through SDL and hands reports of missing things to one optional observer.
 */
#include "engine/log.h"

#include <SDL_log.h>

#include <atomic>

namespace vantor {
namespace {

std::atomic<bool> verboseLog = false;
std::function<void(const std::string&)> missingObserver;

} // namespace

void setVerbose(bool verbose) {
    verboseLog = verbose;
}

bool isVerbose() {
    return verboseLog;
}

void writeLog(const std::string& line) {
    // Passed as an argument, so percent signs in the line are printed as they stand.
    SDL_Log("%s", line.c_str());
}

void reportMissing(std::string_view kind, std::string_view name) {
    const std::string report = format("Missing %s: %s", std::string(kind), std::string(name));
    writeLog(report);
    if (missingObserver)
        missingObserver(report);
}

// Replaces the previous observer; an empty function ends the reports to it.
void setMissingObserver(std::function<void(const std::string&)> observer) {
    missingObserver = std::move(observer);
}

} // namespace vantor
