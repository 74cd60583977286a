// One SQLite file of the data folder, whose rows come back as texts.
#pragma once

#include "engine/engine_string.h"

#include <memory>
#include <variant>

struct sqlite3;

namespace vantor {

class Database {
public:
    using Value = std::variant<int, std::string>;
    using Row = std::vector<EngineString>;

    Database() = default;
    explicit Database(const std::string& name) { open(name); }

    /// Creates the file when it is missing, unless `mayCreate` is false.
    bool open(const std::string& name, bool mayCreate = true);
    /// Holds every row of the file in memory, where changes stay: the file is only read.
    bool openInMemory(const std::string& name);
    void close();
    bool isOpen() const { return handle_ != nullptr; }

    /// Both run one statement with `values` bound to its question marks, and log a failure.
    std::vector<Row> query(const char* sql, std::initializer_list<Value> values = {});
    bool execute(const char* sql, std::initializer_list<Value> values = {});
    int lastInsertRowId() const;

    static std::string getWritablePathForFile(const std::string& name);
    static bool doesFileExists(const std::string& name);
    static bool createWriteableFile(const std::string& name);

private:
    struct Closer {
        void operator()(sqlite3* handle) const;
    };

    bool run(const char* sql, std::initializer_list<Value> values, std::vector<Row>& rows);

    std::string name_;
    std::unique_ptr<sqlite3, Closer> handle_;
};

} // namespace vantor
