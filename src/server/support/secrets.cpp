/*
 * Wraps libsodium for password hashes, random tokens, confirmation codes and digests, and uses
 * POSIX calls to create a file with owner-only rights. Start-up must run prepareSecrets first,
 * because the hashing and random functions rely on an initialised library. Passwords go through
 * slow, salted hashing, while tokens and codes get a quick digest. Failures in setup, hashing or
 * file creation throw; a wrong password just gives false.
 */
#include "server/support/secrets.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace vantor::server {
namespace {

// The usual floor for Argon2id. It suits passwords that the game draws at random, and keeps logins quick.
constexpr unsigned long long hashPasses = 2;
// 19 MiB, which is 19,922,944 bytes, taken for each hash that is made or checked at this cost.
constexpr std::size_t hashMemory = std::size_t{19} * 1024 * 1024;

using Bytes = std::array<unsigned char, 32>;

// Two digits a byte plus the closing null: 32 bytes need 65 characters and give a string of 64.
std::string hexOf(const Bytes& bytes) {
    std::array<char, 2 * sizeof(Bytes) + 1> text{};
    return sodium_bin2hex(text.data(), text.size(), bytes.data(), bytes.size());
}

} // namespace

// A repeated call is harmless: sodium_init then returns 1, and only a negative result throws.
void prepareSecrets() {
    if (sodium_init() < 0)
        throw std::runtime_error("cannot start libsodium");
}

// The result is text that carries its own salt and cost, so the same password hashes differently
// each time and nothing else need be stored.
std::string hashPassword(std::string_view password, PasswordCost cost) {
    const bool cheap = cost == PasswordCost::cheapForTests;
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(),
                          cheap ? crypto_pwhash_OPSLIMIT_MIN : hashPasses,
                          cheap ? crypto_pwhash_MEMLIMIT_MIN : hashMemory) != 0)
        throw std::runtime_error("cannot hash a password");
    return hash.data();
}

// The cost is read from the hash, so cheap and full-cost hashes both verify here.
bool passwordMatches(std::string_view password, const std::string& hash) {
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string newSessionToken() {
    Bytes bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return hexOf(bytes);
}

std::string newConfirmationCode() {
    // The draw is 0 to 899,999, so codes run from 100000 to 999999 and never start with a zero.
    return std::to_string(100'000 + randombytes_uniform(900'000));
}

// Unsalted and unkeyed, so equal secrets give equal digests and a stored digest can be compared
// directly.
std::string digestOf(std::string_view secret) {
    Bytes digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(secret.data()),
                       secret.size(), nullptr, 0);
    return hexOf(digest);
}

void createOwnerOnly(const std::filesystem::path& file) {
    // An existing file is left unopened: closing it would drop the locks that SQLite holds on it.
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // Only a file made just now is closed here. One that was already there has its rights narrowed
    // by path instead.
    if (descriptor >= 0)
        close(descriptor);
    else if (errno != EEXIST || chmod(file.c_str(), S_IRUSR | S_IWUSR) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot write " + file.string());
}

} // namespace vantor::server
