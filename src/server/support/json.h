// Builds a reply's JSON. The game reads nearly every value as a string, numbers too, so that is the default.
#pragma once

#include "server/support/database.h"

#include <initializer_list>

struct cJSON;

namespace vantor::server {

class Json {
public:
    /// The columns that the game reads as JSON numbers.
    using Numbers = std::initializer_list<std::string_view>;

    static Json object();
    static Json array();
    static Json text(const std::string& value);
    static Json text(std::int64_t value) { return text(std::to_string(value)); }
    static Json number(std::int64_t value);
    /// An object with a key for each column. NULL gives null.
    static Json of(const Row& row, Numbers numbers = {});
    static Json of(const std::vector<Row>& rows, Numbers numbers = {});

    Json& set(const std::string& key, Json value);
    Json& add(Json element);
    std::string print() const;

private:
    struct Release {
        void operator()(cJSON* node) const;
    };

    explicit Json(cJSON* node);

    std::unique_ptr<cJSON, Release> node_;
};

} // namespace vantor::server
