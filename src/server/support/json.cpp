#include "server/support/json.h"

#include <cJSON.h>

#include <algorithm>
#include <string>

namespace vantor::server {

void Json::Release::operator()(cJSON* node) const {
    cJSON_Delete(node);
}

Json::Json(cJSON* node) : node_(node) {
    if (!node)
        throw std::bad_alloc();
}

Json Json::object() {
    return Json(cJSON_CreateObject());
}

Json Json::array() {
    return Json(cJSON_CreateArray());
}

Json Json::text(const std::string& value) {
    return Json(cJSON_CreateString(value.c_str()));
}

// Written out as it stands: cJSON prints a number through a double and reads it back to check it, which
// made a long list cost ten times what it costs otherwise.
Json Json::number(std::int64_t value) {
    return Json(cJSON_CreateRaw(std::to_string(value).c_str()));
}

Json Json::of(const Row& row, Numbers numbers) {
    Json json = object();
    for (const auto& [name, value] : row.columns) {
        if (std::ranges::find(numbers, name) != numbers.end())
            json.set(name, number(row.integer(name)));
        else
            json.set(name, value ? text(*value) : Json(cJSON_CreateNull()));
    }
    return json;
}

Json Json::of(const std::vector<Row>& rows, Numbers numbers) {
    Json json = array();
    for (const Row& row : rows)
        json.add(of(row, numbers));
    return json;
}

Json& Json::set(const std::string& key, Json value) {
    cJSON_AddItemToObject(node_.get(), key.c_str(), value.node_.release());
    return *this;
}

Json& Json::add(Json element) {
    cJSON_AddItemToArray(node_.get(), element.node_.release());
    return *this;
}

std::string Json::print() const {
    const std::unique_ptr<char, void (*)(void*)> printed(cJSON_PrintUnformatted(node_.get()), cJSON_free);
    if (!printed)
        throw std::bad_alloc();
    return printed.get();
}

} // namespace vantor::server
