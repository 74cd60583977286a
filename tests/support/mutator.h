// Spoils a good JSON text at random, with a seed, in the ways that a broken network or a broken peer does:
// cut short, a value of the wrong type, a missing key, a huge number, bad UTF-8, a stray byte.
// Header-only, so that the server's tests and the game's share it.
#pragma once

#include <array>
#include <random>
#include <string>
#include <vector>

namespace vantor::test {

class Mutator {
public:
    explicit Mutator(std::uint32_t seed) : random_(seed) {}

    std::string mutate(const std::string& good) {
        std::string bad = good;
        for (int changes = 1 + below(3); changes > 0; --changes)
            bad = mutateOnce(bad);
        return bad;
    }

private:
    static constexpr std::array wrongValues{"null",
                                            "{}",
                                            "[]",
                                            "true",
                                            "\"\"",
                                            "\"x\"",
                                            "-1",
                                            "0",
                                            "1e999",
                                            "-1e999",
                                            "2147483648",
                                            "-2147483649",
                                            "99999999999999999999999",
                                            "1.5",
                                            "\"nan\"",
                                            "\"\xc3\x28\"",
                                            "\"\xed\xa0\x80\"",
                                            "\"\xff\xfe\"",
                                            "[[[[[[[[]]]]]]]]",
                                            "\"9999999999\""};

    int below(std::size_t bound) {
        return std::uniform_int_distribution<int>(0, static_cast<int>(bound) - 1)(random_);
    }

    /// The closing quote of the text whose opening quote is at `opening`, or the end.
    static std::size_t closingQuote(const std::string& text, std::size_t opening) {
        std::size_t at = opening + 1;
        for (; at < text.size() && text[at] != '"'; ++at) {
            if (text[at] == '\\')
                ++at;
        }
        return std::min(at, text.size());
    }

    /// Where the values begin: after each colon, and after each opening bracket or comma in a list.
    static std::vector<std::size_t> valueStarts(const std::string& text) {
        std::vector<std::size_t> starts;
        for (std::size_t at = 0; at < text.size(); ++at) {
            if (text[at] == '"')
                at = closingQuote(text, at);
            else if (text[at] == ':' || text[at] == '[' || text[at] == ',')
                starts.push_back(at + 1);
        }
        return starts;
    }

    /// The end of the value that begins at `start`: a string, a number or word, or a bracketed whole.
    static std::size_t valueEnd(const std::string& text, std::size_t start) {
        std::size_t at = start;
        while (at < text.size() && text[at] == ' ')
            ++at;
        if (at >= text.size())
            return at;
        if (text[at] == '"')
            return std::min(closingQuote(text, at) + 1, text.size());
        if (text[at] == '{' || text[at] == '[') {
            for (int depth = 0; at < text.size(); ++at) {
                const char c = text[at];
                if (c == '"')
                    at = closingQuote(text, at);
                else if (c == '{' || c == '[')
                    ++depth;
                else if ((c == '}' || c == ']') && --depth == 0)
                    return at + 1;
            }
            return text.size();
        }
        while (at < text.size() && text[at] != ',' && text[at] != '}' && text[at] != ']')
            ++at;
        return at;
    }

    std::string mutateOnce(std::string text) {
        const std::vector<std::size_t> starts = valueStarts(text);
        const auto someValue = [&] { return starts[static_cast<std::size_t>(below(starts.size()))]; };
        switch (starts.empty() ? below(3) : below(8)) {
        case 0: // cut short
            return text.substr(0, static_cast<std::size_t>(below(text.size() + 1)));
        case 1: // a stray byte
            if (text.empty())
                return "\x01";
            text[static_cast<std::size_t>(below(text.size()))] = static_cast<char>(below(256));
            return text;
        case 2: // something else altogether
            return wrongValues[static_cast<std::size_t>(below(wrongValues.size()))];
        case 3:
        case 4:
        case 5: { // a value of the wrong type, or out of all bounds
            const std::size_t start = someValue();
            const std::size_t end = valueEnd(text, start);
            return text.replace(start, end - start,
                                wrongValues[static_cast<std::size_t>(below(wrongValues.size()))]);
        }
        case 6: { // a missing key: the pair before a value goes, with its comma
            const std::size_t start = someValue();
            if (start == 0 || text[start - 1] != ':')
                return text.erase(start, valueEnd(text, start) - start);
            const std::size_t keyStart = text.rfind('"', text.rfind('"', start - 2) - 1);
            std::size_t end = valueEnd(text, start);
            if (end < text.size() && text[end] == ',')
                ++end;
            return keyStart == std::string::npos ? text : text.erase(keyStart, end - keyStart);
        }
        default: { // bad UTF-8 inside a text
            const std::size_t quote = text.find('"', someValue());
            if (quote == std::string::npos)
                return text;
            constexpr std::array broken{"\xc3", "\xed\xa0\x80", "\xff", "\xe2\x82", "\xc0\xaf"};
            return text.insert(quote + 1, broken[static_cast<std::size_t>(below(broken.size()))]);
        }
        }
    }

    std::mt19937 random_;
};

} // namespace vantor::test
