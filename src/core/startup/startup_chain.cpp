// From the login to the house: each reply's handler takes the next step.
#include "core/app_core_layer.h"
#include "engine/director.h"
#include "engine/log.h"
#include "foundation/ui/build.h"

namespace vantor {
namespace {

constexpr int firstRunTutorial = 1;

} // namespace

// Lets a handler go on for the awaited reply alone, and clears the mark, so a repeat of the same
// reply returns false. A second interactions reply, for example, finds posters awaited and is
// dropped.
bool AppCoreLayer::arrived(Awaited what) {
    if (awaited_ != what)
        return false;
    awaited_ = Awaited::nothing;
    return true;
}

// Callers do this before they send the request or call the next handler, so the mark is in place
// by the time the answer is looked at.
void AppCoreLayer::await(Awaited what, int progress) {
    awaited_ = what;
    startScreen_->setProgressBarProgress(progress);
}

void AppCoreLayer::abandonStartup() {
    awaited_ = Awaited::nothing;
    startScreen_->hideLoading();
    startScreen_->usePlayerFailed();
}

// While starting up, a refusal ends the chain and brings back the start screen. Afterwards it is
// just an alert, and awaited_ keeps its value.
void AppCoreLayer::chainRefused(const char* titleKey, const char* messageKey, AlertId startupId,
                                AlertId foregroundId) {
    if (isStartingUp) {
        notice(titleKey, text(messageKey), startupId);
        abandonStartup();
    } else {
        showAlert(titleKey, text(messageKey), {"Error_Button_TryAgain"}, foregroundId, this);
    }
}

void AppCoreLayer::startupLoggedIn() {
    await(Awaited::player, 20);
    server_getPlayer();
}

void AppCoreLayer::startupPlayerLoadedFromServer() {
    // This has to come before the branch: a new star has no items to fetch and goes straight into
    // the next handler, which returns at once unless roomItems is awaited.
    await(Awaited::roomItems, 30);
    house->setHouseSize(player->houseSize);
    if (isNewStar) {
        house->makeHouseNew();
        startupHouseLoadedFromServer();
    } else {
        house->server_getRoomItemsForUserId(player->userId);
    }
}

void AppCoreLayer::startupHouseLoadedFromServer() {
    if (!arrived(Awaited::roomItems))
        return;
    await(Awaited::friends, 40);
    house->moveStarIn(*player);
    Director::sharedDirector().prepareToDraw(*houseScene); // the furniture, while the rest of the star comes
    server_getAllFriends();
}

void AppCoreLayer::startupFriendsLoadedFromServer() {
    await(Awaited::clothesStorage, 50);
    server_getAllStorageItems(true);
}

void AppCoreLayer::startupClothesStorageLoadedromServer() {
    await(Awaited::houseStorage, 60);
    server_getAllStorageItems(false);
}

void AppCoreLayer::startupHouseStorageLoadedromServer() {
    await(Awaited::interactions, 70);
    house->server_getAllInteractions();
}

void AppCoreLayer::startupInteractionsLoadedFromServer() {
    if (!arrived(Awaited::interactions))
        return;
    await(Awaited::posters, 80);
    server_getAllPosters();
}

void AppCoreLayer::startupPostersLoadedFromServer() {
    await(Awaited::objectives, 90);
    objectives.load(getPlistDictionary("Objectives.plist"));
    server_getObjectives();
}

void AppCoreLayer::startupObjectivesLoadedFromServer() {
    await(Awaited::packages, 98);
    // Set up before the status bar reads the state below, so that it judges the objectives as they
    // stand after the setup.
    if (objectives.state() == ObjectivesState::noProgress)
        objectives.setupObjectives();
    house->statusBar().objectivesVisible(objectives.state() != ObjectivesState::finished);
    server_getIAPPackages();
}

// Sends no request of its own: checkPosters() carries the chain on, and the next mark is set in
// checkJamsThenSongNews().
void AppCoreLayer::startupIAPPackagesLoadedFromServer() {
    checkFamePointsAgainstLevels(false);
    checkPosters();
}

// Starting up wins if both flags are set. With neither set, the chain stops here.
void AppCoreLayer::checkPosters() {
    if (isStartingUp)
        startupPostersChecked();
    else if (isWakingUp)
        foregroundPostersChecked();
}

void AppCoreLayer::startupPostersChecked() {
    checkJamsThenSongNews();
}

void AppCoreLayer::foregroundPostersChecked() {
    checkJamsThenSongNews();
}

void AppCoreLayer::checkJamsThenSongNews() {
    checkJamAlerts();
    if (!isStartingUp && isWakingUp)
        logLine("zzzzzz Waking up star 8: checkJamAlerts");
    // Set directly and not through await(), since this also runs when the game wakes up. The
    // progress bar stays at 98 until startupChecksFinished() fills it.
    awaited_ = Awaited::songNews;
    server_getSongAppearances();
}

void AppCoreLayer::startupSongAppearancesChecked() {
    awaited_ = Awaited::phoneSettings;
    server_spmGetVaroVozovSettings();
}

void AppCoreLayer::startupChecksFinished() {
    startScreen_->setProgressBarProgress(100);
    starLoaded_ = true;
    // Worked out once, for both the starting money and the tutorial further down. The money is set
    // before server_setPlayer() is called.
    const bool startsTutorial = isNewStar && !player->backstageOn;
    if (startsTutorial) {
        player->coins = 0;
        player->dollars = 1;
    }
    server_setPlayer();
    startScreen_->hideLoading();
    stopThemeMusic();

    checkFamePointsAgainstLevels(true);
    house->updateStatusHUDForPlayer(*player);
    if (player->backstageOn)
        house->switchToBackstageMode();
    else
        startThemeMusic();
    switchToScene(SceneId::house);
    house->activateHUDLevel2(); // an objective may have been completed while the house was being loaded

    if (startsTutorial)
        house->startTutorial(firstRunTutorial);
    // Must be set before newsRead() can run, because that returns unless news is awaited. When
    // there is no news to show, it is called right here, and the startup ends within this method.
    awaited_ = Awaited::news;
    if (!checkNews())
        newsRead();

    FlurryService::sharedInstance().addParam("userId", player->userId);
    FlurryService::sharedInstance().logEvent("LOGIN_DONE");
}

bool AppCoreLayer::checkNews() {
    if (currentScene != SceneId::house || news.empty() || isNewStar)
        return false;
    house->showNewsHUD();
    return true;
}

// The check on arrived() lets a second call pass without effect, so the royalties are checked once
// for each time news is awaited. They are checked while isStartingUp still has its old value.
void AppCoreLayer::newsRead() {
    if (!arrived(Awaited::news))
        return;
    checkConsecutiveRoyalties();
    if (isStartingUp)
        startupNewsRead();
    else
        foregroundNewsRead();
}

// The end of the startup: from here on chainRefused() shows its foreground alert, and checkNews()
// no longer holds back the news as it does for a new star.
void AppCoreLayer::startupNewsRead() {
    isStartingUp = false;
    isNewStar = false;
}

} // namespace vantor
