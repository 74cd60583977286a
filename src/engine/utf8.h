// Walks UTF-8 text a character at a time. A damaged sequence reads as one replacement character.
#pragma once

#include <string_view>
#include <vector>

namespace vantor::utf8 {

/// The bytes of each character.
std::vector<std::string_view> characters(std::string_view text);
char32_t codePoint(std::string_view character);

} // namespace vantor::utf8
