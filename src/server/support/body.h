// Reads a request's JSON body, and throws at the first thing that is not as the script expects.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

struct cJSON;

namespace vantor::server {

/// The request's fault, not the server's.
struct BadRequest : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One JSON object. Its texts stay valid for as long as it does.
class Fields {
public:
    static constexpr int smallest = std::numeric_limits<int>::min();
    static constexpr int largest = std::numeric_limits<int>::max();

    static Fields parse(std::string_view body);
    /// The objects of a body that is an array.
    static std::vector<Fields> parseList(std::string_view body);

    /// Well-formed UTF-8.
    std::string_view text(const char* key, std::size_t maxBytes = 256) const;
    /// The game quotes some numbers and not others, and writes tiles as "3.000000": all of these are read.
    double decimal(const char* key, double low, double high) const;
    int integer(const char* key, int low = smallest, int high = largest) const;
    bool flag(const char* key) const { return integer(key, 0, 1) == 1; }
    /// A star's id. A text that is no id gives 0, which names no star.
    std::int64_t starId(const char* key) const;

private:
    explicit Fields(std::shared_ptr<const cJSON> object);

    std::shared_ptr<const cJSON> object_;
};

/// The id written in the text, or 0.
std::int64_t parseStarId(std::string_view text);

} // namespace vantor::server
