/*
 * Passes requests to the social services and handles their answers, which come back later through
 * receivedResponseSuccess or receivedResponseFailure with a kind that picks the next step. The
 * outcome of a login is noted even with no star loaded, but other answers are dropped until
 * starLoaded_ is set. A profile is written into the player and stored on the game's server, while
 * a list of friends is sent there by uid. A reply that can't be used is turned over to the failure
 * path, so both kinds of trouble end alike.
 */
#include "core/app_core_layer.h"
#include "engine/log.h"
#include "foundation/storage/file_operation.h"
#include "foundation/ui/build.h"

namespace vantor {
namespace {

/// The social network may stay out of reach; asking it again without end would never let the game rest.
constexpr int maxProfileAttempts = 3;

} // namespace

void AppCoreLayer::getFacebookName() {
    // The count starts at 1 because the call below is itself the first attempt.
    profileAttempts_ = 1;
    FacebookService::sharedInstance().getUserInfo();
}

void AppCoreLayer::facebookFindFriends() {
    FacebookService::sharedInstance().getFriends();
}

void AppCoreLayer::facebookUploadImage() {
    FacebookService::sharedInstance().postImage(FileOperation::getFilePath(ScreenshotService::photo));
}

void AppCoreLayer::logout() {
    FacebookService::sharedInstance().logout();
}

void AppCoreLayer::sendTapJoyAction(const EngineString& actionId) {
    logLine("#TJACTION: stage2");
    TapJoyService::sharedInstance().actionIsComplete(actionId);
}

void AppCoreLayer::socialLoginSucceeded() {
    FlurryService::sharedInstance().logEvent("FB_LOGIN_SUCCESS");
    checkProfileAgainstObjectives(ProfileEvent::retest);
    getFacebookName();
}

void AppCoreLayer::receivedResponseSuccess(const EngineString& reply, SocialRequestKind kind) {
    // A restored session counts as logged in but does nothing more here, as the switch has no case
    // for it.
    if (kind == SocialRequestKind::login || kind == SocialRequestKind::sessionRestored)
        socialRequestKind = SocialRequestKind::loggedIn;
    if (!starLoaded_)
        return;

    switch (kind) {
    case SocialRequestKind::userInfo: {
        const Json profile = Json::parse(reply);
        // A profile without a name or id counts as a failed attempt and is asked for again while
        // attempts remain.
        if (!profile.hasAll({"name", "id"}))
            return receivedResponseFailure(kind);
        player->fbName = profile["name"].text();
        player->fbId = profile["id"].text();
        server_setPlayer();
        return house->loadedSocialProfile();
    }
    case SocialRequestKind::friends: return receivedSocialFriends(reply);
    case SocialRequestKind::login:
        if (!isWakingUp && !isStartingUp) // otherwise the foreground chain does it at its end
            socialLoginSucceeded();
        return;
    case SocialRequestKind::logout: return house->loadedSocialProfile();
    case SocialRequestKind::postImage:
        return house->hideLoading(); // else the player would sit behind the waiting box until closing
    default: return;
    }
}

void AppCoreLayer::receivedSocialFriends(const EngineString& reply) {
    const Json contacts = Json::parse(reply);
    // With an error, or with the friends screen closed meanwhile, the waiting box goes away
    // without a notice.
    if (contacts.has("error") || !house->friendsScreen())
        return house->hideLoading();
    if (!contacts.isArray())
        return receivedResponseFailure(SocialRequestKind::friends);

    socialFriends.clear();
    for (const Json& entry : contacts) {
        // An entry that lacks a name or uid is passed over, and the rest of the list is still
        // used.
        if (!entry.hasAll({"name", "uid"}))
            continue;
        const auto& contact = socialFriends.emplace_back(make<FBFriend>());
        contact->name = entry["name"].text();
        contact->uid = entry["uid"].text();
    }
    server_getFBFriendsWithArray(socialFriends);
}

void AppCoreLayer::receivedResponseFailure(SocialRequestKind kind) {
    if (kind == SocialRequestKind::login)
        socialRequestKind = SocialRequestKind::loginFailed;
    if (!starLoaded_)
        return;

    switch (kind) {
    case SocialRequestKind::friends:
        house->hideLoading();
        return notice("FriendsNoGCFriends_Error_Title", text("FriendsNoGCFriends_Error_Message"));
    case SocialRequestKind::userInfo:
        // The old count is compared, then raised. The first failure sees 1 and the second 2, so
        // both ask again; the third sees 3 and stops, which makes three requests in all.
        if (profileAttempts_++ < maxProfileAttempts)
            FacebookService::sharedInstance().getUserInfo();
        return;
    case SocialRequestKind::postImage: return house->hideLoading();
    default: return;
    }
}

} // namespace vantor
