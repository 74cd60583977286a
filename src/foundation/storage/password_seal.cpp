/*
 * Seals and opens passwords with libsodium's secretbox. The key is read from disk on each call and
 * never cached here, so a key file that is replaced takes effect at once. Sealing and unsealing
 * share one layout, nonce then box, written as hexadecimal text. Only sealing under the default
 * key file can create a key; a key that cannot be had, or a box that does not open, gives an empty
 * optional.
 */
#include "foundation/storage/password_seal.h"

#include "foundation/storage/file_operation.h"

#include <sodium.h>

#include <array>
#include <fstream>
#include <vector>

namespace vantor {
namespace {

using Key = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

// A sealed password is the hexadecimal form of a nonce followed by the box.
constexpr size_t nonceSize = crypto_secretbox_NONCEBYTES;
// With libsodium's 24-byte nonce and 16-byte tag this is 40, so an 8-character password becomes 48
// bytes, or 96 hexadecimal digits.
constexpr size_t overhead = nonceSize + crypto_secretbox_MACBYTES;

std::optional<Key> readKey(const std::string& keyFile = sealKeyFile) {
    Key key;
    std::ifstream file(FileOperation::getFilePath(keyFile), std::ios::binary);
    // A file shorter than a key fails the read and counts as no key.
    if (!file.read(reinterpret_cast<char*>(key.data()), key.size()))
        return std::nullopt;
    return key;
}

std::optional<Key> makeKey() {
    // A whole key that merely cannot be read just now must not be replaced: every saved star depends on it.
    const std::string path = FileOperation::getFilePath(sealKeyFile);
    // The error code keeps a missing file from throwing: file_size then returns a value that no
    // key size equals, and the making goes on.
    std::error_code missing;
    if (std::filesystem::file_size(path, missing) == sizeof(Key))
        return std::nullopt;

    if (std::filesystem::exists(path, missing) && FileOperation::putAside(sealKeyFile).empty())
        return std::nullopt;
    Key key;
    crypto_secretbox_keygen(key.data());
    const bool kept = FileOperation::replaceWhole(sealKeyFile, [&](const std::string& fresh) {
        std::ofstream file(fresh, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(key.data()), key.size());
        // Closing flushes the buffer, so a full disk shows up in fail() before the file takes the
        // key's name.
        file.close();
        return !file.fail();
    });
    // Read back from disk, so the first password is sealed under the key that later calls will
    // find.
    return kept ? readKey() : std::nullopt;
}

} // namespace

std::optional<std::string> sealPassword(const std::string& password, const std::string& keyFile) {
    if (sodium_init() < 0)
        return std::nullopt;
    auto key = readKey(keyFile);
    if (!key && keyFile == sealKeyFile)
        key = makeKey();
    if (!key)
        return std::nullopt;

    std::vector<unsigned char> bytes(overhead + password.size());
    randombytes_buf(bytes.data(), nonceSize);
    crypto_secretbox_easy(bytes.data() + nonceSize, reinterpret_cast<const unsigned char*>(password.data()),
                          password.size(), bytes.data(), key->data());
    std::vector<char> hex(bytes.size() * 2 + 1);
    return sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
}

bool holdsKey(const std::string& keyFile) {
    return readKey(keyFile).has_value();
}

std::optional<std::string> unsealPassword(const std::string& sealed, const std::string& keyFile) {
    const auto key = readKey(keyFile);
    std::vector<unsigned char> bytes(sealed.size() / 2);
    // The length test must come before the subtraction below, which is unsigned and would wrap for
    // fewer than 40 bytes.
    if (!key || bytes.size() < overhead || sodium_init() < 0 ||
        sodium_hex2bin(bytes.data(), bytes.size(), sealed.data(), sealed.size(), nullptr, nullptr, nullptr) !=
            0)
        return std::nullopt;

    std::string password(bytes.size() - overhead, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(password.data()),
                                   bytes.data() + nonceSize, bytes.size() - nonceSize, bytes.data(),
                                   key->data()) != 0)
        return std::nullopt;
    return password;
}

} // namespace vantor
