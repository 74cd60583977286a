// What the player asked for on the command line.
#pragma once

#include "foundation/common.h"

#include <filesystem>
#include <iosfwd>
#include <variant>

namespace vantor::desktop {

/// In degrees.
struct Location {
    double latitude = 51.5074;
    double longitude = -0.1278;
};

struct Options {
    std::filesystem::path dataFolder;
    /// Without a slash at its end. Empty for the embedded server.
    std::string server;
    std::filesystem::path caFile;
    Language language = Language::english;
    Location location;
    bool verbose = false;
};

/// The options, or the status to exit with after the help went to `out` or a one-line complaint to `errors`.
std::variant<Options, int> parseOptions(int argc, const char* const* argv, std::ostream& out,
                                        std::ostream& errors);

} // namespace vantor::desktop
