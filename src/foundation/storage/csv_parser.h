// Reads tables whose rows end at a carriage return and whose fields are separated by "#".
#pragma once

#include "engine/engine_string.h"

#include <istream>
#include <optional>

namespace vantor {

class CSVRow {
public:
    /// Skips lines of two bytes or fewer. At the end the row is empty and the stream has failed.
    void readNextRow(std::istream& stream);
    size_t size() const { return fields_.size(); }
    /// Empty when the row has no such field.
    EngineString operator[](size_t column) const;

private:
    std::vector<EngineString> fields_;
};

std::istream& operator>>(std::istream& stream, CSVRow& row);

/// Files are resources. One that is missing reads as an empty table.
class CSVParser {
public:
    static std::vector<CSVRow> parseFile(const std::string& file);
    /// The field of the first row that begins with the key; nothing when it is missing or empty.
    /// The file is parsed once and kept.
    static std::optional<EngineString> parseFileForKey(const std::string& file, const std::string& key,
                                                       size_t column);
};

} // namespace vantor
