/*
 * Keeps one SQLite connection and runs single statements on it. Opening another database drops the
 * earlier connection first, and a failed opening leaves the object closed and without a name.
 * `query` and `execute` share `run`, which prepares, binds, steps and finalises within one call,
 * so that no statement outlives it. Paths come from FileOperation, which gives an empty one for a
 * name that is not bare.
 */
#include "foundation/storage/database.h"

#include "engine/log.h"
#include "foundation/storage/file_operation.h"

#include <sqlite3.h>

#include <algorithm>

namespace vantor {
namespace {

/// How long to wait for a second copy of the game that shares the data folder.
constexpr int busyMilliseconds = 1000;

// SQLite numbers parameters from 1, so the position is raised before each bind. The first failure
// ends the loop: one value more than there are question marks is out of range and gives false.
bool bindValues(sqlite3_stmt* statement, std::initializer_list<Database::Value> values) {
    int position = 0;
    return std::ranges::all_of(values, [&](const Database::Value& value) {
        ++position;
        // SQLITE_STATIC makes SQLite keep a pointer to the text and no copy, so the values must
        // last until the stepping is over. In `run` they do, as the statement is finalised before
        // it returns.
        if (const auto* text = std::get_if<std::string>(&value))
            return sqlite3_bind_text(statement, position, text->data(), static_cast<int>(text->size()),
                                     SQLITE_STATIC) == SQLITE_OK;
        return sqlite3_bind_int(statement, position, std::get<int>(value)) == SQLITE_OK;
    });
}

Database::Row readRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column)
        row.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
    return row;
}

} // namespace

void Database::Closer::operator()(sqlite3* handle) const {
    sqlite3_close(handle);
}

bool Database::open(const std::string& name, bool mayCreate) {
    if (isOpen() && name == name_)
        return true;
    close();
    const std::string path = getWritablePathForFile(name);
    if (path.empty())
        return false;
    sqlite3* handle = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (mayCreate ? SQLITE_OPEN_CREATE : 0);
    const int result = sqlite3_open_v2(path.c_str(), &handle, flags, nullptr);
    // Taken over before the result is looked at: SQLite usually hands out a connection even when
    // opening fails, and that one has to be closed too.
    handle_.reset(handle);
    if (result != SQLITE_OK) {
        writeLog(format("Cannot open %s: %s", path, sqlite3_errstr(result)));
        close();
        return false;
    }
    sqlite3_busy_timeout(handle, busyMilliseconds);
    name_ = name;
    return true;
}

bool Database::openInMemory(const std::string& name) {
    close();
    const std::string path = getWritablePathForFile(name);
    sqlite3* from = nullptr;
    sqlite3* handle = nullptr;
    const bool opened = !path.empty() &&
                        sqlite3_open_v2(path.c_str(), &from, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
                        sqlite3_open_v2(":memory:", &handle, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    // Closes the file's connection on every way out, by which time the backup that reads from it
    // is finished.
    const std::unique_ptr<sqlite3, Closer> source(from);
    handle_.reset(handle);
    sqlite3_backup* backup = opened ? sqlite3_backup_init(handle, "main", from, "main") : nullptr;
    const bool copied = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
    // Finishing a null backup does nothing and reports success, so it is `copied` that tells of a
    // failure before the copying began.
    if (sqlite3_backup_finish(backup) != SQLITE_OK || !copied) {
        writeLog(format("Cannot read %s: %s", path, from ? sqlite3_errmsg(from) : "no such file"));
        close();
        return false;
    }
    // The longer name keeps a later `open(name)` from taking this copy for the file: the names
    // differ, so the file itself is opened.
    name_ = name + " in memory";
    return true;
}

void Database::close() {
    handle_.reset();
    name_.clear();
}

std::vector<Database::Row> Database::query(const char* sql, std::initializer_list<Value> values) {
    std::vector<Row> rows;
    // A failure shows only in the log: the caller gets the rows that were read before it.
    run(sql, values, rows);
    return rows;
}

bool Database::execute(const char* sql, std::initializer_list<Value> values) {
    std::vector<Row> rows;
    return run(sql, values, rows);
}

bool Database::run(const char* sql, std::initializer_list<Value> values, std::vector<Row>& rows) {
    if (!isOpen())
        return false;
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finaliser(statement, sqlite3_finalize);
    // When a bind fails, `result` is still SQLITE_OK and not SQLITE_DONE, so the statement counts
    // as failed without having run. A SELECT that finds two rows steps through ROW, ROW, DONE.
    if (result == SQLITE_OK && bindValues(statement, values)) {
        while ((result = sqlite3_step(statement)) == SQLITE_ROW)
            rows.push_back(readRow(statement));
    }
    if (result != SQLITE_DONE)
        writeLog(format("%s: \"%s\" failed: %s", name_, sql, sqlite3_errmsg(handle_.get())));
    return result == SQLITE_DONE;
}

int Database::lastInsertRowId() const {
    return isOpen() ? static_cast<int>(sqlite3_last_insert_rowid(handle_.get())) : 0;
}

std::string Database::getWritablePathForFile(const std::string& name) {
    return FileOperation::getFilePath(name);
}

bool Database::doesFileExists(const std::string& name) {
    return FileOperation::doesFileExits(name);
}

bool Database::createWriteableFile(const std::string& name) {
    return FileOperation::saveFile(name);
}

} // namespace vantor
