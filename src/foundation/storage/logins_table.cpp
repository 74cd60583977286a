#include "foundation/storage/logins_table.h"

#include "engine/log.h"
#include "foundation/storage/password_seal.h"

namespace vantor {
namespace {

bool firstIsOn(const std::vector<Database::Row>& rows) {
    return rows.empty() || rows[0][0].toInt() != 0;
}

} // namespace

bool LoginsTable::open(const std::string& name) {
    // Left to itself, SQLite would make a file that everybody can read.
    if (!Database::doesFileExists(name))
        Database::createWriteableFile(name);
    return database_.open(name) &&
           database_.execute("CREATE TABLE IF NOT EXISTS logins (pk INTEGER PRIMARY KEY AUTOINCREMENT, "
                             "userid TEXT, password TEXT, name TEXT, music INTEGER DEFAULT 1, "
                             "sfx INTEGER DEFAULT 1);");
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
    const auto password = unsealPassword(row[1]);
    if (!password) {
        writeLog(format("The saved password of %s cannot be unsealed with %s", row[2], sealKeyFile));
        return std::nullopt;
    }
    return Login{row[0], *password, row[2]};
}

int LoginsTable::insert(const Login& login) {
    const auto sealed = sealPassword(login.password);
    if (sealed && database_.execute("INSERT INTO logins (userid, password, name) VALUES (?, ?, ?)",
                                    {login.userId, *sealed, login.name}))
        return database_.lastInsertRowId();
    writeLog(format("%s could not be saved on this device", login.name));
    return 0;
}

void LoginsTable::update(int key, const Login& login) {
    const auto sealed = sealPassword(login.password);
    if (!sealed || !database_.execute("UPDATE logins SET userid = ?, password = ?, name = ? WHERE pk = ?",
                                      {login.userId, *sealed, login.name, key}))
        writeLog(format("%s could not be updated on this device", login.name));
}

void LoginsTable::remove(int key) {
    database_.execute("DELETE FROM logins WHERE pk = ?", {key});
}

bool LoginsTable::getMusicStatus() {
    return firstIsOn(database_.query("SELECT music FROM logins"));
}

bool LoginsTable::getSFXStatus() {
    return firstIsOn(database_.query("SELECT sfx FROM logins"));
}

void LoginsTable::setMusicStatus(bool on) {
    database_.execute("UPDATE logins SET music = ?", {on ? 1 : 0});
}

void LoginsTable::setSFXStatus(bool on) {
    database_.execute("UPDATE logins SET sfx = ?", {on ? 1 : 0});
}

} // namespace vantor
