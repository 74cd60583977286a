// What the core needs of the screens above it, each by its role.
#pragma once

#include "engine/engine_string.h"
#include "engine/layer.h"
#include "foundation/model/house_item.h"
#include "foundation/model/player.h"
#include "foundation/model/song.h"
#include "foundation/model/storage_item.h"
#include "foundation/model/tile.h"

namespace vantor {

enum class SceneId { start, house, crowdPleaser, ampFixer, paperToss, paparazzi, offerWall };

/// What a completed objective pays when its pop-up is closed.
struct ObjectiveReward {
    EngineString objectiveDesc;
    EngineString objectiveDescFr;
    int fame = 0;
    int cash = 0;
    int coins = 0;
};

class StartScreenDelegate {
public:
    virtual ~StartScreenDelegate() = default;

    virtual void loadingScreenPhaseOne() = 0;
    virtual void loadingScreenPhaseTwo() = 0;
    virtual void setLoadingString(const EngineString& text) = 0;
    virtual void makeChoosePlayerMenu(const ObjectArray<Player>& logins) = 0;
    virtual void makeCreatePlayerMenuWithBack(bool withBack) = 0;
    virtual void showLoadingWithString(const EngineString& text, bool withBar) = 0;
    virtual void setProgressBarProgress(int percent) = 0;
    virtual void hideLoading() = 0;
    /// A login or a creation came to nothing: the player may try again.
    virtual void usePlayerFailed() = 0;
};

class StatusBarDelegate {
public:
    virtual ~StatusBarDelegate() = default;

    virtual void objectiveNewIsVisible(bool waiting) = 0;
    virtual void objectivesVisible(bool show) = 0;
};

class FriendsScreenDelegate {
public:
    virtual ~FriendsScreenDelegate() = default;

    /// The new friend's user id, or "-1" for no such star, or "-2" when they are friends already.
    virtual void gotResultOfAddFriend(const EngineString& result) = 0;
    virtual void gotResultOfSetFriendCode(const EngineString& reply) = 0;
    virtual void recievedFBFriends(const ObjectArray<Player>& stars) = 0;
};

class PosterBrowserDelegate {
public:
    virtual ~PosterBrowserDelegate() = default;

    virtual void updatePosters() = 0;
    virtual bool checkRecievedPlaces() = 0;
    virtual void changePlace() = 0;
};

class PhoneScreenDelegate {
public:
    virtual ~PhoneScreenDelegate() = default;

    virtual void serverSavedPhoneNumber(const EngineString& reply) = 0;
    virtual void serverRemovedPhoneNumber() = 0;
    virtual void serverTestedConfirmationCode(const EngineString& reply) = 0;
    virtual void serverResentConfirmationCode(int result) = 0;
    virtual void serverTurnedOnPhone() = 0;
    virtual void serverTurnedOnEmail() = 0;
    virtual void serverTurnedOffPhone() = 0;
    virtual void serverTurnedOffEmail() = 0;
    virtual void serverChangedTimes() = 0;
};

class HouseDelegate {
public:
    virtual ~HouseDelegate() = default;

    // The scene's life
    virtual void createTileMap() = 0;
    virtual void createHUD() = 0;
    virtual void startScene() = 0;
    virtual void stopScene() = 0;
    virtual void startEngine() = 0;
    virtual void stopEngine() = 0;
    /// The star is about to log out: whatever its screens and pop-ups still owe it is paid.
    virtual void settleUp() = 0;
    /// Forgets the star: leaves any mode, tutorial, panel and pop-up without paying or sending anything,
    /// stops the tick, and empties the grids, the map, the storage and the count of running practices.
    virtual void clearHouse() = 0;

    // The star's own house
    virtual void setHouseSize(int size) = 0;
    virtual void makeHouseNew() = 0;
    virtual void server_getRoomItemsForUserId(const EngineString& userId) = 0;
    virtual void server_getAllInteractions() = 0;
    /// Dresses the avatar and puts it on the star's last tile, or on a free one.
    virtual void moveStarIn(const Player& star) = 0;
    /// Where the star stands in its own house, also while it is away in another mode.
    virtual Tile getAvatarTile() const = 0;
    /// Everything on the lower and upper levels of the own house.
    virtual ObjectArray<HouseItem> placedItems() const = 0;
    virtual ObjectArray<StorageItem>& houseStorageItems() = 0;

    // Modes
    virtual bool isBackstage() const = 0;
    virtual void switchToBackstageMode() = 0;
    virtual void exitMiniGameMode() = 0;
    virtual void stopVisitingBackstage() = 0;
    virtual void startTutorial(int kind) = 0;

    // Panel levels and the waiting overlay
    virtual void activateHUDLevel0() = 0;
    virtual void deactivateHUDLevel1AndHide(bool hide) = 0;
    virtual void activateHUDLevel2() = 0;
    virtual void deactivateHUDLevel2() = 0;
    virtual void showLoadingWithString(const EngineString& text) = 0;
    virtual void hideLoading() = 0;

    // The status bar and the dock
    virtual StatusBarDelegate& statusBar() = 0;
    virtual void updateStatusHUDForPlayer(const Player& star) = 0;
    virtual void showFameFloat(int amount) = 0;
    virtual void showCoinFloat(int amount) = 0;
    virtual void showDollarsFloat(int amount) = 0;
    virtual void testMenuHUDStudioButtonOn() = 0;
    virtual void testMenuHUDVaroVozovOn() = 0;
    virtual void testMenuHUDFriendsBadge() = 0;

    // What the core opens
    virtual void showNewsHUD() = 0;
    virtual void showFameLevelHUDWithLevelNum(int level, const EngineString& name, int cash) = 0;
    virtual void showObjectiveCompletedHUDWithRewards(const std::vector<ObjectiveReward>& rewards) = 0;
    virtual void showJamHUDWithCoins(int coins, int friends) = 0;

    // Answers to the house's questions
    virtual void leaveWardrobeWithDelay() = 0;
    virtual void purchaseItemsWithDelay() = 0;
    virtual void doExpansionWithDelay() = 0;
    virtual void doSellItemWithDelay() = 0;
    virtual void dontSellItem() = 0;
    virtual void doBoostItemWithDelay() = 0;
    virtual void HouseSceneStudioRequestWithDelay() = 0;
    virtual void stopVisitingStudioWithDelay() = 0;
    virtual void leaveShopForPurchases() = 0;

    // News for whichever panel is open; none of it needs one to be
    virtual void newBasketTotalsCoins(int coins, int cash) = 0;
    virtual void loadedStarFriends() = 0;
    /// The server has stored a jam with everyone; the core shows the reward pop-up next.
    virtual void jamAllCompleted() = 0;
    virtual void loadedSongs(const ObjectArray<Song>& songs) = 0;
    virtual void addedSong() = 0;
    virtual void loadedPosters() = 0;
    virtual void loadedVaroVozovSettings() = 0;
    virtual void loadedSocialProfile() = 0;
    virtual void loadedPackages() = 0;
    virtual void purchaseFinished() = 0;
    /// The queue was dropped, so no reply that anything waits for will come.
    virtual void requestsDropped() = 0;

    // Each is null while its screen is closed
    virtual FriendsScreenDelegate* friendsScreen() = 0;
    virtual PosterBrowserDelegate* posterBrowser() = 0;
    virtual PhoneScreenDelegate* phoneScreen() = 0;
    virtual bool showsCashPackages() const = 0;
};

/// Makes the scenes that the core switches between.
class SceneSource {
public:
    template <class Delegate>
    struct Made {
        Ref<Scene> scene;
        Delegate* delegate = nullptr;
    };

    virtual ~SceneSource() = default;

    virtual Made<StartScreenDelegate> makeMenuScene() = 0;
    virtual Made<HouseDelegate> makeHouseScene() = 0;
    /// A new game, showing its instructions.
    virtual Ref<Scene> makeMinigameScene(SceneId id) = 0;
};

} // namespace vantor
