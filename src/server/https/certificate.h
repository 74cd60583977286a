// The certificate that a server makes for itself when it is given none.
#pragma once

#include <filesystem>
#include <string>

namespace vantor::server {

/// Keeps the pair of files when it is still good for the address, else writes a new self-signed one that
/// names this machine in every way it can be reached. Throws when it cannot.
void ensureCertificate(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile,
                       const std::string& address);

} // namespace vantor::server
