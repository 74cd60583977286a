#include "desktop/stand_ins/social_network.h"

#include "foundation/net/json.h"
#include "foundation/ui/build.h"
#include "server/social_network.h"

namespace vantor::desktop {
namespace {

std::string toJson(const server::SocialProfile& profile, const char* idKey) {
    return format(R"({"name":"%s","%s":"%s"})", jsonEscaped(profile.name), idKey, jsonEscaped(profile.id));
}

} // namespace

void SocialNetwork::logIn() {
    shell_.showCovering({text("Host_Social_Title"),
                         text("Host_Social_Message"),
                         {text("Alert_Button_Cancel"), text("Host_Social_LogIn")},
                         [this](int button) {
                             loggedIn_ = button == 1;
                             answer(SocialRequestKind::login);
                         }});
}

void SocialNetwork::logOut() {
    loggedIn_ = false;
    report(SocialRequestKind::logout, "{}");
}

void SocialNetwork::sendProfile() {
    if (loggedIn_) // the game meets a failure by asking again, which would never end
        answer(SocialRequestKind::userInfo, toJson(server::socialIdentity(), "id"));
}

void SocialNetwork::sendFriends() {
    std::string list;
    for (const server::SocialProfile& profile : server::socialFriends())
        list += (list.empty() ? "" : ",") + toJson(profile, "uid");
    answer(SocialRequestKind::friends, '[' + list + ']');
}

void SocialNetwork::publish(SocialRequestKind kind) {
    if (loggedIn_)
        shell_.notifications().show({text("Host_Social_Title"), text("Host_Social_Posted")});
    answer(kind);
}

void SocialNetwork::answer(SocialRequestKind kind, const std::string& data) {
    report(kind, loggedIn_ ? std::optional(data) : std::nullopt);
}

void SocialNetwork::report(SocialRequestKind kind, std::optional<std::string> data) {
    shell_.post([kind = static_cast<int>(kind), data = std::move(data)] {
        PlatformDelegate* receiver = TouchDispatcher::sharedDispatcher().facebookDelegate;
        if (receiver && data)
            receiver->facebookRequestCompleted(*data, kind);
        else if (receiver)
            receiver->facebookRequestFailure(kind);
    });
}

} // namespace vantor::desktop
