// Plays the social network's part. As on a phone, a session lasts until the player logs out, through restarts
// of the game; nothing leaves the machine.
#pragma once

#include "desktop/shell.h"
#include "foundation/platform/facebook_service.h"

#include <filesystem>
#include <optional>

namespace vantor::desktop {

class SocialNetwork {
public:
    /// A session is kept as the file `sessionMark`, which holds no secret; with none, it ends with the game.
    SocialNetwork(Shell& shell, std::filesystem::path sessionMark);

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
    void setLoggedIn(bool loggedIn);

    Shell& shell_;
    std::filesystem::path sessionMark_;
    bool loggedIn_ = false;
};

} // namespace vantor::desktop
