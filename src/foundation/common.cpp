/*
 * Holds the one shared Common object, looks up texts in the player's language and guards work with
 * the process mutex.
 */
#include "foundation/common.h"

#include "engine/log.h"
#include "foundation/storage/csv_parser.h"

namespace vantor {

Common& Common::sharedCommon() {
    static Common common;
    return common;
}

EngineString Common::getLocalisedString(const std::string& key) const {
    // English reads column 1 and French column 2, so the order of the Language values matters.
    const size_t column = static_cast<size_t>(language) + 1;
    if (auto found = CSVParser::parseFileForKey("LocalisedStrings.csv", key, column))
        return *found;
    reportMissing("text", key);
    return key;
}

EngineString inPlayersLanguage(const EngineString& english, const EngineString& french) {
    return Common::sharedCommon().language == Language::french ? french : english;
}

EasyMutex::EasyMutex() {
    if (ProcessMutexOwner* owner = Common::sharedCommon().processMutexOwner.get()) {
        logLine("## ## ## ##  Lock Mutex");
        lock_ = std::unique_lock(owner->getProcessMutex());
    }
}

EasyMutex::~EasyMutex() {
    // Asks the lock itself, not Common, so an owner that appeared or went away since construction
    // makes no difference.
    if (lock_) {
        lock_.unlock();
        logLine("## ## ## ##  Unlock Mutex");
    }
}

} // namespace vantor
