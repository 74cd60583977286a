/*
 * Keeps the list of stars on this device and takes the player in and out of the game with one of
 * them. Choosing or creating a star sets player, notes the awaited reply and sends the request;
 * the rest follows when the server answers. The list in memory may run ahead of the database, and
 * keepLogins brings the two together, trying again whatever failed earlier. Logging out settles
 * the house first, then marks the star as gone and empties everything that belonged to it.
 */
#include "core/app_core_layer.h"
#include "engine/log.h"
#include "foundation/storage/file_operation.h"
#include "foundation/ui/build.h"

namespace vantor {

void AppCoreLayer::startupContinuePressed() {
    // Without logins there is no list to go back to, so the creation menu comes without its back
    // button.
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
    // An index below 0 or at the count or above is ignored; with three logins, 0 to 2 are
    // accepted.
    if (index < 0 || index >= getLoginCount())
        return;
    // The star leaves the list even if its row can't be deleted. The key is then remembered, so
    // that keepLogins can try the removal again.
    if (!logins[index]->deleteFromDatabase())
        removalsLeft_.push_back(logins[index]->primaryKey);
    logins.erase(logins.begin() + index);
    keepLogins(true);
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
    // The player is never shown this password here, and a later login takes it from the list, so a
    // star that isn't saved can't be entered again that way.
    player->password = Player::generatePassword();
    startScreen_->showLoadingWithString(text("Loading_CreatingUser"), true);
    awaited_ = Awaited::newStar;
    server_createUser();
}

void AppCoreLayer::loadChosenPlayer() {
    // Everything from the last star is cleared before the login is sent, so the replies fill empty
    // lists.
    forgetStarsBelongings();
    startScreen_->showLoadingWithString(text("Loading_LoadingPad"), true);
    awaited_ = Awaited::login;
    server_login();
    FlurryService::sharedInstance().addParam("userId", player->userId);
    FlurryService::sharedInstance().logEvent("LOGIN_TRY");
}

void AppCoreLayer::setupNewPlayer() {
    // Has to come first, because the six wardrobe entries below are copied from the look it gives
    // the star.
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
    logins.push_back(player);
    keepLogins(true);
}

void AppCoreLayer::applicationWillTerminate() {
    // The game is closing, so a failure goes to the log instead of a notice.
    keepLogins(false);
}

bool AppCoreLayer::keepLogins(bool tellPlayer) {
    bool kept = true;
    for (Player* star : logins) {
        // A key of 0 means that the star has no row yet. If the insert fails the key stays 0, and
        // the next call tries again.
        if (star->primaryKey != 0)
            continue;
        star->insertIntoDatabase(*database_);
        kept = kept && star->primaryKey != 0;
        // A new row has both switches on, whatever the player chose during the tutorial.
        switchesLeft_ = switchesLeft_ || star->primaryKey != 0;
    }
    // Keys whose removal succeeds leave the list; the others wait for the next call.
    std::erase_if(removalsLeft_, [this](int key) { return database_->remove(key); });
    if (switchesLeft_)
        switchesLeft_ =
            !database_->setMusicStatus(options.musicOn) || !database_->setSFXStatus(options.sfxOn);
    // The copy is made only when all the steps before it have succeeded, so a half-updated table
    // doesn't become the copy.
    kept = kept && removalsLeft_.empty() && !switchesLeft_ && database_->keepCopy();
    if (!kept && tellPlayer)
        tellLoginsNotSaved();
    else if (!kept)
        writeLog(
            format("The list of stars could not be saved in %s", FileOperation::dataDirectory().string()));
    return kept;
}

void AppCoreLayer::tellLoginsNotSaved() {
    notice("Saves_NotSaved_Title", text("Saves_NotSaved_Message") + "\n" +
                                       FileOperation::dataDirectory().string() + "\n" +
                                       text("Saves_NotSaved_Message2"));
}

void AppCoreLayer::tellOfRescue(const LoginsTable::Rescue& rescue) {
    using Outcome = LoginsTable::Rescue::Outcome;
    // A fault in the key gets its own wording, both when the list was restored and when it was
    // lost.
    const bool keyAtFault = rescue.fault == LoginsTable::Rescue::Fault::key;
    switch (rescue.outcome) {
    case Outcome::sound: return;
    case Outcome::restored:
        if (keyAtFault)
            return notice("Saves_KeyRestored_Title", text("Saves_KeyRestored_Message"));
        return notice("Saves_Restored_Title", text("Saves_Restored_Message"));
    case Outcome::lost:
        return notice(keyAtFault ? "Saves_KeyLost_Title" : "Saves_Lost_Title",
                      text(keyAtFault ? "Saves_KeyLost_Message" : "Saves_Lost_Message") + "\n" +
                          rescue.putAside + "\n" + text("Saves_Lost_Message2") + "\n" +
                          FileOperation::dataDirectory().string());
    case Outcome::unwritable: return tellLoginsNotSaved();
    }
}

void AppCoreLayer::logoutHouse() {
    house->showLoadingWithString(text("Logging_Out_Message"));
    carryOnLogout();
}

void AppCoreLayer::carryOnLogout() {
    if (!starLoaded_)
        return;
    // Must run before logoutPlayer, which empties the house and the lists. The test above makes a
    // second logout do nothing.
    house->settleUp();
    logoutPlayer();
    switchToScene(SceneId::start);
    house->hideLoading();
    startMenuMusic();
}

void AppCoreLayer::logoutPlayer() {
    // With this flag down, social replies that arrive late are dropped instead of being written to
    // a star that has left.
    starLoaded_ = false;
    awaited_ = Awaited::nothing;
    isStartingUp = true;
    isWakingUp = false;
    connectorStack_->ignoreReplies(); // what is queued must still be stored, but its star has gone
    forgetStarsBelongings();
}

// Runs both on logout and before a chosen star is loaded, so a new field that belongs to one star
// should be reset here too.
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
    // A songs request still queued at logout has its reply ignored, so the flag would stay up and
    // block the studio check for the next star.
    studioCheckPending_ = false;
    friendsAttempts_ = 0;
    jamAllReward_ = {};
}

} // namespace vantor
