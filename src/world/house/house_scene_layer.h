// The controller of the house: it owns the map and every panel, and conducts what the player does there.
#pragma once

#include "core/delegates.h"
#include "engine/sprite.h"
#include "foundation/ui/back_key_guard.h"
#include "world/house/house_grid.h"
#include "world/house/house_storage.h"
#include "world/house/panel_slots.h"

#include <deque>

namespace vantor {

/// What the map shows. Away from home it shows a second set of grids.
enum class HouseMode { home, visit, studio, backstage };

class HouseSceneLayer : public Layer, public HouseDelegate {
public:
    bool init() override;

    // The scene's life (house_scene_layer.cpp)

    void createTileMap() override;
    void createHUD() override;
    void startScene() override;
    void stopScene() override;
    void settleUp() override;
    void clearHouse() override;
    void keyBackClicked() override;
    void keyEnterClicked() override;
    void backButtonPressed();
    void showLoadingWithString(const EngineString& text) override;
    void showLoadingWithString(const EngineString& text, const EngineString& picture);
    void hideLoading() override;
    void showTooltipWithString(const EngineString& text, float seconds);
    void requestsDropped() override;

    // The grids on show (grids.cpp)

    int houseSize() const;
    void setHouseSize(int size) override;
    bool isTileCoordInsideHouse(Tile tile) const;
    bool isTileCoordHouseWall(Tile tile) const;
    /// A blank item where nothing stands; null off the grid.
    HouseItem* getFloorItemAtTileCoord(Tile tile) const;
    HouseItem* getLowerItemAtTileCoord(Tile tile) const;
    HouseItem* getUpperItemAtTileCoord(Tile tile) const;
    bool isLowerItemBlankAtTileCoord(Tile tile) const;
    bool isUpperItemBlankAtTileCoord(Tile tile) const;
    bool isUpperItemWindowAtTileCoord(Tile tile) const;
    std::optional<Tile> findBlankCoordForAvatarExcept(Tile except) const;
    void positionAvatarAtBlankTile(bool preferCurrent);
    MoveResult tryMoveItem(HouseItem* item, Tile from, Tile to);
    void rotateLowerItem(bool clockwise, Tile tile);
    void rotateUpperItem(bool clockwise, Tile tile);
    void makeHouseNew() override;
    void moveStarIn(const Player& star) override;
    Tile getAvatarTile() const override;

    // The own house, whatever is on show

    ObjectArray<HouseItem> placedItems() const override;
    int howManyInstrumentsInHouse() const;
    int findItemInHouseAtLayer(int layerId, int plistIndex) const;
    /// The instrument's practice seconds, or -1 when the house has none.
    int findInstrumentInHouse(int plistIndex) const;

    // Buying, selling, storage, expansion and rubbish (trade.cpp)

    void buyNewItem(HouseItem* item, std::optional<Tile> tile = {});
    /// True when another copy is offered at once.
    bool purchaseBuyingItemAtTileCoord(Tile tile, int level, int direction);
    void dontBuyItem(HouseItem* copy, Tile tile);
    void fsellItem(HouseItem* item, Tile tile);
    void doSellItemWithDelay() override;
    void dontSellItem() override;
    ObjectArray<StorageItem>& houseStorageItems() override;
    int itemInHouseStorageIndex(int plistIndex, int layerId, int colourIndex) const;
    void expandHouseWithItem(HouseItem* expansion);
    void doExpansionWithDelay() override;
    void leaveShopForPurchases() override;
    void dropRubbishForce(bool force);
    void pickUpRubbishAtCoord(Tile tile);

    // The server's copy of the house (room_sync.cpp)

    void server_getRoomItemsForUserId(const EngineString& userId) override;
    void server_moveRoomItem(const HouseItem& item);

    // Practice and the house tick (practice.cpp)

    void choosingInteractionWithItem(HouseItem* item);
    void chosenInteraction(Interaction* interaction);
    void server_setInteractionForItem(const HouseItem& item, bool ended);
    void server_getAllInteractions() override;
    void interactionCompleted();
    /// Practices started or restored and not yet collected, cancelled or sold.
    int runningInteractions() const { return runningInteractions_; }
    void boostInteractionForItem(HouseItem* item);
    void doBoostItemWithDelay() override;
    void startEngine() override;
    void stopEngine() override;

    // The first-run tutorial (tutorial.cpp)

    void startTutorial(int kind) override;
    void setForStage(int stage);
    void endTutorial(int result);
    /// -1 while no tutorial runs.
    int tutorialStage() const;
    bool isInTutorial() const;
    /// Moves the tutorial on if it waits at this stage.
    void completeTutorialStage(int stage);

    // Visits, the studio and backstage (modes.cpp, studio.cpp)

    HouseMode mode() const { return mode_; }
    bool isVisiting() const { return mode_ == HouseMode::visit; }
    bool isInStudio() const { return mode_ == HouseMode::studio; }
    bool isBackstage() const override { return mode_ == HouseMode::backstage; }

    void visitFriend(Player* star);
    void stopVisitingFriend();
    void jamWithVisitingFriend();
    void jamWithVisitingFriendGameFinished();
    ObjectArray<HouseItem> getVisitingInstrumentsArray() const;
    ObjectArray<HouseItem> getTwoRandomFriendInstruments() const;

    void switchToStudioMode();
    bool canAddFriendToStudio() const;
    void setStudioFriends();
    void setStudioInstruments();
    void recordSong();
    void HouseSceneStudioRequestWithDelay() override;
    void stopVisitingStudio();
    void stopVisitingStudioWithDelay() override;

    void switchToBackstageMode() override;
    void exitMiniGameMode() override;
    void startStageWalk();
    void stopVisitingBackstage() override;

    // Panel levels: 0 is the map, bar and dock, 1 the screens, 2 the pop-ups. A level answers only while
    // nothing above covers it, so activating one too early does no harm (panel_levels.cpp)

    void activateHUDLevel0() override;
    void deactivateHUDLevel0();
    void activateHUDLevel1();
    void deactivateHUDLevel1AndHide(bool hide) override;
    void activateHUDLevel2() override;
    void deactivateHUDLevel2() override;

    // The panels that are made once (panels_fixed.cpp)

    StatusBarDelegate& statusBar() override;
    void updateStatusHUDForPlayer(const Player& star) override;
    void showFameFloat(int amount) override;
    void showCoinFloat(int amount) override;
    void showDollarsFloat(int amount) override;
    void testMenuHUDStudioButtonOn() override;
    void testMenuHUDVaroVozovOn() override;
    void testMenuHUDFriendsBadge() override;
    void prepareForScreenshot();
    void finishedScreenshot();
    void bubblesOn();
    void bubblesOff();
    void showMenuHUD();
    void hideMenuHUD();
    void showMenuHUDQuick();
    void hideMenuHUDQuick();
    void showStudioMenuQuick();
    void hideStudioMenuQuick();
    void showShopHUD();
    void hideShopHUD();
    void tempShowShopHUD();
    void tempHideShopHUD();
    void showWardrobeHUD();
    void hideWardrobeHUD();
    void newBasketTotalsCoins(int coins, int cash) override;
    void leaveWardrobeWithDelay() override;
    void purchaseItemsWithDelay() override;

    // Home screens (panels_home.cpp)

    void showInteractionHUDForItem();
    void hideInteractionHUD();
    void showInAppHUD();
    void showInAppHUDAtPage(int page);
    void hideInAppHUD();
    bool showsCashPackages() const override;
    void purchaseFinished() override;
    void showSettingsHUD();
    void hideSettingsHUD();
    void loadedSocialProfile() override;
    void loadedPackages() override;
    /// Page -1 is the one for whatever is open.
    void showHelpHUDAtPage(int page, bool hideOthers = true);
    void hideHelpHUD();
    void showCreditsHUD();
    void hideCreditsHUD();
    void showObjectiveHUD();
    void hideObjectiveHUD();
    void showCharacterHUD();
    void showCharacterHUDForPlayer(Player* star);
    void hideCharacterHUD();
    void showScreenshotHUDWithImage(Sprite* picture);
    void hideScreenshotHUD();

    // News and the phone (panels_phone.cpp)

    void showNewsHUD() override;
    void hideNewsHUD();
    void showVaroVozovSettingsHUD();
    void hideVaroVozovSettingsHUD();
    void loadedVaroVozovSettings() override;
    PhoneScreenDelegate* phoneScreen() override;

    // Friends (panels_friends.cpp)

    void showFriendsHUD(bool keepList);
    void hideFriendsHUD();
    void loadedStarFriends() override;
    void jamAllCompleted() override;
    FriendsScreenDelegate* friendsScreen() override;
    void showJamGame();
    void hideJamGame();

    // The studio's screens (panels_studio.cpp)

    void showSongChoiceHUD();
    void hideSongChoiceHUD();
    void showInstrumentPickHUD();
    void hideInstrumentPickHUD();
    void showSongResultHUD();
    void hideSongResultHUD();
    void addedSong() override;
    void showSongHistoryHUD();
    void hideSongHistoryHUD();
    void loadedSongs(const ObjectArray<Song>& songs) override;

    // Posters (panels_posters.cpp)

    void showPosterHUD();
    void hidePosterHUD();
    void showPosterCreateHUD(const PosterPlace& place);
    void hidePosterCreateHUD();
    void showPosterViewHUD();
    void hidePosterViewHUD();
    void loadedPosters() override;
    PosterBrowserDelegate* posterBrowser() override;

    // Pop-ups. One sent to the background is pending, and comes back (pop_ups.cpp)

    void showFameLevelHUDWithLevelNum(int level, const EngineString& name, int cash) override;
    void hideFameLevelHUD(bool toBackground);
    void showObjectiveCompletedHUDWithRewards(const std::vector<ObjectiveReward>& rewards) override;
    void hideObjectiveCompletedHUD(bool toBackground);
    void showPosterIncomeHUDWithFame(int fame);
    void hidePosterIncomeHUD(bool toBackground);
    void showPosterCreateIncomeHUDWithFameAndCoins(int fame, int coins, int posters);
    void hidePosterCreateIncomeHUD(bool toBackground);
    void showJamHUDWithCoins(int coins, int friends) override;
    void showJamHUDWithPlayer(Player* star);
    void hideJamHUDToBackground(bool toBackground);

    bool isOpen(ScreenId id) const;
    bool inHUDShop() const { return isOpen(ScreenId::shop); }
    bool inHUDWardrobe() const { return isOpen(ScreenId::wardrobe); }
    bool inHUDInAppPurchases() const { return inAppHUD; }
    /// Not while it is pending: the house answers then.
    bool inHUDObjectiveCompleted() const { return shownPopUp_ == PopUpId::objectiveCompleted; }
    bool inJamGame() const { return jamGameLayer; }

    Ref<TileMapLayer> tileMapLayer;
    Ref<Player> visitedPlayer;
    Ref<Song> studioSong;
    /// Where the list of friends stood when the visit began.
    int friendsListScroll = 0;

    // Made once
    Ref<MenuHUDLayer> menuHUD;
    Ref<StatusHUDLayer> statusHUD;
    Ref<DecorHUDLayer> decorHUD;
    Ref<WardrobeHUDLayer> wardrobeHUD;

    // There while their mode lasts
    Ref<TutorialHUDLayer> tutorialHUD;
    Ref<VisitMenuHUDLayer> visitMenuHUD;
    Ref<StudioMenuHUDLayer> studioMenuHUD;
    Ref<BackstageMenuHUDLayer> backstageMenuHUD;

    // Screens: there while they are open
    Ref<FriendsHUDLayer> friendsHUD;
    Ref<InAppHUDLayer> inAppHUD;
    Ref<SettingsHUDLayer> settingsHUD;
    Ref<HelpHUDLayer> helpHUD;
    Ref<CreditsHUDLayer> creditsHUD;
    Ref<InteractionHUDLayer> interactionHUD;
    Ref<PosterHUDLayer> posterHUD;
    Ref<PosterCreateHUDLayer> posterCreateHUD;
    Ref<PosterViewHUDLayer> posterViewHUD;
    Ref<ObjectivesHUDLayer> objectivesHUD;
    Ref<CharacterHUDLayer> characterHUD;
    Ref<SongHistoryHUDLayer> songHistoryHUD;
    Ref<SongResultHUDLayer> songResultHUD;
    Ref<SongChoiceHUDLayer> songChoiceHUD;
    Ref<InstrumentPickHUDLayer> instrumentPickHUD;
    Ref<NewsHUDLayer> newsHUD;
    Ref<ScreenshotHUDLayer> screenshotHUD;
    Ref<VaroVozovSettingsHUDLayer> varoVozovSettingsHUD;
    Ref<JamGameLayer> jamGameLayer;

    // Pop-ups: the oldest of each kind, while it is shown or pending
    Ref<FameLevelPopUpLayer> fameLevelPopUp;
    Ref<ObjectiveCompletedHUDLayer> objectiveCompletedHUD;
    Ref<PosterIncomeHUDLayer> posterIncomeHUD;
    Ref<PosterCreateIncomeHUDLayer> posterCreateIncomeHUD;
    Ref<JamHUDLayer> jamHUD;

private:
    /// Lets an alert leave the screen before its answer takes effect.
    static constexpr float answerDelay = 0.1f;
    /// The studio and backstage are painted rooms of this size.
    static constexpr int paintedRoomSize = 6;

    /// A copy of a shop item that stands in the grid until the player takes it or leaves it.
    struct Placement {
        Ref<HouseItem> offer;
        Ref<HouseItem> copy;
        /// The floor or wall that the copy stands in for.
        Ref<HouseItem> replacedItem;
    };

    struct PracticeStart {
        Ref<HouseItem> item;
        Ref<Interaction> interaction;
    };

    /// Makes a screen and puts it in front. It is active unless a pop-up covers it.
    template <class T>
    T* openScreen(ScreenId id, Ref<T>& member, Beneath beneath = Beneath::closes) {
        makeRoomForScreen(id, beneath);
        return static_cast<T*>(pushScreen(id, PanelSlot::filling(member)));
    }
    /// Does nothing unless it is open. Whatever lay beneath answers again.
    void closeScreen(ScreenId id);
    /// Makes a pop-up. It waits for any earlier one of its kind, and goes before the other kinds.
    template <class T>
    T* openPopUp(PopUpId id, Ref<T>& member) {
        return static_cast<T*>(queuePopUp(id, PanelSlot::filling(member)));
    }
    /// Shows a pending pop-up at once.
    void raisePopUp(PopUpId id);
    void closePopUp(PopUpId id, bool toBackground);
    /// Makes the dock that stands in for the menu dock until the mode ends.
    template <class T>
    T* openModeDock(Ref<T>& member) {
        return static_cast<T*>(installModeDock(PanelSlot::filling(member)));
    }

    // house_scene_layer.cpp
    void abandonItemWork();
    bool isItemWorkUnderWay() const;

    // grids.cpp
    HouseGrid& grid() { return awayGrid_ ? *awayGrid_ : ownGrid_; }
    const HouseGrid& grid() const { return awayGrid_ ? *awayGrid_ : ownGrid_; }
    void bringAvatarBack();

    // trade.cpp
    bool isInStorage(const HouseItem& item) const;
    void beginPlacement(HouseItem* offer, HouseGrid::Spot spot);
    void payForPlacement(const Placement& placement);
    bool offerAnother(HouseItem* offer, Tile near);
    void showSellAlert();
    void doSellItem();
    void removeFromHouse(const HouseItem& item);
    void takeOutOfGrid(const HouseItem& item);
    void doExpansion();
    void startRubbishGenerator();
    void rubbishEngine();

    // room_sync.cpp
    bool getRoomItemsLoadedData(const EngineString& reply);
    void server_deleteRoomItem(const HouseItem& item);
    void server_setRoomItems(const ObjectArray<HouseItem>& items);
    void server_setAllRoomItems() { server_setRoomItems(ownGrid_.items()); }

    // practice.cpp
    bool setInteractionLoadedData(const EngineString& reply);
    bool getAllInteractionsLoadedData(const EngineString& reply);
    void leaveChooser();
    void notifyOfPractices() const;
    void doBoostItem();
    void engineUpdate();

    // tutorial.cpp
    void bringIntoReach(const std::function<bool(const HouseItem&)>& isTarget, bool toBubble);

    // modes.cpp, studio.cpp
    void enterMode(HouseMode mode, HouseGrid grid, Beneath screens = Beneath::closes);
    void leaveMode();
    /// A visit whose house has not come yet ends, when the screen that waits for it goes or the request is
    /// lost.
    void giveUpArrivingVisit();
    Panel* installModeDock(PanelSlot dock);
    bool visitedRoomLoadedData(const EngineString& reply);
    void readyToVisitFriend(Player* star, HouseGrid rooms);
    void randomMoveFriend();
    void recordJam();
    void tryAndRecordSong();
    void doRecordSong();
    void HouseSceneStudioRequestCallback();
    void changeSceneFromDelegate();

    // The docks of the modes (panels_friends.cpp, panels_studio.cpp, panels_backstage.cpp)
    void openVisitDock();
    void updateVisitDock();
    void openStudioDock();
    void openBackstageDock();
    void showBackstageReward(bool withBonusReel);

    // panel_levels.cpp
    struct ScreenRow;
    static const ScreenRow& rowOf(ScreenId id);
    void makeRoomForScreen(ScreenId id, Beneath beneath);
    Panel* pushScreen(ScreenId id, PanelSlot slot);
    void dropScreen(ScreenId id);
    bool closeScreens(Sweep sweep);
    bool isHouseCovered() const;
    void shieldHouse(bool shielded);
    Panel* queuePopUp(PopUpId id, PanelSlot slot);
    Ref<Panel> takePopUp(PopUpId id);
    void presentPopUp(std::optional<PopUpId> id);
    void presentNextPopUp();
    void putPopUpsAside();
    void recallPopUps();

    // panels_fixed.cpp
    static void movePanel(Node& panel, float y, Motion motion);
    void visitUpdateStatusHUDForPlayer(const Player& star);
    void parkFixedPanels();
    bool hasRoomForDock() const;
    void updateDocks();
    void moveDock(float y, Motion motion);
    void openShop();
    void refreshShop();
    void triggerLeaveWardrobe();
    void triggerPurchaseItem();

    HouseMode mode_ = HouseMode::home;
    HouseGrid ownGrid_;
    std::optional<HouseGrid> awayGrid_;
    HouseStorage storage_;

    // What waits for the player's answer
    std::optional<Placement> placement_;
    Ref<HouseItem> sellingItem_;
    Ref<HouseItem> expansionItem_;
    Ref<HouseItem> boostingItem_;
    Ref<HouseItem> interactionItem_;

    // What waits for the server's, in the order asked. A visit that was called off is null.
    std::deque<PracticeStart> practiceStarts_;
    std::deque<Ref<Player>> visitsAsked_;
    bool isVisitArriving_ = false;

    /// Back to front.
    std::vector<OpenScreen> screens_;
    PopUpQueue popUps_;
    std::optional<PopUpId> shownPopUp_;
    PanelSlot modeDock_;
    Ref<LoadingLayer> loadingLayer_;
    Ref<Node> tooltip_;
    /// Nothing answers: no star is at home, or the game is in the background or waking up.
    bool resting_ = true;
    bool sweeping_ = false;
    bool dockIn_ = true;

    int tutorialStage_ = -1;
    bool engineStarted_ = false;
    int engineTicks_ = 0;
    int runningInteractions_ = 0;
    BackKeyGuard backKey_;
};

class HouseScene : public Scene {
public:
    bool init() override;
    HouseSceneLayer* getLayer() const { return layer_; }

private:
    Ref<HouseSceneLayer> layer_;
};

/// The one house, which exists from loading on.
HouseSceneLayer& house();

} // namespace vantor
