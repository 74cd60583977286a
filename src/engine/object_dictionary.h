// Texts and nested dictionaries by key, as property lists hold them.
#pragma once

#include "engine/engine_string.h"

#include <map>
#include <memory>

namespace vantor {

/// A value, walked in key order. What is absent reads as empty or 0, so lookups can be chained.
class ObjectDictionary {
public:
    /// A property-list resource, parsed once and kept. Numbers become texts and arrays become lists.
    static const ObjectDictionary& withContentsOfFile(const std::string& name);

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    bool contains(std::string_view key) const { return entries_.contains(key); }
    std::vector<EngineString> keys() const;

    const EngineString& text(std::string_view key) const;
    int integer(std::string_view key) const { return text(key).toInt(); }
    bool flag(std::string_view key) const { return integer(key) != 0; }
    const ObjectDictionary& dictionary(std::string_view key) const;

    /// A list is a dictionary keyed "item0", "item1" and so on.
    static EngineString itemKey(int index) { return format("item%d", index); }
    int count() const { return static_cast<int>(size()); }
    const ObjectDictionary& item(int index) const { return dictionary(itemKey(index)); }

    void setText(const std::string& key, EngineString text);
    void setDictionary(const std::string& key, ObjectDictionary dictionary);

private:
    struct Entry {
        EngineString text;
        std::shared_ptr<const ObjectDictionary> dictionary;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};

} // namespace vantor
