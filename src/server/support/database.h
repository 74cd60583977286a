// SQLite with every value bound and every error thrown.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace vantor::server {

using Value = std::variant<std::nullptr_t, std::int64_t, double, std::string_view>;
using Values = std::vector<Value>;

/// The disk would not take a write: it is full, or the file may grow no further. Nothing was kept, and the
/// same work may succeed once there is room.
class DiskRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One row of a result, copied out as texts.
struct Row {
    struct Column {
        std::string name;
        std::optional<std::string> value;
    };
    std::vector<Column> columns;

    /// NULL reads as an empty text, and as 0.
    std::string text(std::string_view name) const;
    std::int64_t integer(std::string_view name) const;
};

class Database {
public:
    explicit Database(const std::filesystem::path& file);

    /// Runs any number of statements that take no values.
    void runScript(const char* sql);
    /// Returns how many rows changed.
    int run(std::string_view sql, const Values& values = {});
    /// Returns the id of the new row.
    std::int64_t insert(std::string_view sql, const Values& values = {});
    std::vector<Row> all(std::string_view sql, const Values& values = {});
    std::optional<Row> find(std::string_view sql, const Values& values = {});
    /// Like `find`, for a row that has to be there.
    Row one(std::string_view sql, const Values& values = {});

    /// Keeps all that `work` changed or, when it throws, none of it.
    void transaction(const std::function<void()>& work);
    /// Rows changed, added or removed since the database was opened.
    std::int64_t changesSoFar() const;

private:
    struct Release {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* prepared(std::string_view sql);
    /// Throws `DiskRefused` when the disk would not take a write; the system's error, if any, is named.
    void check(int status, int systemError = 0) const;

    std::unique_ptr<sqlite3, Release> connection_;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Release>, std::less<>> statements_;
};

} // namespace vantor::server
