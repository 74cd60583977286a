/*
 * Sees to it that a private key and a matching self-signed certificate for the server's address
 * are on disk. `ensureCertificate` keeps the present pair if `isStillGood` accepts it. Otherwise
 * it gathers the names of this machine, makes a new key, has `selfSigned` build the certificate in
 * memory and then writes both files. Failures are thrown, and the `Owned` pointers release the
 * OpenSSL objects on the way out.
 */
#include "server/https/certificate.h"

#include "server/support/secrets.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <array>
#include <memory>
#include <set>

namespace vantor::server {
namespace {

// The lambda drops what `release` returns, so functions that return a status, such as `BIO_free`,
// fit as well as those that return nothing.
template <typename T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* object) { release(object); })>;
using Certificate = Owned<X509, X509_free>;
using Key = Owned<EVP_PKEY, EVP_PKEY_free>;
using File = Owned<BIO, BIO_free>;

constexpr long secondsPerDay = 86400;
constexpr long daysValid = 3650;
// With the top bit forced to one, 127 bits give a serial that is never zero and fits 16 bytes with
// the sign bit clear.
constexpr int serialBits = 127;

void require(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("cannot make a certificate");
}

// These mean "listen on every interface". No client connects to them by that name, so they are
// neither looked for in a certificate nor put into one.
bool isWildcard(const std::string& address) {
    return address == "0.0.0.0" || address == "::";
}

bool isNumeric(const std::string& address) {
    // An IPv6 address takes 16 bytes and an IPv4 one 4, so this buffer holds the result of either
    // parse.
    in6_addr parsed{};
    return inet_pton(AF_INET, address.c_str(), &parsed) == 1 ||
           inet_pton(AF_INET6, address.c_str(), &parsed) == 1;
}

std::set<std::string> namesOfThisMachine() {
    std::set<std::string> names{"localhost", "127.0.0.1", "::1"};
    std::array<char, 256> text{};
    // The last byte is held back and stays zero, since `gethostname` need not terminate a name
    // that it cuts short.
    if (gethostname(text.data(), text.size() - 1) == 0 && text[0] != '\0')
        names.emplace(text.data());

    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return names;
    const Owned<ifaddrs, freeifaddrs> interfaces(first);
    for (const ifaddrs* each = first; each; each = each->ifa_next)
        if (each->ifa_addr && each->ifa_addr->sa_family == AF_INET)
            names.emplace(inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(each->ifa_addr)->sin_addr,
                                    text.data(), text.size()));
    return names;
}

bool covers(X509* certificate, const std::string& address) {
    // Certificates keep IP addresses and host names as different kinds of entry, and the host
    // check does not look at the former.
    if (isNumeric(address))
        return isWildcard(address) || X509_check_ip_asc(certificate, address.c_str(), 0) == 1;
    return X509_check_host(certificate, address.data(), address.size(), 0, nullptr) == 1;
}

bool isStillGood(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile,
                 const std::string& address) {
    const File certificateText(BIO_new_file(certificateFile.c_str(), "r"));
    const File keyText(BIO_new_file(keyFile.c_str(), "r"));
    if (!certificateText || !keyText)
        return false;
    const Certificate certificate(PEM_read_bio_X509(certificateText.get(), nullptr, nullptr, nullptr));
    const Key key(PEM_read_bio_PrivateKey(keyText.get(), nullptr, nullptr, nullptr));
    // The key check also catches a pair of which only one file was replaced. The time comparison
    // returns 0 for a time that it cannot read, which fails both tests.
    return certificate && key && X509_check_private_key(certificate.get(), key.get()) == 1 &&
           X509_cmp_current_time(X509_get0_notBefore(certificate.get())) < 0 &&
           X509_cmp_current_time(X509_get0_notAfter(certificate.get())) > 0 &&
           covers(certificate.get(), address);
}

void extend(X509* certificate, int kind, const std::string& value) {
    const Owned<X509_EXTENSION, X509_EXTENSION_free> extension(
        X509V3_EXT_conf_nid(nullptr, nullptr, kind, value.c_str()));
    // The certificate takes a copy of the extension, so the local one is still released here.
    require(extension && X509_add_ext(certificate, extension.get(), -1));
}

Certificate selfSigned(EVP_PKEY* key, const std::set<std::string>& names) {
    Certificate owner(X509_new());
    const Owned<BIGNUM, BN_free> serial(BN_new());
    X509* certificate = owner.get();
    require(certificate && serial && BN_rand(serial.get(), serialBits, BN_RAND_TOP_ONE, BN_RAND_BOTTOM_ANY));

    X509_NAME* subject = X509_get_subject_name(certificate);
    const auto* title = reinterpret_cast<const unsigned char*>("Vantor game server");
    // Starting a day back lets clients whose clocks run slow accept the certificate at once. Using
    // the subject as issuer too is what makes it self-signed in name.
    require(X509_set_version(certificate, X509_VERSION_3) &&
            BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(certificate)) &&
            X509_gmtime_adj(X509_getm_notBefore(certificate), -secondsPerDay) &&
            X509_gmtime_adj(X509_getm_notAfter(certificate), daysValid * secondsPerDay) &&
            X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, title, -1, -1, 0) &&
            X509_set_issuer_name(certificate, subject) && X509_set_pubkey(certificate, key));

    std::string alternatives;
    for (const std::string& name : names)
        alternatives += (isNumeric(name) ? ",IP:" : ",DNS:") + name;
    extend(certificate, NID_subject_alt_name, alternatives.substr(1));
    // Trusting this certificate must not mean trusting others that its key signs.
    extend(certificate, NID_basic_constraints, "critical,CA:FALSE");
    // Comes last because the signature covers everything set above. The call returns the
    // signature's size, or 0 on failure.
    require(X509_sign(certificate, key, EVP_sha256()) > 0);
    return owner;
}

template <typename Writer>
void write(const std::filesystem::path& path, Writer writer) {
    const File file(BIO_new_file(path.c_str(), "w"));
    // Output is buffered, so a full disk may show only at the flush.
    if (!file || !writer(file.get()) || BIO_flush(file.get()) != 1)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace

void ensureCertificate(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile,
                       const std::string& address) {
    if (isStillGood(certificateFile, keyFile, address))
        return;
    // A missing or unreadable file leaves entries in the thread's OpenSSL error queue, where later
    // calls could mistake them for their own.
    ERR_clear_error();

    std::set<std::string> names = namesOfThisMachine();
    if (!isWildcard(address))
        names.insert(address);
    const Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    require(key != nullptr);
    const Certificate certificate = selfSigned(key.get(), names);

    // Done before the key is written, so that its text does not go into a file made with default
    // permissions.
    createOwnerOnly(keyFile);
    write(keyFile, [&](BIO* file) {
        return PEM_write_bio_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    // If this write fails, the new key no longer matches the certificate on disk, and the next
    // call makes a new pair.
    write(certificateFile, [&](BIO* file) { return PEM_write_bio_X509(file, certificate.get()); });
}

} // namespace vantor::server
