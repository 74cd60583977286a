/*
 * Turns property-list XML into nested dictionaries of text and answers lookups by key.
 * withContentsOfFile parses a file at its first request and keeps the result under the full path,
 * while parseContainer calls itself for nested containers. Lookups return references, and those
 * that find nothing refer to shared empty objects, so a caller can go on down a chain without
 * testing.
 */
#include "engine/object_dictionary.h"

#include "engine/log.h"
#include "engine/resources.h"

#include <pugixml.hpp>

namespace vantor {
namespace {

const ObjectDictionary& emptyDictionary() {
    static const ObjectDictionary empty;
    return empty;
}

/// Reads a <dict> or an <array>.
ObjectDictionary parseContainer(pugi::xml_node container) {
    ObjectDictionary result;
    const bool isArray = std::string_view(container.name()) == "array";
    std::string key;
    for (const pugi::xml_node element : container.children()) {
        const std::string_view kind = element.name();
        if (kind == "key") {
            // A key applies to the value element that follows it; a repeated key replaces the
            // earlier entry.
            key = element.child_value();
            continue;
        }
        // Array elements carry no key, so the count so far supplies one: after two values, the
        // third is stored under "item2".
        if (isArray)
            key = ObjectDictionary::itemKey(result.count());
        if (kind == "dict" || kind == "array")
            result.setDictionary(key, parseContainer(element));
        else if (kind == "true" || kind == "false")
            result.setText(key, kind == "true" ? "1" : "0");
        else
            result.setText(key, element.child_value());
    }
    return result;
}

} // namespace

const ObjectDictionary& ObjectDictionary::withContentsOfFile(const std::string& name) {
    static std::map<std::string, ObjectDictionary> parsed;

    const auto path = resources::fullPath(name);
    if (!path)
        return emptyDictionary();
    // The entry is made before loading, so a file that fails to load stays as an empty dictionary
    // and is reported once. Map entries never move, which keeps the returned references valid.
    const auto [entry, isNew] = parsed.try_emplace(path->native());
    if (isNew) {
        pugi::xml_document document;
        if (document.load_file(path->c_str()))
            entry->second = parseContainer(document.child("plist").first_child());
        else
            reportMissing("property list", name);
    }
    return entry->second;
}

std::vector<EngineString> ObjectDictionary::keys() const {
    std::vector<EngineString> all;
    all.reserve(entries_.size());
    for (const auto& [key, entry] : entries_)
        all.emplace_back(key);
    return all;
}

const EngineString& ObjectDictionary::text(std::string_view key) const {
    static const EngineString none;
    const auto found = entries_.find(key);
    return found == entries_.end() ? none : found->second.text;
}

const ObjectDictionary& ObjectDictionary::dictionary(std::string_view key) const {
    const auto found = entries_.find(key);
    return found != entries_.end() && found->second.dictionary ? *found->second.dictionary
                                                               : emptyDictionary();
}

void ObjectDictionary::setText(const std::string& key, EngineString text) {
    entries_[key] = {std::move(text), nullptr};
}

void ObjectDictionary::setDictionary(const std::string& key, ObjectDictionary dictionary) {
    // Nested dictionaries are const, so copies of the outer one can share them.
    entries_[key] = {{}, std::make_shared<const ObjectDictionary>(std::move(dictionary))};
}

} // namespace vantor
