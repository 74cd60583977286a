/*
 * Gives the player a fixed identity and gathers the friends from the town's residents, leaving out
 * those with an empty social id.
 */
#include "server/social_network.h"

#include "server/town/residents.h"

namespace vantor::server {

SocialProfile socialIdentity() {
    return {"700100", "Alex Martin"};
}

std::vector<SocialProfile> socialFriends() {
    std::vector<SocialProfile> friends;
    for (const Resident& resident : residents())
        if (!resident.social.id.empty())
            friends.push_back(resident.social);
    return friends;
}

} // namespace vantor::server
