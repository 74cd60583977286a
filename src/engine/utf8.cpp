/*
 * Splits UTF-8 text into views of its characters and decodes such a view into a code point. The
 * views point into the caller's text, which must outlive them.
 */
#include "engine/utf8.h"

#include <bit>

namespace vantor::utf8 {

std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> found;
    while (!text.empty()) {
        size_t length = 1;
        // Bytes of the form 10xxxxxx continue the character before them.
        while (length < text.size() && (text[length] & 0xC0) == 0x80)
            ++length;
        found.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return found;
}

// The character must not be empty.
char32_t codePoint(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character.front());
    const size_t length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4 || length != character.size())
        return U'\uFFFD';
    // For E2 82 AC the length is 3, so the mask 0x0F leaves 2. The next bytes add six bits each:
    // 0x82, then 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (const char byte : character.substr(1))
        code = code << 6 | (byte & 0x3F);
    return code;
}

} // namespace vantor::utf8
