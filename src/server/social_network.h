// The people of the stand-in social network, for a host that plays its part.
#pragma once

#include <string>
#include <vector>

namespace vantor::server {

struct SocialProfile {
    std::string id;
    std::string name;
};

/// Who the player is on the network.
SocialProfile socialIdentity();
/// The player's friends there. Each of them has a star that lives on every server.
std::vector<SocialProfile> socialFriends();

} // namespace vantor::server
