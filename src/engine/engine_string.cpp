/*
 * Formats, parses, compares and splits byte strings with the help of the C library. Positions out
 * of range and texts without a number give an empty text or zero. Since bytes are what is counted,
 * a cut can fall inside a UTF-8 character.
 */
#include "engine/engine_string.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace vantor {

std::string detail::formatArguments(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    // The first pass only measures. It uses up the argument list, which is therefore started again
    // for the pass that writes.
    const int length = std::vsnprintf(nullptr, 0, pattern, arguments);
    va_end(arguments);

    // A formatting error gives a negative length and so an empty text.
    std::string text(std::max(length, 0), '\0');
    va_start(arguments, pattern);
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    va_end(arguments);
    return text;
}

EngineString EngineString::stringWithString(const std::string& text) {
    return text.c_str();
}

EngineString EngineString::stringWithNumber(double number) {
    return stringWithFormat("%g", number);
}

void EngineString::appendString(const EngineString& text) {
    append(text);
}

void EngineString::appendInteger(int number) {
    append(std::to_string(number));
}

EngineString EngineString::stringByRemovingCharacterAtIndex(size_t index) {
    // An index past the end changes nothing. Otherwise this text itself is shortened, and a copy
    // of it returned.
    if (index < size())
        erase(index, 1);
    return *this;
}

int EngineString::toInt() const {
    // Out of range values stop at the limits of int: "99999999999" gives 2147483647, and "12px"
    // gives 12.
    return static_cast<int>(std::clamp<long long>(std::strtoll(c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

double EngineString::toDouble() const {
    return std::strtod(c_str(), nullptr);
}

bool EngineString::isEqualToString(const char* text) const {
    // Null equals nothing, but here "" does equal an empty text, unlike in the overload below.
    return text && compare(text) == 0;
}

bool EngineString::isEqualToString(const EngineString& text) const {
    return !text.empty() && compare(text) == 0;
}

bool EngineString::isEmailString() const {
    constexpr const char* allowed = " abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890@._-";
    return find_first_not_of(allowed) == npos && find('@') != npos && find('.') != npos;
}

EngineString EngineString::substringWithRange(int location, int length) const {
    // The check keeps substr from throwing. A length past the end is cut: "abc" from 1 for 9 gives
    // "bc".
    if (location < 0 || length < 0 || static_cast<size_t>(location) > size())
        return {};
    return substr(location, length);
}

std::vector<EngineString> EngineString::componentsSeparatedByString(std::string_view separators) const {
    std::vector<EngineString> pieces;
    size_t start = 0;
    // "a,,b" split at "," gives "a", "" and "b"; an empty text gives one empty piece.
    for (size_t end = 0; (end = find_first_of(separators, start)) != npos; start = end + 1)
        pieces.emplace_back(substr(start, end - start));
    pieces.emplace_back(substr(start));
    return pieces;
}

EngineString EngineString::stringByRemovingCharacterInSet(std::string_view set) const {
    std::string rest = *this;
    std::erase_if(rest, [set](char byte) { return set.find(byte) != npos; });
    return rest;
}

EngineString EngineString::stringByTrimmingCharacterInSet(std::string_view set) const {
    return stringByRemovingCharacterInSet(set);
}

} // namespace vantor
