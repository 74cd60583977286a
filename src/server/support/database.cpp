/*
 * Runs SQL on one SQLite connection and turns its failures into exceptions. Nearly everything goes
 * through all, which takes a cached statement, binds the values, steps to the end and resets the
 * statement for its next use; run, insert, find and one differ in what they make of the outcome.
 * The rows are copies, so they outlive the statement. A transaction wraps a callback that uses the
 * same connection.
 */
#include "server/support/database.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace vantor::server {
namespace {

// How long a statement waits for another connection's lock before it fails.
constexpr int busyTimeoutMs = 5000;

// Visits a Value and binds it by its type. SQLite numbers parameters from 1.
struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(std::nullptr_t) const { return sqlite3_bind_null(statement, index); }
    int operator()(std::int64_t number) const { return sqlite3_bind_int64(statement, index, number); }
    int operator()(double number) const { return sqlite3_bind_double(statement, index, number); }
    // SQLITE_TRANSIENT makes SQLite copy the text, so a cached statement keeps no pointer into the
    // caller's memory.
    int operator()(std::string_view text) const {
        // An empty view may have no address, which SQLite would take for NULL.
        return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                                   SQLITE_TRANSIENT, SQLITE_UTF8);
    }
};

Row currentRow(sqlite3_stmt* statement) {
    Row row;
    row.columns.resize(sqlite3_column_count(statement));
    int index = 0;
    for (Row::Column& column : row.columns) {
        column.name = sqlite3_column_name(statement, index);
        // Numbers are read as text too. NULL gives no pointer and leaves the value empty, which
        // keeps it apart from an empty text. The pointer is good only until the next step, hence
        // the copy.
        if (const unsigned char* text = sqlite3_column_text(statement, index))
            column.value = reinterpret_cast<const char*>(text);
        ++index;
    }
    return row;
}

/// A full disk, a quota or a file-size limit; any failure to write, as SQLite reports it, for all of them.
bool refusedByDisk(int extendedStatus) {
    switch (extendedStatus) {
    case SQLITE_FULL:
    case SQLITE_IOERR_WRITE:
    case SQLITE_IOERR_FSYNC:
    case SQLITE_IOERR_DIR_FSYNC:
    case SQLITE_IOERR_TRUNCATE:
    case SQLITE_IOERR_SHMSIZE: return true;
    default: return false;
    }
}

} // namespace

std::string Row::text(std::string_view name) const {
    for (const Column& column : columns)
        if (column.name == name)
            return column.value.value_or("");
    // A wrong column name is a mistake in the program, unlike a NULL, so it throws.
    throw std::logic_error("no column " + std::string(name));
}

std::int64_t Row::integer(std::string_view name) const {
    return std::strtoll(text(name).c_str(), nullptr, 10);
}

void Database::Release::operator()(sqlite3* connection) const {
    // SQLite refuses to close a connection that still has statements. They are finalized first
    // because statements_ is declared after connection_.
    sqlite3_close(connection);
}

void Database::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    // SQLite can hand out a connection even when opening fails. It is owned before the check, so
    // that the check can read its message and the throw still closes it.
    connection_.reset(connection);
    check(status);
    sqlite3_busy_timeout(connection, busyTimeoutMs);
    // A commit is with the operating system before it returns, so it outlives a killed process.
    runScript("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON");
}

void Database::runScript(const char* sql) {
    check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

int Database::run(std::string_view sql, const Values& values) {
    all(sql, values);
    // Meaningful after INSERT, UPDATE or DELETE; other statements leave the earlier count
    // standing.
    return sqlite3_changes(connection_.get());
}

std::int64_t Database::insert(std::string_view sql, const Values& values) {
    all(sql, values);
    return sqlite3_last_insert_rowid(connection_.get());
}

std::vector<Row> Database::all(std::string_view sql, const Values& values) {
    sqlite3_stmt* statement = prepared(sql);
    // Bindings survive a reset, so a missing value would silently reuse that of the previous call.
    // A number that is repeated counts once: ?1 to ?5 take five values, however often each
    // appears.
    if (std::ssize(values) != sqlite3_bind_parameter_count(statement))
        throw std::logic_error("wrong number of values for " + std::string(sql));
    int index = 0;
    for (const Value& value : values)
        check(std::visit(Binder{statement, ++index}, value));

    std::vector<Row> rows;
    int status = SQLITE_ROW;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW)
        rows.push_back(currentRow(statement));
    // SQLite keeps no reliable note of the system's error, so it is taken as the step returns.
    const int systemError = status == SQLITE_DONE ? 0 : errno;
    // The reset returns the error of the failed step, if there was one, and frees the statement's
    // locks in either case.
    check(sqlite3_reset(statement), systemError);
    return rows;
}

std::optional<Row> Database::find(std::string_view sql, const Values& values) {
    // The statement runs to its end even though one row is kept, so an UPDATE with RETURNING makes
    // its whole change.
    std::vector<Row> rows = all(sql, values);
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

Row Database::one(std::string_view sql, const Values& values) {
    if (std::optional<Row> row = find(sql, values))
        return std::move(*row);
    throw std::logic_error("no row for " + std::string(sql));
}

void Database::transaction(const std::function<void()>& work) {
    // IMMEDIATE takes the write lock at the start, so any wait for it comes before the work and
    // not halfway through. It stands outside the try: a transaction begun inside another fails
    // here, without rolling back the outer one here.
    run("BEGIN IMMEDIATE");
    try {
        work();
        // Inside the try, so that a failed commit is rolled back as well.
        run("COMMIT");
    } catch (...) {
        // The result is ignored: SQLite may have rolled back by itself already, and the first
        // exception is the one to report.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::int64_t Database::changesSoFar() const {
    return sqlite3_total_changes64(connection_.get());
}

sqlite3_stmt* Database::prepared(std::string_view sql) {
    auto known = statements_.find(sql);
    if (known == statements_.end()) {
        sqlite3_stmt* statement = nullptr;
        // The length is passed because a view need not end in NUL. SQLite compiles just the first
        // statement of the text; runScript is for several.
        check(sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &statement,
                                 nullptr));
        known = statements_.emplace(sql, statement).first;
    }
    return known->second.get();
}

void Database::check(int status, int systemError) const {
    if (status == SQLITE_OK)
        return;
    // The message belongs to the connection's latest call, so check has to follow the failed call
    // directly.
    std::string problem = sqlite3_errmsg(connection_.get());
    if (systemError != 0)
        problem.append(" (").append(std::strerror(systemError)).append(")");
    // The extended code is needed here: the plain one is the same for a failed read and a failed
    // write.
    if (refusedByDisk(sqlite3_extended_errcode(connection_.get())))
        throw DiskRefused(problem);
    throw std::runtime_error(problem);
}

} // namespace vantor::server
