/*
 * Turns a resource into rows by pulling them off a stream until it fails, and looks up single
 * fields by the first field of their row. `parseFile` reads anew at each call, while
 * `parseFileForKey` builds on it and keeps an index per file for the rest of the run.
 */
#include "foundation/storage/csv_parser.h"

#include "engine/resources.h"

#include <map>
#include <sstream>

namespace vantor {

void CSVRow::readNextRow(std::istream& stream) {
    constexpr size_t shortestRow = 3;
    fields_.clear();
    EngineString line;
    while (line.size() < shortestRow) {
        if (!std::getline(stream, line, '\r'))
            return;
    }
    fields_ = line.componentsSeparatedByString("#");
    // One closing separator adds no field: "a#b#" gives two fields, but "a#b##" gives three, the
    // last one empty.
    if (fields_.back().empty())
        fields_.pop_back();
}

EngineString CSVRow::operator[](size_t column) const {
    return column < fields_.size() ? fields_[column] : EngineString();
}

std::istream& operator>>(std::istream& stream, CSVRow& row) {
    row.readNextRow(stream);
    return stream;
}

std::vector<CSVRow> CSVParser::parseFile(const std::string& file) {
    std::istringstream stream(resources::read(file).value_or(""));
    std::vector<CSVRow> rows;
    for (CSVRow row; stream >> row;)
        rows.push_back(row);
    return rows;
}

std::optional<EngineString> CSVParser::parseFileForKey(const std::string& file, const std::string& key,
                                                       size_t column) {
    static std::map<std::string, std::map<std::string, CSVRow>> tables;
    auto& table = tables[file];
    // A table that came out empty is read again at the next call.
    if (table.empty()) {
        // Of two rows with the same key the first one stays, as `try_emplace` does not overwrite.
        for (const CSVRow& row : parseFile(file))
            table.try_emplace(row[0], row);
    }
    const auto found = table.find(key);
    if (found == table.end() || found->second[column].empty())
        return std::nullopt;
    return found->second[column];
}

} // namespace vantor
