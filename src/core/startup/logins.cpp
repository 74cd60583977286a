#include "core/app_core_layer.h"
#include "foundation/ui/build.h"

namespace vantor {

void AppCoreLayer::startupContinuePressed() {
    if (logins.empty())
        startScreen_->makeCreatePlayerMenuWithBack(false);
    else
        startScreen_->makeChoosePlayerMenu(logins);
}

void AppCoreLayer::choseCreateBack() {
    startScreen_->makeChoosePlayerMenu(logins);
}

void AppCoreLayer::choseCreateNew() {
    startScreen_->makeCreatePlayerMenuWithBack(true);
}

void AppCoreLayer::removeLoginAtIndex(int index) {
    if (index < 0 || index >= getLoginCount())
        return;
    logins[index]->deleteFromDatabase();
    logins.erase(logins.begin() + index);
}

void AppCoreLayer::chosePlayerAtIndex(int index) {
    if (index < 0 || index >= getLoginCount())
        return;
    // A fresh record, so that nothing is left of the last time this star was played.
    isNewStar = false;
    player = make<Player>();
    player->userId = logins[index]->userId;
    player->password = logins[index]->password;
    player->name = logins[index]->name;
    loadChosenPlayer();
}

void AppCoreLayer::createUserWithNameAndGender(const EngineString& name, bool isMale) {
    isNewStar = true;
    FlurryService::sharedInstance().logEvent("CREATED_PLAYER");
    player = make<Player>();
    player->name = name;
    player->isMale = isMale;
    player->password = Player::generatePassword();
    startScreen_->showLoadingWithString(text("Loading_CreatingUser"), true);
    awaited_ = Awaited::newStar;
    server_createUser();
}

void AppCoreLayer::loadChosenPlayer() {
    forgetStarsBelongings();
    startScreen_->showLoadingWithString(text("Loading_LoadingPad"), true);
    awaited_ = Awaited::login;
    server_login();
    FlurryService::sharedInstance().addParam("userId", player->userId);
    FlurryService::sharedInstance().logEvent("LOGIN_TRY");
}

void AppCoreLayer::setupNewPlayer() {
    player->setupAsNew();
    const Player& star = *player;
    clothesStorage = {
        StorageItem::withPlistIndex(star.shirt, ClothingLayer::tops, star.shirtColour),
        StorageItem::withPlistIndex(star.shoes, ClothingLayer::shoes, star.shoesColour),
        StorageItem::withPlistIndex(star.trousers, ClothingLayer::bottoms, star.trousersColour),
        StorageItem::withPlistIndex(star.hair, ClothingLayer::hair, star.hairColour),
        StorageItem::withPlistIndex(star.eyes, ClothingLayer::eyes, star.eyesColour),
        StorageItem::withPlistIndex(star.mouth, ClothingLayer::lips, star.mouthColour),
    };
    server_addClothesStorageItems();
}

void AppCoreLayer::saveThePlayerToLogins() {
    player->insertIntoDatabase(*database_);
    logins.push_back(player);
    // A new row has both switches on, whatever the player chose during the tutorial.
    database_->setMusicStatus(options.musicOn);
    database_->setSFXStatus(options.sfxOn);
}

void AppCoreLayer::logoutHouse() {
    house->showLoadingWithString(text("Logging_Out_Message"));
    carryOnLogout();
}

void AppCoreLayer::carryOnLogout() {
    if (!starLoaded_)
        return;
    house->settleUp();
    logoutPlayer();
    switchToScene(SceneId::start);
    house->hideLoading();
    startMenuMusic();
}

void AppCoreLayer::logoutPlayer() {
    starLoaded_ = false;
    awaited_ = Awaited::nothing;
    isStartingUp = true;
    isWakingUp = false;
    connectorStack_->ignoreReplies(); // what is queued must still be stored, but its star has gone
    forgetStarsBelongings();
}

void AppCoreLayer::forgetStarsBelongings() {
    house->clearHouse();
    house->statusBar().objectiveNewIsVisible(false);
    objectives.clear();
    friends.clear();
    socialFriends.clear();
    clothesBasket.clear();
    clothesStorage.clear();
    posters.clear();
    news.clear();
    placesReply = {};
    placeIds.clear();
    studioCheckPending_ = false;
    friendsAttempts_ = 0;
    jamAllReward_ = {};
}

} // namespace vantor
