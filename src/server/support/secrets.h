// Passwords, sessions and codes: made, hashed and kept away from other users of the machine.
#pragma once

#include "server/game_server.h"

namespace vantor::server {

/// Call before the others. Throws when the system has no strong randomness.
void prepareSecrets();

std::string hashPassword(std::string_view password, PasswordCost cost);
bool passwordMatches(std::string_view password, const std::string& hash);

std::string newSessionToken();
/// Six digits.
std::string newConfirmationCode();
/// What is stored in place of a token or a code.
std::string digestOf(std::string_view secret);

/// Makes the file, when it is missing, so that only its owner can read it. Throws when it cannot.
void createOwnerOnly(const std::filesystem::path& file);

} // namespace vantor::server
