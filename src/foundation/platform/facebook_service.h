// Starts the host's social-network operations and passes on their results.
#pragma once

#include "engine/touch_dispatcher.h"
#include "foundation/singleton.h"

namespace vantor {

/// The host reports its results under the same numbers.
enum class SocialRequestKind {
    none,
    userInfo,
    friends,
    postLevelUp,
    login,
    logout,
    loggedIn,
    loginFailed,
    sessionRestored,
    postImage,
};

class FacebookDelegate {
public:
    virtual ~FacebookDelegate() = default;
    virtual void receivedResponseSuccess(const EngineString& /*reply*/, SocialRequestKind) {}
    virtual void receivedResponseFailure(SocialRequestKind) {}
};

class FacebookService : public PlatformDelegate, public Singleton<FacebookService> {
public:
    void setDelegate(Weak<FacebookDelegate> delegate) { delegate_ = std::move(delegate); }

    void login();
    void logout();
    void getUserInfo();
    void getFriends();
    void postLevelUp(const std::string& story);
    /// By its full path.
    void postImage(const std::string& path);
    bool isSessionValid() const;

    void facebookRequestCompleted(const EngineString& data, int kind) override;
    void facebookRequestFailure(int kind) override;

private:
    Weak<FacebookDelegate> delegate_;
};

} // namespace vantor
