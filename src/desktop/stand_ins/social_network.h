// Plays the social network's part. A session lasts until the game is closed, and nothing leaves the machine.
#pragma once

#include "desktop/shell.h"
#include "foundation/platform/facebook_service.h"

#include <optional>

namespace vantor::desktop {

class SocialNetwork {
public:
    explicit SocialNetwork(Shell& shell) : shell_(shell) {}

    bool isLoggedIn() const { return loggedIn_; }
    void logIn();
    void logOut();
    void sendProfile();
    void sendFriends();
    /// A story or a picture.
    void publish(SocialRequestKind kind);

private:
    /// Succeeds with `data` during a session, and fails outside one.
    void answer(SocialRequestKind kind, const std::string& data = "{}");
    void report(SocialRequestKind kind, std::optional<std::string> data);

    Shell& shell_;
    bool loggedIn_ = false;
};

} // namespace vantor::desktop
