// The central controller. It lives for the whole run, holds the star and everything that belongs to it,
// and is the only one that talks to the game server.
#pragma once

#include "core/catalogues/packages.h"
#include "core/delegates.h"
#include "core/launch_settings.h"
#include "core/objectives/objective_book.h"
#include "core/requests/request_queue.h"
#include "core/sfx.h"
#include "foundation/model/clothing_item.h"
#include "foundation/model/fame_level_item.h"
#include "foundation/model/fb_friend.h"
#include "foundation/model/news_item.h"
#include "foundation/model/options.h"
#include "foundation/model/poster.h"
#include "foundation/model/varo_vozov_reward.h"
#include "foundation/platform/alert_view.h"
#include "foundation/platform/facebook_service.h"
#include "foundation/platform/services.h"
#include "foundation/storage/logins_table.h"

#include <mutex>

namespace vantor {

/// What happened to the item that the shop objectives are checked against.
enum class ShopAction { bought, placedFromStorage, sold };
enum class ProfileEvent { retest = -1, viewedOwn = 3, viewedOther = 4 };
enum class AlertChannel { email, phone };

/// The time of day in which the player may be alerted, as quarter-hour indexes.
struct ContactWindow {
    int start = 0;
    int end = 0;

    bool operator==(const ContactWindow&) const = default;
};

class AppCoreLayer : public Layer,
                     public AlertViewDelegate,
                     public InAppPurchaseDelegate,
                     public FacebookDelegate,
                     public Purse,
                     public SaleFactors,
                     public ProcessMutexOwner,
                     public SocialRequestTracker,
                     public PurchaseReceiver,
                     public AlertAnswerListener,
                     private RequestQueue::Delegate,
                     private ObjectiveBook::Delegate {
public:
    /// False says that the reply could not be read, which fails the request.
    using ReplyHandler = bool (AppCoreLayer::*)(const EngineString& reply);

    static constexpr const char* clientVersion = "5.0";
    static constexpr double secondsPerDay = 86400;

    AppCoreLayer(SceneSource& scenes, LaunchSettings settings);
    ~AppCoreLayer() override;

    // Launch, loading and scenes (startup/launch.cpp)

    bool initInstance();
    bool applicationDidFinishLaunching();
    void loadUp();
    void revertToDefaultPixelFormat();
    void switchToScene(SceneId scene);
    void quitGame();

    // Choosing a star, and letting it go (startup/logins.cpp)

    void startupContinuePressed();
    void choseCreateBack();
    void choseCreateNew();
    int getLoginCount() const { return static_cast<int>(logins.size()); }
    void removeLoginAtIndex(int index);
    void chosePlayerAtIndex(int index);
    void createUserWithNameAndGender(const EngineString& name, bool isMale);
    void saveThePlayerToLogins();
    /// Writes what could not be written before.
    void applicationWillTerminate();
    void logoutHouse();
    void carryOnLogout();
    /// Of the social network only.
    void logout();
    bool isStarLoaded() const override { return starLoaded_; }

    // The chains of requests after a login (startup/startup_chain.cpp, startup/foreground_chain.cpp).
    // These steps do nothing unless a chain is waiting for them.

    void startupHouseLoadedFromServer();
    void startupInteractionsLoadedFromServer();
    /// Opens the news list if news is waiting.
    bool checkNews();
    void newsRead();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    /// The chains' step after the posters, which goes on whether a chain waits or not: a pop-up that holds
    /// a chain up while it shows goes on from here when it closes.
    void startupPostersChecked();
    void foregroundPostersChecked();

    // The request queue (requests/queueing.cpp)

    void addConnectorToStack(Connector* connector);
    void request(const char* script, const EngineString& body = {},
                 ReplyHandler handler = &AppCoreLayer::defaultLoadedData);
    template <class Target>
    void request(const char* script, const EngineString& body, Target* target,
                 bool (Target::*handler)(const EngineString&)) {
        enqueue(make<TargetConnector<Target>>(target, handler), apiBaseAddress_ + script, body);
    }
    int pendingRequestCount() const { return connectorStack_->size(); }

    // Requests (requests/)

    void server_getPlayer();
    void server_setPlayer();
    void server_addHouseStorageItems();
    void server_removeStorageItem(const StorageItem& item);

    void server_getAllFriends();
    void server_addFriendWithUserId(const EngineString& userId);
    void server_addFriendWithCode(const EngineString& code);
    void server_setUserFriendCode(const EngineString& code);
    void server_deleteFriendWithUserId(const EngineString& userId);
    void server_acceptFriendWithUserId(const EngineString& userId);
    void server_acceptAllFriendsWithUserIds(const std::vector<EngineString>& userIds);
    void server_jamWithUser(const EngineString& userId);
    /// Its reply brings up the reward pop-up, whatever is open by then.
    void server_jamAllFriendsWithUserIds(const std::vector<EngineString>& userIds);
    void server_getAllSongsForUser(const EngineString& userId);
    void server_addSong(const Song& song);
    void server_getAllPosters();
    void server_ReclaimPoster(int posterId);
    void getPlacesList(double latitude, double longitude);
    bool setPostersLoadedData(const EngineString& reply);
    void server_getIAPPackages();

    void server_spmGetVaroVozovSettings();
    void server_spmNewPhoneNumber(const EngineString& number);
    void server_spmPhoneConfirm(const EngineString& code);
    void server_spmResendConfirm();
    void server_spmRemovePhoneNumber();
    void server_spmActivate(bool activate, AlertChannel channel, ContactWindow window);
    void server_spmChangeTime(ContactWindow universalWindow);
    void server_spmFinishBackstage();

    // The social network and the offer wall (social_network.cpp)

    void getFacebookName();
    void facebookFindFriends();
    void facebookUploadImage();
    /// Stories cannot be published from this platform.
    void facebookPublishWithName(const EngineString& /*name*/, const EngineString& /*caption*/,
                                 const EngineString& /*story*/) {}
    void sendTapJoyAction(const EngineString& actionId);
    void receivedResponseSuccess(const EngineString& reply, SocialRequestKind kind) override;
    void receivedResponseFailure(SocialRequestKind kind) override;

    // Answers to alerts (alerts.cpp)

    void alertViewButtonPressedWithID(AlertId alertId, int buttonId) override;

    // Fame, money and rewards (economy/)

    /// -1 below the first level.
    int getFameLevelForPoints(int points) const;
    /// Counted from 1, as the player sees it.
    int getFameLevelRequiredForDuration(double minutes) const;
    /// The nearest level that exists.
    const FameLevelItem& fameLevelAt(int level) const;
    EngineString fameLevelName(int level) const;
    void setFameBarBoundariesForPlayer(Player& star) const;
    void increaseFamePoints(int amount) override;
    void givePlayerCoins(int amount) override;
    void givePlayerDollars(int amount) override;

    /// A negative layer tries the item on; any other takes that layer off.
    void putClothingInBasket(ClothingItem* item, int clothingLayer);
    void emptyClothesBasket() { clothesBasket.clear(); }
    bool itemInClothesStorageIndex(int plistIndex, int layerId, int colourIndex) const;
    void sendClothesBasketToStorage();

    bool isStarFriendAlreadyFriend(const EngineString& userId) const;
    bool canJamWithFriend(const Player& star) const;
    int jamCoinsWith(const Player& star, int jams = 1) const;
    static int varovozovRewardMultiplierFromReturnTime(double seconds);
    Ref<VaroVozovReward> varovozovRewardTextFromReturnTime(double seconds, int fameLevel) const;

    // The store (economy/purchases.cpp)

    IAPItem* getPackageWithPackageId(int itemId) const;
    /// Buys from packages.currencyPackagesTypeOne, or else from packages.currencyPackagesOther.
    void addItemToPaymentQueue(int index, bool typeOne);
    bool checkPaymentsAllowed() const { return true; }
    void iapPurchaseComplete(const EngineString& productId) override;

    // What may complete an objective (objectives/checks.cpp)

    void checkShopBuyAgainstObjectives(const HouseItem* item, ShopAction action);
    void checkFriendsAgainstObjectives(const EngineString& jammedUserId);
    void checkExpansionAgainstObjectives();
    void checkProfileAgainstObjectives(ProfileEvent event);
    void checkStudioObjectivesGetSongs();
    void checkInteractionAgainstObjectives(const HouseItem& item);

    // Sound. No music starts while its switch is off (audio.cpp)

    void playSFX(Sfx effect);
    void playEffect(const std::string& file);
    void playMusic(const std::string& file, float volume);
    void startMenuMusic();
    void startThemeMusic();
    void startBackstageNoise();
    void swapToLouderBackstageNoise();
    void stopThemeMusic();
    void stopBackstageNoise() { stopThemeMusic(); }
    /// Each changes the switch, for every saved star; the music also stops or starts.
    void setMusicStatus(bool on);
    void setSFXStatus(bool on);

    // Time and formats (formats.cpp)

    double getServerNowTime() const;
    static ContactWindow getUniversalDateIndexesWithIndex1(ContactWindow local);
    static ContactWindow getLocalDateIndexesWithIndex1(ContactWindow universal);
    static EngineString padNumberToString(int value, int minDigits, bool commas);
    static EngineString printableTimeFromTimeInterval(double seconds);
    static EngineString printableTimeFromTimeInterval2(double seconds);
    static EngineString durationSecsToString(double seconds);
    static EngineString durationMinsToString(double minutes);
    static EngineString addDotsToString(const EngineString& text, int maxLength);
    static int getTagForCoord(Tile tile);
    static Tile getCoordForTag(int tag);

    // Catalogues (catalogues/catalogues.cpp)

    static const ObjectDictionary& getPlistDictionary(const std::string& file);
    std::optional<double> shopSaleFactor(int type) const override;
    std::optional<double> styleSaleFactor(int layerId) const override;

    std::mutex& getProcessMutex() override { return processMutex_; }
    void setSocialRequestKind(SocialRequestKind kind) override { socialRequestKind = kind; }

    // The run
    Language language = Language::english;
    /// The device's class: above 0 it gets the animated loading screen and the large background.
    int specGroup = 2;
    SceneId currentScene = SceneId::start;
    Ref<Scene> menuScene;
    Ref<Scene> houseScene;
    /// Null until the house has been loaded.
    HouseDelegate* house = nullptr;
    Options options;
    ObjectArray<Player> logins;
    SocialRequestKind socialRequestKind = SocialRequestKind::none;
    bool isStartingUp = true;
    bool isWakingUp = false;

    // The catalogues
    ObjectArray<FameLevelItem> fameLevels;
    std::array<ObjectArray<HouseItem>, ShopType::expansions> shopItemsByType;
    std::array<ObjectArray<ClothingItem>, ClothingLayer::count> wardrobeItems;
    Packages packages;

    // The star. Until one is chosen it is an empty record.
    Ref<Player> player = make<Player>();
    bool isNewStar = false;
    ObjectArray<Player> friends;
    ObjectArray<FBFriend> socialFriends;
    ObjectArray<ClothingItem> clothesBasket;
    ObjectArray<StorageItem> clothesStorage;
    ObjectArray<NewsItem> news;
    ObjectArray<Poster> posters;
    ObjectiveBook objectives{*this};
    Json placesReply;
    std::vector<EngineString> placeIds;

private:
    /// What a chain is waiting for. A reply that another part of the game asked for moves no chain on.
    enum class Awaited {
        nothing,
        newStar,
        login,
        player,
        roomItems,
        friends,
        clothesStorage,
        houseStorage,
        interactions,
        posters,
        objectives,
        packages,
        songNews,
        phoneSettings,
        news
    };

    struct JamAllReward {
        int coins = 0;
        int friends = 0;
    };

    // Launch and logins
    void loadupPart2();
    void createShopItemsArray();
    void createWardrobeItemsArray();
    void createFameLevels();
    void showOfferWall();
    void putHouseToRest();
    void loadChosenPlayer();
    void logoutPlayer();
    void forgetStarsBelongings();
    void setupNewPlayer();
    void tellOfRescue(const LoginsTable::Rescue& rescue);
    /// Tries every change of the saved stars that is not written yet. While one cannot be, the stars stay
    /// here as they are, and `tellPlayer` shows why.
    bool keepLogins(bool tellPlayer);
    void tellLoginsNotSaved();

    // The chains
    /// True, once, when a chain was waiting for this.
    bool arrived(Awaited what);
    void await(Awaited what, int progress);
    void abandonStartup();
    void chainRefused(const char* titleKey, const char* messageKey, AlertId startupId, AlertId foregroundId);
    void startupLoggedIn();
    void startupPlayerLoadedFromServer();
    void startupFriendsLoadedFromServer();
    void startupClothesStorageLoadedromServer();
    void startupHouseStorageLoadedromServer();
    void startupPostersLoadedFromServer();
    void startupObjectivesLoadedFromServer();
    void startupIAPPackagesLoadedFromServer();
    void startupSongAppearancesChecked();
    void startupChecksFinished();
    void startupNewsRead();
    void starEnterForegroundSequence();
    void foregroundLoggedIn();
    void foregroundPlayerLoadedFromServer();
    void foregroundFriendsLoadedFromServer();
    void foregroundChecksFinished();
    void foregroundNewsRead();
    void checkPosters();
    void checkJamsThenSongNews();

    // The queue
    void enqueue(Connector* connector, const EngineString& url, const EngineString& body);
    void requestSecurely(const char* script, const EngineString& body, ReplyHandler handler);
    void showResyncAlertError() override;
    void queueGaveUp() override;
    void connectionAlertAnswered();
    void alertAnswered() override;
    void requestsDropped();

    // Requests that only the core makes
    void server_login();
    void server_createUser();
    void server_getAllStorageItems(bool clothes);
    void server_addClothesStorageItems();
    void server_addLogAction(int action, int value, const EngineString& data);
    void server_getFBFriendsWithArray(const ObjectArray<FBFriend>& contacts);
    void server_getSongAppearances();
    void server_getObjectives();
    void server_setObjectives(const std::vector<ObjectiveProgress>& rows) override;
    void server_setObjective(const Objective& objective);

    // Replies (replies/)
    bool defaultLoadedData(const EngineString&) { return true; }
    bool createUserLoadedData(const EngineString& reply);
    bool loginLoadedData(const EngineString& reply);
    bool getPlayerLoadedData(const EngineString& reply);
    bool getAllClothesStorageLoadedData(const EngineString& reply);
    bool getAllHouseStorageLoadedData(const EngineString& reply);
    bool getObjectivesLoadedData(const EngineString& reply);
    bool getIAPPackagesLoadedData(const EngineString& reply);
    bool getAllFriendsLoadedData(const EngineString& reply);
    bool addFriendLoadedData(const EngineString& reply);
    bool deleteFriendLoadedData(const EngineString& reply);
    bool acceptAllFriendsLoadedData(const EngineString& reply);
    bool jamAllFriendsLoadedData(const EngineString& reply);
    bool setFriendCodeLoadedData(const EngineString& reply);
    bool getFBFriendsLoadedData(const EngineString& reply);
    bool getAllSongsLoadedData(const EngineString& reply);
    bool studioSongsLoadedData(const EngineString& reply);
    bool addSongLoadedData(const EngineString& reply);
    bool getSongAppearancesLoadedData(const EngineString& reply);
    bool getAllPostersLoadedData(const EngineString& reply);
    bool reclaimPosterLoadedData(const EngineString& reply);
    bool getPosterLocationsLoadedData(const EngineString& reply);
    bool spmGetVaroVozovSettingsLoadedData(const EngineString& reply);
    bool spmNewPhoneNumberLoadedData(const EngineString& reply);
    bool spmPhoneConfirmLoadedData(const EngineString& reply);
    bool spmResendConfirmLoadedData(const EngineString& reply);
    bool spmRemovePhoneNumberLoadedData(const EngineString& reply);
    bool spmTurnOnPhoneLoadedData(const EngineString& reply);
    bool spmTurnOnEmailLoadedData(const EngineString& reply);
    bool spmTurnOffPhoneLoadedData(const EngineString& reply);
    bool spmTurnOffEmailLoadedData(const EngineString& reply);
    bool spmChangeTimesLoadedData(const EngineString& reply);
    bool spmFinishedBackstageLoadedData(const EngineString& reply);
    template <class... Args>
    bool tellPhoneScreen(void (PhoneScreenDelegate::*result)(Args...), std::type_identity_t<Args>... args);
    void socialLoginSucceeded();
    void receivedSocialFriends(const EngineString& reply);

    // Economy
    void checkFamePointsAgainstLevels(bool announce);
    void checkJamAlerts();
    void checkConsecutiveRoyalties() const;
    void addMoney(int& purse, int amount);

    // Objectives
    void checkStyleBuyAgainstObjectives(const ClothingItem& item);
    void checkPosterAgainstObjectives(bool reclaimed);
    void countPostersUp();
    void checkStudioAgainstObjectives(const ObjectArray<Song>& songs);
    void checkFameAgainstObjectives();
    int starFameLevel() const override { return player->fameLevel; }
    int startingCounter(const Objective& objective) const override;
    void objectivesStarted() override;
    void objectivesCompleted(const ObjectArray<Objective>& completed) override;
    void objectivesRemain() override;
    void objectivesFinished() override;
    int furnitureCount() const;
    int clothingCount() const;
    int mutualFriendCount() const;

    void startHouseMusic();

    SceneSource& scenes_;
    LaunchSettings settings_;
    StartScreenDelegate* startScreen_ = nullptr;
    std::mutex processMutex_;
    Ref<LoginsTable> database_ = make<LoginsTable>();
    /// The rows of removed stars that are still in the table.
    std::vector<int> removalsLeft_;
    bool switchesLeft_ = false;
    EngineString apiBaseAddress_;
    Ref<RequestQueue> connectorStack_;
    double serverTimeOffset_ = 0;
    ObjectArray<HouseItem> shopItems_;
    std::vector<double> shopSales_;
    std::vector<double> styleSales_;

    Awaited awaited_ = Awaited::nothing;
    bool starLoaded_ = false;
    bool studioCheckPending_ = false;
    int friendsAttempts_ = 0;
    int profileAttempts_ = 0;
    JamAllReward jamAllReward_;
    /// The texture cache's mark when the house gave way to a backstage game: what was loaded after it is the
    /// game's own.
    std::size_t picturesBeforeMinigame_ = 0;
};

/// The one controller, which exists from launch on.
inline AppCoreLayer& core() {
    return *Common::sharedCommon().appCoreLayer;
}

} // namespace vantor
