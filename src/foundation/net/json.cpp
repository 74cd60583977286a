/*
 * Wraps a cJSON tree in small views that share ownership of the whole document. Parsing makes the
 * root view, and lookups and iteration derive further views from it through viewOf. A failed
 * lookup gives a view with a null node, which the cJSON calls used here accept, so a chain of
 * lookups needs no checks between its steps. jsonEscaped stands apart and serves the writing of
 * requests.
 */
#include "foundation/net/json.h"

#include "foundation/saturated.h"

#include <cJSON.h>

namespace vantor {

Json Json::parse(const std::string& text) {
    Json document;
    if (cJSON* root = cJSON_Parse(text.c_str()))
        document.node_ = std::shared_ptr<cJSON>(root, cJSON_Delete);
    return document;
}

Json Json::viewOf(const cJSON* node) const {
    Json view;
    // The aliasing constructor points at the child but shares the root's count, so cJSON_Delete
    // runs once, on the root, when the last view goes.
    if (node)
        view.node_ = std::shared_ptr<const cJSON>(node_, node);
    return view;
}

bool Json::isNull() const {
    return cJSON_IsNull(node_.get());
}

bool Json::isArray() const {
    return cJSON_IsArray(node_.get());
}

bool Json::isObject() const {
    return cJSON_IsObject(node_.get());
}

bool Json::isText() const {
    return cJSON_IsString(node_.get());
}

bool Json::isNumber() const {
    return cJSON_IsNumber(node_.get());
}

Json Json::operator[](const std::string& key) const {
    // cJSON_GetObjectItem ignores the case of the key and returns the first match.
    return viewOf(isObject() ? cJSON_GetObjectItem(node_.get(), key.c_str()) : nullptr);
}

Json Json::operator[](int index) const {
    // cJSON keeps children in a linked list, so this walks from the first one; prefer the iterator
    // for loops. It works on objects as well, and a negative or too large index gives an absent
    // view.
    return viewOf(cJSON_GetArrayItem(node_.get(), index));
}

bool Json::hasAll(std::initializer_list<const char*> keys) const {
    return isObject() && std::ranges::all_of(keys, [this](const char* key) { return has(key); });
}

int Json::size() const {
    return cJSON_GetArraySize(node_.get());
}

Json::Iterator Json::begin() const {
    // An empty container has no child 0, so begin() equals end() and a loop over it does nothing.
    return Iterator((*this)[0]);
}

Json::Iterator Json::end() const {
    return Iterator();
}

Json::Iterator& Json::Iterator::operator++() {
    // The last child's next is null, which gives the absent view that end() holds. An iterator
    // already at the end must not be advanced, as it has no node to read.
    current_ = current_.viewOf(current_.node_->next);
    return *this;
}

EngineString Json::key() const {
    // In cJSON just the members of an object carry a name; array elements and the root have a null
    // one.
    return node_ ? node_->string : nullptr;
}

EngineString Json::text() const {
    // Sixteen significant digits print 0.1 as "0.1", where seventeen would give
    // 0.10000000000000001. Whole numbers of up to 16 digits appear in full, but 1e16 becomes
    // "1e+16".
    if (isNumber())
        return format("%.16g", number());
    return cJSON_GetStringValue(node_.get());
}

int Json::integer() const {
    return isText() ? text().toInt() : saturated(number());
}

double Json::number() const {
    // True reads as 1; false, null, arrays, objects and absent nodes read as 0.
    if (!isNumber() && !isText())
        return cJSON_IsTrue(node_.get()) ? 1 : 0;
    const double value = isNumber() ? node_->valuedouble : text().toDouble();
    constexpr double largest = std::numeric_limits<double>::max();
    // NaN is tested first because clamp would let it through. A literal such as 1e999 is parsed as
    // infinity and comes out as the largest double.
    return std::isnan(value) ? 0 : std::clamp(value, -largest, largest);
}

EngineString jsonEscaped(std::string_view text) {
    EngineString escaped;
    for (const char byte : text) {
        if (byte == '"' || byte == '\\')
            escaped += {'\\', byte};
        else if (static_cast<unsigned char>(byte) < ' ')
            escaped.appendFormat("\\u%04x", byte);
        else
            escaped += byte;
    }
    return escaped;
}

} // namespace vantor
