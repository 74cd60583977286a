// A read-only view of a server reply. What is absent reads as empty or 0, so lookups can be chained.
#pragma once

#include "engine/engine_string.h"

#include <initializer_list>
#include <memory>

struct cJSON;

namespace vantor {

/// Every view keeps its whole document alive.
class Json {
public:
    class Iterator;

    Json() = default;
    /// Absent when the text is not JSON.
    static Json parse(const std::string& text);

    /// Also true for a null.
    bool exists() const { return node_ != nullptr; }
    bool isNull() const;
    bool isArray() const;
    bool isObject() const;
    bool isText() const;
    bool isNumber() const;

    Json operator[](const std::string& key) const;
    Json operator[](int index) const;
    bool has(const std::string& key) const { return (*this)[key].exists(); }
    /// Whether this is an object with every one of the keys.
    bool hasAll(std::initializer_list<const char*> keys) const;

    /// The children of an array or an object, in order.
    int size() const;
    Iterator begin() const;
    Iterator end() const;
    /// Of an object's child.
    EngineString key() const;

    /// A text, or the digits of a number.
    EngineString text() const;
    /// Both read numbers and numeric texts alike. They saturate, and are never NaN or infinite.
    int integer() const;
    double number() const;
    bool flag() const { return integer() != 0; }

private:
    Json viewOf(const cJSON* node) const;

    std::shared_ptr<const cJSON> node_;
};

class Json::Iterator {
public:
    explicit Iterator(Json current = {}) : current_(std::move(current)) {}

    Json operator*() const { return current_; }
    Iterator& operator++();
    bool operator==(const Iterator& other) const { return current_.node_ == other.current_.node_; }

private:
    Json current_;
};

/// A text as it must stand between the quotes of a JSON string. Every text a player typed goes through it,
/// so that a quote in a name or a title cannot change what the request says.
EngineString jsonEscaped(std::string_view text);

} // namespace vantor
