// The game's text type: a byte string with the helpers that texts, bodies and file names are built with.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vantor {

namespace detail {
std::string formatArguments(const char* pattern, ...);

template <class T>
auto printable(const T& value) {
    if constexpr (std::is_base_of_v<std::string, T>) {
        return value.c_str();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else {
        static_assert(std::is_scalar_v<std::decay_t<T>>, "only numbers and texts can be formatted");
        return value;
    }
}
} // namespace detail

/// A value. Lengths, indexes and character sets count bytes.
class EngineString : public std::string {
public:
    using std::string::string;
    EngineString() = default;
    EngineString(const char* text) : std::string(text ? text : "") {}
    EngineString(std::string text) : std::string(std::move(text)) {}

    /// printf rules, of any length; %s also takes strings and %d enumerations.
    template <class... Args>
    static EngineString stringWithFormat(const char* pattern, const Args&... args) {
        return detail::formatArguments(pattern, detail::printable(args)...);
    }
    /// The text up to its first NUL.
    static EngineString stringWithString(const std::string& text);
    /// Six significant digits, without trailing zeros.
    static EngineString stringWithNumber(double number);

    template <class... Args>
    void appendFormat(const char* pattern, const Args&... args) {
        append(stringWithFormat(pattern, args...));
    }
    void appendString(const EngineString& text);
    void appendInteger(int number);
    EngineString stringByRemovingCharacterAtIndex(size_t index);

    const char* toChar() const { return c_str(); }
    std::string toStdString() const { return *this; }
    /// By the rules of atoi and strtod: 0 when the text does not begin with a number. Never overflows.
    int toInt() const;
    double toDouble() const;

    bool isEqualToString(const char* text) const;
    /// An empty argument equals nothing.
    bool isEqualToString(const EngineString& text) const;
    bool isEmailString() const;

    EngineString substringWithRange(int location, int length) const;
    /// Splits at every byte of `separators`, keeping empty pieces.
    std::vector<EngineString> componentsSeparatedByString(std::string_view separators) const;
    EngineString stringByRemovingCharacterInSet(std::string_view set) const;
    /// Removes the set's bytes everywhere, not only at the ends.
    EngineString stringByTrimmingCharacterInSet(std::string_view set) const;
};

/// Short for EngineString::stringWithFormat.
template <class... Args>
EngineString format(const char* pattern, const Args&... args) {
    return EngineString::stringWithFormat(pattern, args...);
}

} // namespace vantor
