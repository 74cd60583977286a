// Seals passwords under this installation's random key, kept in a file that only its owner can read.
#pragma once

#include <optional>
#include <string>

namespace vantor {

inline constexpr const char* sealKeyFile = "vantor.key";

/// Printable, and different every time. The key is made on first use, unless another file holds it; nothing
/// when it cannot be kept.
std::optional<std::string> sealPassword(const std::string& password,
                                        const std::string& keyFile = sealKeyFile);
/// Nothing when the text was changed, or was sealed under another key.
std::optional<std::string> unsealPassword(const std::string& sealed,
                                          const std::string& keyFile = sealKeyFile);
/// True when the file holds a whole key.
bool holdsKey(const std::string& keyFile);

} // namespace vantor
