// Going to the background, and the shorter chain of requests on the way back.
#include "core/app_core_layer.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/sound_engine.h"
#include "foundation/ui/build.h"

namespace vantor {
namespace {

/// The server hands out earnings once, so an entry that could not be shown yet must wait for the next list.
bool isStillOwed(const NewsItem& item) {
    // Server news is left out even when it is owed, so it is dropped with the rest when the news
    // is cleared.
    return item.isOwed() && item.type != NewsType::serverNews;
}

} // namespace

void AppCoreLayer::putHouseToRest() {
    house->activateHUDLevel0();
    house->deactivateHUDLevel1AndHide(true);
    house->deactivateHUDLevel2();
}

void AppCoreLayer::applicationDidEnterBackground() {
    if (starLoaded_)
        putHouseToRest();
    Director::sharedDirector().pause();

    // A minigame's or the offer wall's music is left to them.
    if (currentScene == SceneId::start || currentScene == SceneId::house)
        stopThemeMusic();
    if (currentScene == SceneId::house)
        house->stopEngine();
}

void AppCoreLayer::applicationWillEnterForeground() {
    Director::sharedDirector().resume();
    // On the title screen there is no star to refresh, so the menu music is all that has to come
    // back.
    if (currentScene == SceneId::start)
        return startMenuMusic();

    if (currentScene == SceneId::house)
        startThemeMusic();
    starEnterForegroundSequence();
    SoundEngine::sharedEngine().resumeBackgroundMusic();
}

// Each step of the chain notes in awaited_ which reply it needs and then sends the request, so the
// order is login, player, friends, posters. isWakingUp stays set until foregroundNewsRead, and
// meanwhile a social login is only noted.
void AppCoreLayer::starEnterForegroundSequence() {
    logLine("zzzzzz Waking up star 1: logging in");
    house->stopEngine();
    house->deactivateHUDLevel2();
    house->showLoadingWithString(text("Loading_LoadingPad2"));
    isStartingUp = false;
    isNewStar = false;
    isWakingUp = true;
    std::erase_if(news, [](const NewsItem* item) { return !isStillOwed(*item); });
    awaited_ = Awaited::login;
    server_login();
}

void AppCoreLayer::foregroundLoggedIn() {
    logLine("zzzzzz Waking up star 2: loginLoaded data");
    awaited_ = Awaited::player;
    server_getPlayer();
}

void AppCoreLayer::foregroundPlayerLoadedFromServer() {
    logLine("zzzzzz Waking up star 3: getPlayerLoadedData");
    // In a minigame or on the offer wall the friends and posters are skipped, and the chain goes
    // straight to its closing checks.
    if (currentScene != SceneId::house)
        return foregroundChecksFinished();
    awaited_ = Awaited::friends;
    server_getAllFriends();
}

void AppCoreLayer::foregroundFriendsLoadedFromServer() {
    logLine("zzzzzz Waking up star 5: getAllFriendsLoadedData");
    awaited_ = Awaited::posters;
    server_getAllPosters();
}

void AppCoreLayer::foregroundChecksFinished() {
    if (player->backstageOn && !house->isBackstage() && currentScene == SceneId::house)
        house->switchToBackstageMode();
    // The offer wall lies over the house, so this switch restarts the house without replacing the
    // scene.
    if (currentScene == SceneId::offerWall)
        switchToScene(SceneId::house);
    house->hideLoading();
    house->activateHUDLevel2();

    awaited_ = Awaited::news;
    // When checkNews returns false the chain is carried on from here; otherwise it stays open
    // until newsRead is called later.
    if (!checkNews())
        newsRead();
}

void AppCoreLayer::foregroundNewsRead() {
    isWakingUp = false;
    if (currentScene == SceneId::house)
        house->startEngine();
    // Makes up for a social login that came in during the chain, when receivedResponseSuccess put
    // off its follow-up. The flag is lowered first, so later logins are handled at once.
    if (socialRequestKind == SocialRequestKind::loggedIn)
        socialLoginSucceeded();
}

} // namespace vantor
