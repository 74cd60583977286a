#include "foundation/storage/logins_table.h"

#include "engine/log.h"
#include "foundation/storage/file_operation.h"
#include "foundation/storage/password_seal.h"

#include <algorithm>
#include <cstdio>

namespace vantor {
namespace {

using Rescue = LoginsTable::Rescue;

enum class Health { missing, sound, damaged };

struct Inspection {
    Health health = Health::missing;
    /// A sound database with passwords of which not one opens with the key: the key is at fault.
    bool keyFitsNone = false;
};

bool firstIsOn(const std::vector<Database::Row>& rows) {
    return rows.empty() || rows[0][0].toInt() != 0;
}

/// A link that points nowhere is there too: it is no file of the list's, and is put aside like one.
bool exists(const std::string& name) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(FileOperation::getFilePath(name), error));
}

std::string copyOf(const std::string& name) {
    return name + LoginsTable::copySuffix;
}

Inspection inspect(const std::string& table, const std::string& key) {
    if (!exists(table))
        return {};
    // Read and write, so that SQLite may finish undoing a change that a crash interrupted.
    Database database;
    const auto verdict =
        database.open(table, false) ? database.query("PRAGMA integrity_check") : std::vector<Database::Row>{};
    if (verdict.size() != 1 || verdict[0][0] != "ok" ||
        database.query("SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'logins'").empty())
        return {Health::damaged};
    const auto rows = database.query("SELECT password FROM logins");
    const auto opened = std::ranges::count_if(
        rows, [&](const Database::Row& row) { return unsealPassword(row[0], key).has_value(); });
    if (opened < std::ssize(rows))
        return {Health::damaged, opened == 0};
    return {Health::sound};
}

/// Every row, and the last key handed out, so that a copy that puts them back never reuses a removed key.
std::vector<Database::Row> contentsOf(const std::string& table) {
    Database database;
    if (!database.open(table, false))
        return {};
    auto rows = database.query("SELECT pk, userid, password, name, music, sfx FROM logins ORDER BY pk");
    std::ranges::move(database.query("SELECT name, seq FROM sqlite_sequence ORDER BY name"),
                      std::back_inserter(rows));
    return rows;
}

/// True when the copy could take the list's place this instant and lose nothing of it.
bool copyMatches(const std::string& table) {
    const std::string copy = copyOf(table);
    const std::string keyCopy = copyOf(sealKeyFile);
    return inspect(copy, keyCopy).health == Health::sound &&
           (!exists(sealKeyFile) || FileOperation::haveSameBytes(sealKeyFile, keyCopy)) &&
           contentsOf(copy) == contentsOf(table);
}

/// SQLite would pair a journal left beside the name with whatever file comes to bear the name next.
std::string putAsideWithJournal(const std::string& name) {
    const std::string aside = FileOperation::putAside(name);
    const std::string journal = name + "-journal";
    if (!aside.empty() && exists(journal))
        std::rename(FileOperation::getFilePath(journal).c_str(),
                    FileOperation::getFilePath(aside + "-journal").c_str());
    return aside;
}

/// What a start put right, and what it still owes because it could not be written.
struct Repair {
    Rescue rescue;
    /// The key's copy is the key until it is written back.
    bool keyOwed = false;
    /// The list's copy is the list until it is written back.
    bool listOwed = false;
};

Repair rescue(const Inspection& table) {
    const std::string& tableName = LoginsTable::fileName;
    const std::string copy = copyOf(tableName);
    const std::string keyCopy = copyOf(sealKeyFile);
    // Either key may be the one that is sound: the key's copy can be lost or spoilt alone.
    const Inspection withKey = inspect(copy, sealKeyFile);
    const Inspection copied = withKey.health == Health::sound ? withKey : inspect(copy, keyCopy);
    const bool copyIsSound = copied.health == Health::sound;

    Repair repair{{copyIsSound ? Rescue::Outcome::restored : Rescue::Outcome::lost}};
    Rescue& rescue = repair.rescue;
    // A list that is sound but for its key is lost for want of the key, and the player is told so.
    if (!copyIsSound && table.keyFitsNone)
        rescue.fault = Rescue::Fault::key;
    if (table.health == Health::damaged)
        rescue.putAside = putAsideWithJournal(tableName);
    // The next change would write its copy over this one.
    if (copied.health == Health::damaged) {
        const std::string aside = putAsideWithJournal(copy);
        if (rescue.putAside.empty())
            rescue.putAside = aside;
    }
    const bool keyIsOther = copyIsSound ? withKey.health != Health::sound : table.keyFitsNone;
    if (exists(sealKeyFile) && keyIsOther)
        FileOperation::putAside(sealKeyFile);

    const bool cleared = !exists(tableName) && !(keyIsOther && exists(sealKeyFile));
    if (copyIsSound) {
        repair.keyOwed =
            keyIsOther && (exists(sealKeyFile) || !FileOperation::copyWhole(keyCopy, sealKeyFile));
        repair.listOwed = !cleared || !FileOperation::copyWhole(copy, tableName);
    }
    const bool owed = repair.keyOwed || repair.listOwed;
    if (owed || !cleared)
        rescue.outcome = Rescue::Outcome::unwritable;
    const char* fault = table.health == Health::missing ? "missing"
                        : table.keyFitsNone             ? "sealed under a key that is missing"
                                                        : "damaged";
    writeLog(format("The list of stars was %s: %s", fault,
                    copyIsSound && owed       ? "its last good copy stands in for it until it can be written"
                    : copyIsSound             ? "its last good copy took its place"
                    : rescue.putAside.empty() ? "nothing could be put aside"
                                              : "it is kept as " + rescue.putAside));
    return repair;
}

/// The key comes back whole from its copy; a key in its place that is not the copy is kept aside first.
bool putKeyBack() {
    const std::string keyCopy = copyOf(sealKeyFile);
    if (exists(sealKeyFile) && FileOperation::haveSameBytes(sealKeyFile, keyCopy))
        return true;
    const bool cleared = !exists(sealKeyFile) || !FileOperation::putAside(sealKeyFile).empty();
    return cleared && FileOperation::copyWhole(keyCopy, sealKeyFile);
}

/// The list is sound and its key's copy fits it: only the key comes back, and nothing else is touched.
Repair restoreKey() {
    const bool restored = putKeyBack();
    writeLog(format("The key of the list of stars was missing or did not fit: %s",
                    restored ? "its last good copy took its place"
                             : "its last good copy stands in for it until it can be put back"));
    return {{restored ? Rescue::Outcome::restored : Rescue::Outcome::unwritable, Rescue::Fault::key},
            !restored};
}

/// A key's copy is a regular file that holds the key. Whatever else stands in its place, a folder say, reads
/// as no key, and the write puts it aside like a damaged file.
bool keepKeyCopy() {
    const std::string keyCopy = copyOf(sealKeyFile);
    return !exists(sealKeyFile) || FileOperation::haveSameBytes(sealKeyFile, keyCopy) ||
           FileOperation::copyWhole(sealKeyFile, keyCopy);
}

} // namespace

bool LoginsTable::open(const std::string& name) {
    name_ = name;
    // Left to itself, SQLite would make a file that everybody can read.
    if (!Database::doesFileExists(name))
        Database::createWriteableFile(name);
    if (const auto key = FileOperation::readAtMost(sealKeyFile, sealKeyBytes))
        key_ = *key;
    isOpen_ = database_.open(name) &&
              database_.execute("CREATE TABLE IF NOT EXISTS logins (pk INTEGER PRIMARY KEY AUTOINCREMENT, "
                                "userid TEXT, password TEXT, name TEXT, music INTEGER DEFAULT 1, "
                                "sfx INTEGER DEFAULT 1);");
    return isOpen_;
}

LoginsTable::Rescue LoginsTable::openRescuing() {
    // Halves of files that a crash interrupted before they were renamed into place: none is needed.
    for (const std::string& name :
         {std::string(fileName), std::string(sealKeyFile), copyOf(fileName), copyOf(sealKeyFile)})
        FileOperation::removeUnfinished(name);

    const Inspection table = inspect(fileName, sealKeyFile);
    const bool isFirstLaunch = table.health == Health::missing && !exists(copyOf(fileName));
    Repair found;
    if (table.keyFitsNone && inspect(fileName, copyOf(sealKeyFile)).health == Health::sound)
        found = restoreKey();
    else if (table.health != Health::sound && !isFirstLaunch)
        found = rescue(table);
    name_ = fileName;
    keyOwed_ = found.keyOwed;
    listOwed_ = found.listOwed;
    // The copies are all that hold the stars now: they are the game's until the list and the key are back.
    if (keyOwed_ || listOwed_)
        copyIsCurrent_ = false;
    if (listOwed_)
        isOpen_ = database_.openInMemory(copyOf(fileName));
    else
        open(fileName);
    // Whatever stopped the last run, or spoilt the copy since, the copy is as good as the list from now on.
    if (found.rescue.outcome != Rescue::Outcome::unwritable && !copyMatches(fileName)) {
        writeLog(format("The copy of %s was missing, damaged or behind it, and is written again", fileName));
        changed(true);
    }
    return found.rescue;
}

std::string LoginsTable::keyFile() {
    // A new key would seal new passwords apart from every earlier one, which only the key's copy opens now.
    if (!keyOwed_ && !holdsKey(sealKeyFile) && holdsKey(copyOf(sealKeyFile))) {
        writeLog(format("%s cannot be read: its last good copy stands in for it", sealKeyFile));
        keyOwed_ = true;
        copyIsCurrent_ = false;
    }
    return keyOwed_ ? copyOf(sealKeyFile) : sealKeyFile;
}

bool LoginsTable::writeBack() {
    // The folder may have gone with everything in it while the game ran.
    FileOperation::makeDataDirectory();
    if (keyOwed_)
        keyOwed_ = !putKeyBack();
    if (listOwed_) {
        const bool cleared = !exists(name_) || !putAsideWithJournal(name_).empty();
        listOwed_ = !cleared || !writeWhole(name_);
        if (!listOwed_)
            open(name_);
    }
    if (!keyOwed_ && !listOwed_)
        writeLog(format("%s and its key are whole again", name_));
    return !keyOwed_ && !listOwed_;
}

bool LoginsTable::writeWhole(const std::string& name) {
    return FileOperation::replaceWhole(
        name, [this](auto& path) { return database_.execute("VACUUM INTO ?", {path}); });
}

bool LoginsTable::isReady() {
    if (isOpen_ && database_.wasRemoved())
        return writeBackRemovedList();
    // A list made afresh in place of the one that is owed would hold less than its copy.
    return isOpen_ || (!listOwed_ && FileOperation::makeDataDirectory() && open(name_));
}

bool LoginsTable::writeBackRemovedList() {
    // Something else at the name is not the game's to replace, nor to write into in place of this list.
    if (!FileOperation::makeDataDirectory() || exists(name_))
        return false;
    const bool keyIsBack =
        key_.empty() || exists(sealKeyFile) || FileOperation::replaceWhole(sealKeyFile, key_);
    const bool isBack = keyIsBack && writeWhole(name_);
    writeLog(format("%s was removed while the game ran: %s", name_,
                    isBack ? "it is written again" : "it cannot be written again yet"));
    if (!isBack)
        return false;
    database_.close();
    copyIsCurrent_ = false;
    return open(name_);
}

bool LoginsTable::changed(bool written) {
    if (written) {
        if (const auto key = FileOperation::readAtMost(sealKeyFile, sealKeyBytes))
            key_ = *key;
        copyIsCurrent_ = false;
        keepCopy();
    }
    return written;
}

bool LoginsTable::keepCopy() {
    if (copyIsCurrent_)
        return true;
    // The copies stay as they are until the list and its key are whole again: they may hold more than the
    // list. A list removed while the game runs is written back before the key's copy is looked at.
    const bool whole = (!keyOwed_ && !listOwed_) || writeBack();
    const bool isReady = whole && this->isReady();
    copyIsCurrent_ = isReady && keepKeyCopy() && writeWhole(copyOf(name_));
    if (!copyIsCurrent_)
        writeLog(format("No copy of %s could be kept beside it", name_));
    return copyIsCurrent_;
}

std::vector<int> LoginsTable::primaryKeys() {
    std::vector<int> keys;
    for (const Database::Row& row : database_.query("SELECT pk FROM logins ORDER BY pk"))
        keys.push_back(row[0].toInt());
    return keys;
}

std::optional<LoginsTable::Login> LoginsTable::find(int key) {
    const auto rows = database_.query("SELECT userid, password, name FROM logins WHERE pk = ?", {key});
    if (rows.empty())
        return std::nullopt;
    const Database::Row& row = rows.front();
    const auto password = unsealPassword(row[1], keyFile());
    if (!password) {
        writeLog(format("The saved password of %s cannot be unsealed with %s", row[2], sealKeyFile));
        return std::nullopt;
    }
    return Login{row[0], *password, row[2]};
}

int LoginsTable::insert(const Login& login) {
    const auto sealed = isReady() ? sealPassword(login.password, keyFile()) : std::nullopt;
    const bool written =
        sealed && database_.execute("INSERT INTO logins (userid, password, name) VALUES (?, ?, ?)",
                                    {login.userId, *sealed, login.name});
    // Read before the copy is kept, which may open the list anew once it is written back.
    const int key = written ? database_.lastInsertRowId() : 0;
    if (changed(written))
        return key;
    writeLog(format("%s could not be saved on this device", login.name));
    return 0;
}

bool LoginsTable::update(int key, const Login& login) {
    const auto sealed = isReady() ? sealPassword(login.password, keyFile()) : std::nullopt;
    if (sealed &&
        changed(database_.execute("UPDATE logins SET userid = ?, password = ?, name = ? WHERE pk = ?",
                                  {login.userId, *sealed, login.name, key})))
        return true;
    writeLog(format("%s could not be updated on this device", login.name));
    return false;
}

bool LoginsTable::remove(int key) {
    return isReady() && changed(database_.execute("DELETE FROM logins WHERE pk = ?", {key}));
}

bool LoginsTable::getMusicStatus() {
    return firstIsOn(database_.query("SELECT music FROM logins"));
}

bool LoginsTable::getSFXStatus() {
    return firstIsOn(database_.query("SELECT sfx FROM logins"));
}

bool LoginsTable::setMusicStatus(bool on) {
    return isReady() && changed(database_.execute("UPDATE logins SET music = ?", {on ? 1 : 0}));
}

bool LoginsTable::setSFXStatus(bool on) {
    return isReady() && changed(database_.execute("UPDATE logins SET sfx = ?", {on ? 1 : 0}));
}

} // namespace vantor
