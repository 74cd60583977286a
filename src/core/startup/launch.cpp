/*
 * Takes the program from its start to the title screen and then moves it between scenes. The
 * launch shows the menu scene first; loadUp and loadupPart2 then open the database, build the
 * catalogues and create the house. The menu and the house are made once and kept, whereas a
 * minigame is built on each entry. From then on switchToScene directs the changes, stopping the
 * house on the way out and starting it on the way in. The house pointer is set only in
 * loadupPart2, so whatever uses it has to wait for that step.
 */
#include "core/app_core_layer.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/texture.h"
#include "engine/touch_dispatcher.h"
#include "foundation/net/connector_manager.h"
#include "foundation/platform/date.h"
#include "foundation/platform/random.h"
#include "foundation/ui/build.h"

#include <utility>

namespace vantor {
namespace {

constexpr float firstLoadingDelay = 3;
constexpr int launchProgress = 10;

// Relies on the minigames standing side by side in SceneId. A new one has to be placed between
// these two, or its pictures won't be released on leaving.
bool isMinigame(SceneId scene) {
    return scene >= SceneId::crowdPleaser && scene <= SceneId::paparazzi;
}

void registerPlatformReceivers() {
    auto& dispatcher = TouchDispatcher::sharedDispatcher();
    dispatcher.networkDelegate = &ConnectorManager::sharedConnectorManager();
    dispatcher.facebookDelegate = &FacebookService::sharedInstance();
    dispatcher.iapDelegate = &InAppPurchaseService::sharedInstance();
    dispatcher.alertDelegate = &AlertResponse::sharedInstance();
}

} // namespace

// The address is built from settings_ and not from the parameter, which has been moved from by
// then. This needs settings_ to be declared before apiBaseAddress_, since members are initialised
// in the order of their declaration.
AppCoreLayer::AppCoreLayer(SceneSource& scenes, LaunchSettings settings)
    : scenes_(scenes), settings_(std::move(settings)),
      apiBaseAddress_(settings_.serverAddress + "/android/api7/"),
      connectorStack_(make<RequestQueue>(static_cast<RequestQueue::Delegate&>(*this))) {}

AppCoreLayer::~AppCoreLayer() {
    // The queue holds a reference to this object as its delegate, so its requests are dropped
    // while the object is still whole.
    connectorStack_->clear();
    Common::sharedCommon().appCoreLayer = nullptr;
}

bool AppCoreLayer::initInstance() {
    Common& common = Common::sharedCommon();
    common.appCoreLayer = this;
    common.saleFactors = this;
    common.processMutexOwner = this;
    common.socialRequestTracker = this;
    common.purchaseReceiver = this;
    AlertView::setAnswerListener(this);
    return true;
}

bool AppCoreLayer::applicationDidFinishLaunching() {
    const Size view = Director::sharedDirector().viewSize();
    logLine("View size %.0f x %.0f", view.width, view.height);
    // Comes before the menu scene is made, because the format applies to textures loaded after it
    // is set. At 16 bits a pixel it takes half the memory of full 32-bit colour.
    revertToDefaultPixelFormat();
    registerPlatformReceivers();
    FacebookService::sharedInstance().setDelegate(this);
    InAppPurchaseService::sharedInstance().setDelegate(this);
    // Set in both places before the first scene is built, so that screens made from here on find
    // the language chosen.
    language = Common::sharedCommon().language = settings_.language;

    const auto start = scenes_.makeMenuScene();
    menuScene = start.scene;
    startScreen_ = start.delegate;
    Director::sharedDirector().setDisplayFrameRate(true);
    Director::sharedDirector().runWithScene(menuScene);

    startMenuMusic();
    startScreen_->loadingScreenPhaseOne();
    return true;
}

void AppCoreLayer::revertToDefaultPixelFormat() {
    TextureCache::sharedTextureCache().setDefaultPixelFormat(PixelFormat::rgba4444);
}

void AppCoreLayer::loadUp() {
    startScreen_->setLoadingString(text("Generic_Loading"));
    startScreen_->setProgressBarProgress(launchProgress);
    // The wait runs as an action on the menu scene, so frames go on being drawn and the loading
    // text can appear before the long work of loadupPart2 holds up the loop.
    menuScene->runAction(act::sequence(act::delay(firstLoadingDelay), act::call([this] { loadupPart2(); })));
}

void AppCoreLayer::loadupPart2() {
    AlertView::showLoading();
    startScreen_->setLoadingString("Still Loading...");
    seedRandomFromClock(ClockSeed::singlePrecision);
    // The database has to be open before the switches and the logins are read further down.
    tellOfRescue(database_->openRescuing());

    startScreen_->setLoadingString("Almost...");
    for (const char* sheet : {"tp_clothes.plist", "tp_items.plist", "tp_instruments.plist"})
        SpriteFrameCache::sharedSpriteFrameCache().addSpriteFramesWithFile(sheet);

    startScreen_->setLoadingString("Nearly There...");
    const double cataloguesStart = Date::now();
    createShopItemsArray();
    startScreen_->setLoadingString("Just About...");
    createWardrobeItemsArray();
    logLine("LOADING: Shop and Style Arrays in %.3f", Date::now() - cataloguesStart);
    createFameLevels();

    const auto made = scenes_.makeHouseScene();
    houseScene = made.scene;
    house = made.delegate;
    house->createTileMap();
    house->createHUD();

    options.musicOn = database_->getMusicStatus();
    options.sfxOn = database_->getSFXStatus();
    // The menu music began at launch, before the stored switch could be read, so it may have to be
    // silenced now.
    if (!options.musicOn)
        stopThemeMusic();

    startScreen_->setLoadingString("Nearly Done...");
    logins = Player::allInDatabase(*database_);
    Director::sharedDirector().prepareToDraw(*houseScene); // while the player is on the title
    startScreen_->loadingScreenPhaseTwo();
}

void AppCoreLayer::switchToScene(SceneId scene) {
    // The new scene is recorded first, so the calls below already see it as the current one.
    const SceneId previous = std::exchange(currentScene, scene);
    logLine("Scene %d gives way to scene %d", previous, scene);
    if (previous == SceneId::house) {
        if (scene != SceneId::offerWall)
            stopThemeMusic(); // before the next scene starts its own
        house->stopScene();
    }
    // A game is made anew on every entry, so its sheets and backdrops would only weigh on the house; the
    // panels' pictures, loaded before it, stay, for they are what opens a panel within a frame.
    TextureCache& pictures = TextureCache::sharedTextureCache();
    // The mark is taken only on entering from outside the minigames. If 40 pictures had been
    // loaded by then and two games in a row bring the count to 65, leaving the second releases
    // what came after the 40.
    if (isMinigame(scene) && !isMinigame(previous))
        picturesBeforeMinigame_ = pictures.loadCount();
    else if (isMinigame(previous) && !isMinigame(scene))
        pictures.releaseLoadedSince(picturesBeforeMinigame_);

    Director& director = Director::sharedDirector();
    switch (scene) {
    // The menu is chosen again from the logins before it is shown, as the list may have changed
    // since.
    case SceneId::start: startupContinuePressed(); return director.replaceScene(menuScene);
    case SceneId::house:
        if (previous != SceneId::offerWall) // the offer wall only covers the house
            director.replaceScene(houseScene);
        return house->startScene();
    case SceneId::offerWall: return showOfferWall();
    // Any scene not named above ends up here, so a new SceneId without a case of its own is
    // treated as a minigame.
    default: {
        const Ref<Scene> game = scenes_.makeMinigameScene(scene);
        director.prepareToDraw(*game); // its pictures were given back last time: decode them side by side
        return director.replaceScene(game);
    }
    }
}

void AppCoreLayer::showOfferWall() {
    // The kind of offers follows what the house is showing, so this is asked before putHouseToRest
    // changes the panels.
    if (house->showsCashPackages())
        TapJoyService::sharedInstance().showCashOffersForUserID(player->userId);
    else
        TapJoyService::sharedInstance().showCoinsOffersForUserId(player->userId);
    putHouseToRest();
}

void AppCoreLayer::quitGame() {
    TapJoyService::sharedInstance().quitGame();
}

} // namespace vantor
