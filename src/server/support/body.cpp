/*
 * Turns a request's body into a checked cJSON tree and reads typed values from it. Parsing yields
 * a Fields for one object or for each object in an array, and these share ownership of the tree
 * that their texts point into. The number readers build on each other: integer calls decimal,
 * which falls back to text for quoted numbers. A value that is missing, of the wrong kind or out
 * of range throws BadRequest with its key.
 */
#include "server/support/body.h"

#include <cJSON.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace vantor::server {
namespace {

std::shared_ptr<const cJSON> parseDocument(std::string_view body) {
    // cJSON reads up to a terminating NUL, which a view may lack. A NUL inside the body would hide
    // what follows it, so such a body is refused; the last argument refuses anything but blanks
    // after the document.
    const std::string terminated(body);
    const bool holdsNul = body.find('\0') != std::string_view::npos;
    cJSON* root = holdsNul ? nullptr : cJSON_ParseWithOpts(terminated.c_str(), nullptr, true);
    if (!root)
        throw BadRequest("not JSON");
    return {root, cJSON_Delete};
}

template <typename Number>
std::optional<Number> numberIn(std::string_view text) {
    Number number{};
    // The whole text has to be the number: "12x", " 12", "+12" and an empty text give nothing, and
    // so does a number too large for the type.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

/// Takes one character off the front of the text, or returns false when its bytes spell none.
bool takeUtf8Character(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits of the first byte give the length: 0xe2 is 11100010, so three bytes. A
    // stray continuation byte counts as 1 and is refused below.
    const std::size_t length = lead < 0x80 ? 1 : std::countl_one(lead);
    if (lead >= 0x80) {
        if (length < 2 || length > 4 || length > text.size())
            return false;
        // Keeps the lead byte's payload; each further byte adds six bits. For e2 82 ac this goes
        // 2, 0x82, 0x20ac.
        char32_t code = lead & (0x7fU >> length);
        for (const char byte : text.substr(1, length - 1)) {
            if ((byte & 0xc0) != 0x80)
                return false;
            code = code << 6 | (byte & 0x3f);
        }
        // The smallest code that needs each length. A longer spelling is refused, such as c0 80
        // for 0.
        constexpr std::array<char32_t, 5> firstOfLength{0, 0, 0x80, 0x800, 0x10000};
        const bool isSurrogate = code >= 0xd800 && code <= 0xdfff;
        if (code < firstOfLength[length] || code > 0x10ffff || isSurrogate)
            return false;
    }
    text.remove_prefix(length);
    return true;
}

bool isUtf8(std::string_view text) {
    while (!text.empty())
        if (!takeUtf8Character(text))
            return false;
    return true;
}

} // namespace

Fields::Fields(std::shared_ptr<const cJSON> object) : object_(std::move(object)) {
    if (!cJSON_IsObject(object_.get()))
        throw BadRequest("not an object");
}

Fields Fields::parse(std::string_view body) {
    return Fields(parseDocument(body));
}

std::vector<Fields> Fields::parseList(std::string_view body) {
    const std::shared_ptr<const cJSON> root = parseDocument(body);
    if (!cJSON_IsArray(root.get()))
        throw BadRequest("not an array");
    std::vector<Fields> list;
    // Each Fields points at its element but shares ownership of the root, so the tree lives until
    // the last of them is gone. One element that is no object refuses the whole list.
    for (const cJSON* element = root->child; element; element = element->next)
        list.push_back(Fields({root, element}));
    return list;
}

std::string_view Fields::text(const char* key, std::size_t maxBytes) const {
    const cJSON* value = cJSON_GetObjectItemCaseSensitive(object_.get(), key);
    if (!cJSON_IsString(value))
        throw BadRequest(key);
    const std::string_view text = value->valuestring;
    if (text.size() > maxBytes || !isUtf8(text))
        throw BadRequest(key);
    return text;
}

double Fields::decimal(const char* key, double low, double high) const {
    const cJSON* value = cJSON_GetObjectItemCaseSensitive(object_.get(), key);
    const std::optional<double> number =
        cJSON_IsNumber(value) ? value->valuedouble : numberIn<double>(text(key));
    // NaN needs its own test: the text "nan" parses, and both comparisons would be false for it.
    if (!number || std::isnan(*number) || *number < low || *number > high)
        throw BadRequest(key);
    return *number;
}

int Fields::integer(const char* key, int low, int high) const {
    // A double holds every int exactly, so nothing is lost on the way. "3.000000" gives 3, and 3.5
    // is refused.
    const double number = decimal(key, low, high);
    if (number != std::trunc(number))
        throw BadRequest(key);
    return static_cast<int>(number);
}

std::int64_t Fields::starId(const char* key) const {
    // An unquoted id has to fit an int; a quoted one is read in 64 bits. A missing key still
    // throws, in text.
    if (cJSON_IsNumber(cJSON_GetObjectItemCaseSensitive(object_.get(), key)))
        return integer(key);
    return parseStarId(text(key));
}

std::int64_t parseStarId(std::string_view text) {
    return numberIn<std::int64_t>(text).value_or(0);
}

} // namespace vantor::server
