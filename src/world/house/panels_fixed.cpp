// The dock, the status bar, the shop and the wardrobe, which are made once and slide in and out.
#include "core/app_core_layer.h"
#include "foundation/saturated.h"
#include "hud/home/decor_hud_layer.h"
#include "hud/home/menu_hud_layer.h"
#include "hud/home/status_hud_layer.h"
#include "hud/home/wardrobe_hud_layer.h"
#include "world/house/house_scene_layer.h"
#include "world/house/tutorial_stage.h"
#include "world/map/tile_map_layer.h"

namespace vantor {
namespace {

// Parked heights. A panel in use stands at y = 0, and updateDocks() compares a position with
// dockAwayY exactly.
constexpr float dockAwayY = -75;
constexpr float shopAwayY = -170;
constexpr float wardrobeAwayY = -280;

} // namespace

void HouseSceneLayer::movePanel(Node& panel, float y, Motion motion) {
    constexpr int slideTag = 1;
    constexpr float slideSeconds = 0.3f;
    // A slide still running would go on moving the panel after setPosition(), or fight the new
    // slide, so the tagged one is stopped first.
    panel.stopActionByTag(slideTag);
    if (motion == Motion::slides)
        panel.runAction(act::moveTo(slideSeconds, {0, y}), slideTag);
    else
        panel.setPosition({0, y});
}

void HouseSceneLayer::createHUD() {
    menuHUD = add(create<MenuHUDLayer>());
    statusHUD = add(create<StatusHUDLayer>());
    decorHUD = add(create<DecorHUDLayer>());
    wardrobeHUD = add(create<WardrobeHUDLayer>());
    parkFixedPanels();
}

void HouseSceneLayer::parkFixedPanels() {
    // The dock starts in place, which also sets dockIn_. The shop and the wardrobe start parked.
    moveDock(0, Motion::atOnce);
    movePanel(*decorHUD, shopAwayY, Motion::atOnce);
    movePanel(*wardrobeHUD, wardrobeAwayY, Motion::atOnce);
}

// The status bar

StatusBarDelegate& HouseSceneLayer::statusBar() {
    return *statusHUD;
}

// During a visit the bar shows the visited player's figures, so updates for the own star are
// dropped here.
void HouseSceneLayer::updateStatusHUDForPlayer(const Player& star) {
    if (!isVisiting())
        visitUpdateStatusHUDForPlayer(star);
}

void HouseSceneLayer::visitUpdateStatusHUDForPlayer(const Player& star) {
    statusHUD->updateStarCoinsLabel(star.coins);
    statusHUD->updateStarDollarsLabel(star.dollars);
    statusHUD->updateFameLevelLabel(star.fameLevel);
    // Progress counts from the start of the level: 1250 points in a level from 1000 to 1500 give
    // 250 of 500. The difference is taken in double, so it cannot overflow an integer before
    // saturated() converts it.
    statusHUD->updateFameBar(saturated(static_cast<double>(star.famePoints) - star.fameBarLow),
                             star.fameBarHigh - star.fameBarLow);
    statusHUD->updateFameLevelDescLabel(core().fameLevelName(star.fameLevel));
}

void HouseSceneLayer::showFameFloat(int amount) {
    statusHUD->showFloatFame(amount);
}

void HouseSceneLayer::showCoinFloat(int amount) {
    statusHUD->showFloatCoins(amount);
}

void HouseSceneLayer::showDollarsFloat(int amount) {
    statusHUD->showFloatDollars(amount);
}

void HouseSceneLayer::prepareForScreenshot() {
    statusHUD->setVisible(false);
    menuHUD->setVisible(false);
}

void HouseSceneLayer::finishedScreenshot() {
    statusHUD->setVisible(true);
    menuHUD->setVisible(true);
}

void HouseSceneLayer::bubblesOn() {
    tileMapLayer->showInteractionBubbles();
    testMenuHUDVaroVozovOn();
}

void HouseSceneLayer::bubblesOff() {
    tileMapLayer->hideInteractionBubbles();
}

// The dock

void HouseSceneLayer::testMenuHUDStudioButtonOn() {
    menuHUD->testRecordButtonOn();
}

void HouseSceneLayer::testMenuHUDVaroVozovOn() {
    menuHUD->testVaroVozovButtonOn();
}

void HouseSceneLayer::testMenuHUDFriendsBadge() {
    menuHUD->testFriendsBadgeNumber();
}

bool HouseSceneLayer::hasRoomForDock() const {
    // Before the buyMicrophone stage of the tutorial the dock is kept away altogether.
    const bool isEarlyInTutorial = isInTutorial() && tutorialStage_ < TutorialStage::buyMicrophone;
    return mode_ == HouseMode::home && !placement_ && !inHUDShop() && !inHUDWardrobe() && !isEarlyInTutorial;
}

void HouseSceneLayer::moveDock(float y, Motion motion) {
    // Only y = 0 counts as in; both dockAwayY and shopAwayY count as out. It is set at the start
    // of a slide, not at its end, so updateDocks() does not start the same slide twice.
    dockIn_ = y == 0;
    movePanel(*menuHUD, y, motion);
    dockIn_ && !isHouseCovered() ? menuHUD->activate() : menuHUD->deactivate();
}

/// However the house was uncovered, the dock that belongs there comes back.
void HouseSceneLayer::updateDocks() {
    // Three outcomes: a dock already in is activated, one that is parked slides back, and
    // otherwise it is deactivated. While item work is under way a parked dock stays parked, though
    // visible, until a later update finds the work done.
    menuHUD->setVisible(hasRoomForDock());
    if (hasRoomForDock() && dockIn_)
        menuHUD->activate();
    else if (hasRoomForDock() && !isItemWorkUnderWay())
        moveDock(0, Motion::slides);
    else
        menuHUD->deactivate();

    if (!modeDock_.panel)
        return;
    // The exact comparison holds because hideStudioMenuQuick() puts the panel at this very
    // constant, with no slide in between.
    if (modeDock_.panel->position().y == dockAwayY)
        movePanel(*modeDock_.panel, 0, Motion::atOnce);
    modeDock_.panel->activate();
}

void HouseSceneLayer::showMenuHUD() {
    // Without room nothing happens at all: no sound, no bubbles, and the avatar is left as it is.
    if (!hasRoomForDock())
        return;
    core().playSFX(Sfx::swoosh);
    bubblesOn();
    bringAvatarBack();
    // moveDock() changes only place and activity, so visibility is set apart from it. Under a
    // covered house the dock still moves in, but hidden and inactive, and activateHUDLevel0()
    // shows it later.
    menuHUD->setVisible(!isHouseCovered());
    moveDock(0, Motion::slides);
}

void HouseSceneLayer::showMenuHUDQuick() {
    if (hasRoomForDock())
        moveDock(0, Motion::atOnce);
}

void HouseSceneLayer::hideMenuHUD() {
    core().playSFX(Sfx::swoosh);
    moveDock(dockAwayY, Motion::slides);
}

void HouseSceneLayer::hideMenuHUDQuick() {
    moveDock(dockAwayY, Motion::atOnce);
}

void HouseSceneLayer::showStudioMenuQuick() {
    if (!modeDock_.panel)
        return;
    movePanel(*modeDock_.panel, 0, Motion::atOnce);
    modeDock_.panel->activate();
}

void HouseSceneLayer::hideStudioMenuQuick() {
    if (!modeDock_.panel)
        return;
    movePanel(*modeDock_.panel, dockAwayY, Motion::atOnce);
    modeDock_.panel->deactivate();
}

// The shop

void HouseSceneLayer::showShopHUD() {
    // A fresh visit gives up item work and sets the shop up anew, while tempShowShopHUD() only
    // resets it after a purchase.
    abandonItemWork();
    decorHUD->setup();
    openShop();
}

void HouseSceneLayer::tempShowShopHUD() {
    core().playSFX(Sfx::swoosh);
    decorHUD->resetAfterBuy();
    openShop();
}

void HouseSceneLayer::openShop() {
    // Closes the other screens, games excepted, and drops an earlier shop entry, so that the shop
    // is listed once.
    makeRoomForScreen(ScreenId::shop, Beneath::closes);
    tileMapLayer->removeAvatar();
    movePanel(*decorHUD, 0, Motion::slides);
    // The dock goes down to -170 with the shop's own parked height, not to its usual -75.
    moveDock(shopAwayY, Motion::slides);
    // The empty setMember makes release() only deactivate the panel. It stays a child of the
    // house, so it can slide out in view and be used again.
    pushScreen(ScreenId::shop, {decorHUD, {}});
}

// Run by activateHUDLevel1() in place of the plain activate() when the shop is uncovered, so it
// has to activate the panel itself.
void HouseSceneLayer::refreshShop() {
    decorHUD->activate();
    decorHUD->resetAfterBuy();
}

void HouseSceneLayer::hideShopHUD() {
    if (!inHUDShop())
        return;
    movePanel(*decorHUD, shopAwayY, Motion::slides);
    bringAvatarBack();
    // Last, since it runs activateHUDLevel1(), which brings the dock back once the shop is no
    // longer listed.
    closeScreen(ScreenId::shop);
}

// Unlike hideShopHUD(), this does not bring the avatar back.
void HouseSceneLayer::tempHideShopHUD() {
    core().playSFX(Sfx::swoosh);
    movePanel(*decorHUD, shopAwayY, Motion::slides);
    dropScreen(ScreenId::shop);
    activateHUDLevel1();
}

// The wardrobe

void HouseSceneLayer::showWardrobeHUD() {
    abandonItemWork();
    makeRoomForScreen(ScreenId::wardrobe, Beneath::closes);
    tileMapLayer->removeAvatar(); // which ends its walk
    bringAvatarBack();
    // Parked before pushScreen(), whose update of the docks then finds it out of the way.
    moveDock(dockAwayY, Motion::slides);
    movePanel(*wardrobeHUD, 0, Motion::slides);
    pushScreen(ScreenId::wardrobe, {wardrobeHUD, {}});
    wardrobeHUD->setup();
}

void HouseSceneLayer::hideWardrobeHUD() {
    movePanel(*wardrobeHUD, wardrobeAwayY, Motion::slides);
    closeScreen(ScreenId::wardrobe);
}

void HouseSceneLayer::newBasketTotalsCoins(int coins, int cash) {
    wardrobeHUD->newBasketTotalsCoins(coins, cash);
}

void HouseSceneLayer::leaveWardrobeWithDelay() {
    scheduleOnce(&HouseSceneLayer::triggerLeaveWardrobe, answerDelay);
}

// Also the wardrobe's closing operation in closeScreens(), so a sweep leaves it through the
// panel's own leaveWardrobe(). The check covers a delayed call that comes after the wardrobe has
// closed.
void HouseSceneLayer::triggerLeaveWardrobe() {
    if (inHUDWardrobe())
        wardrobeHUD->leaveWardrobe();
}

void HouseSceneLayer::purchaseItemsWithDelay() {
    scheduleOnce(&HouseSceneLayer::triggerPurchaseItem, answerDelay);
}

void HouseSceneLayer::triggerPurchaseItem() {
    // Checked when the delay is over, since the wardrobe may have closed in the meantime.
    if (inHUDWardrobe())
        wardrobeHUD->purchaseItems();
}

} // namespace vantor
