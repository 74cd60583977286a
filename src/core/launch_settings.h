// What the host decides before the game starts.
#pragma once

#include "foundation/common.h"

#include <string>

namespace vantor {

struct LaunchSettings {
    /// Scheme and host. The login and the creation of a star always go to this host over HTTPS.
    std::string serverAddress;
    Language language = Language::english;
};

} // namespace vantor
