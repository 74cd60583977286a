// The screens of the own house.
#include "core/app_core_layer.h"
#include "engine/log.h"
#include "hud/home/character_hud_layer.h"
#include "hud/home/credits_hud_layer.h"
#include "hud/home/help_hud_layer.h"
#include "hud/home/in_app_hud_layer.h"
#include "hud/home/interaction_hud_layer.h"
#include "hud/home/objectives_hud_layer.h"
#include "hud/home/screenshot_hud_layer.h"
#include "hud/home/settings_hud_layer.h"
#include "world/house/house_scene_layer.h"

namespace vantor {
namespace {

// The first match wins, so an open screen counts before the mode: with the wardrobe open in the
// home mode the result is the style page, not the items page.
int helpPageForWhatIsOpen(const HouseSceneLayer& home) {
    if (home.varoVozovSettingsHUD)
        return HelpPage::varoVozov;
    if (home.posterHUD)
        return HelpPage::posters;
    if (home.inHUDWardrobe())
        return HelpPage::style;
    if (home.inHUDShop())
        return HelpPage::shop;
    switch (home.mode()) {
    case HouseMode::backstage: return HelpPage::backstage;
    case HouseMode::studio: return HelpPage::record;
    case HouseMode::visit: return HelpPage::friends;
    default: return HelpPage::items;
    }
}

} // namespace

// Also runs when the screen is uncovered, so interactionItem_ must still name the item that it was
// opened for.
void HouseSceneLayer::showInteractionHUDForItem() {
    openScreen(ScreenId::interactions, interactionHUD)->setForItem(interactionItem_);
}

void HouseSceneLayer::hideInteractionHUD() {
    closeScreen(ScreenId::interactions);
}

void HouseSceneLayer::showInAppHUD() {
    // If the screen is already open it keeps its page; showInAppHUDAtPage() opens it at the given
    // page regardless.
    if (!inAppHUD)
        showInAppHUDAtPage(InAppHUDLayer::cashPage);
}

void HouseSceneLayer::showInAppHUDAtPage(int page) {
    // With payments allowed, the screens beneath stay and answer again once this one closes.
    // Without, they are closed first.
    const Beneath beneath = core().checkPaymentsAllowed() ? Beneath::stays : Beneath::closes;
    openScreen(ScreenId::purchases, inAppHUD, beneath)->setupAtPage(page);
    core().server_getIAPPackages();
}

void HouseSceneLayer::hideInAppHUD() {
    closeScreen(ScreenId::purchases);
}

bool HouseSceneLayer::showsCashPackages() const {
    return inAppHUD && inAppHUD->openedAtCash();
}

// The purchase screen keeps the packs it shows until its next page turn, so a new list is only told.
void HouseSceneLayer::loadedPackages() {
    if (inAppHUD)
        logLine("getInHUDInAppPurchases");
    else if (varoVozovSettingsHUD)
        logLine("getInHUDVaroVozovSettings ");
}

// Both screens can be open at once, as the purchases may lie over the other, so each is checked on
// its own.
void HouseSceneLayer::purchaseFinished() {
    if (inAppHUD)
        inAppHUD->purchaseFinished();
    if (varoVozovSettingsHUD)
        showVaroVozovSettingsHUD(); // with what the package brought
}

void HouseSceneLayer::showSettingsHUD() {
    logLine("show settings hud: 1");
    // Must come before settingsHUD is assigned: dropping an earlier settings screen sets that
    // member to null, which would lose the new panel.
    makeRoomForScreen(ScreenId::settings, Beneath::closes);
    logLine("show settings hud: 2");
    const Ref<SettingsHUDLayer> panel = make<SettingsHUDLayer>();
    logLine("show settings hud: 3");
    panel->init();
    logLine("show settings hud: 4");
    settingsHUD = panel;
    logLine("show settings hud: 5");
    // Added here, so pushScreen() finds a parent and does not add the panel a second time.
    addChild(panel, HouseZ::screens);
    logLine("show settings hud: 6");
    pushScreen(ScreenId::settings, PanelSlot::holding(settingsHUD, panel));
    logLine("show settings hud: 7");
    settingsHUD->setupWithOptions();
    logLine("show settings hud: 8");
}

void HouseSceneLayer::hideSettingsHUD() {
    logLine("Hide settings hud 1");
    if (!isOpen(ScreenId::settings))
        return;
    // The same two steps as closeScreen(), written out so that a line can be logged between them.
    dropScreen(ScreenId::settings);
    logLine("Hide settings hud 2");
    activateHUDLevel1();
    logLine("Hide settings hud 3");
}

void HouseSceneLayer::loadedSocialProfile() {
    // The profile may arrive when the settings are closed, and is then not shown.
    if (settingsHUD)
        settingsHUD->setupProfile();
}

void HouseSceneLayer::showHelpHUDAtPage(int page, bool hideOthers) {
    // A negative page asks for the one that suits the moment: -1 with the shop open gives the shop
    // page. It is chosen before openScreen(), which may close the very screens it is judged by.
    if (page < 0)
        page = helpPageForWhatIsOpen(*this);
    FlurryService::sharedInstance().logEvent("HELP");
    openScreen(ScreenId::help, helpHUD, hideOthers ? Beneath::closes : Beneath::stays)->setupAtPage(page);
}

void HouseSceneLayer::hideHelpHUD() {
    closeScreen(ScreenId::help);
}

void HouseSceneLayer::showCreditsHUD() {
    // The screen beneath is only covered, and is in front again when the credits close.
    openScreen(ScreenId::credits, creditsHUD, Beneath::stays);
}

void HouseSceneLayer::hideCreditsHUD() {
    closeScreen(ScreenId::credits);
}

// Serves both to open the screen and to show it afresh after it was covered, so that its figures
// are current.
void HouseSceneLayer::showObjectiveHUD() {
    openScreen(ScreenId::objectives, objectivesHUD)->setup();
}

void HouseSceneLayer::hideObjectiveHUD() {
    closeScreen(ScreenId::objectives);
}

void HouseSceneLayer::showCharacterHUD() {
    // Shown afresh, the screen picks its star again: the visited player during a visit, the own
    // one otherwise.
    showCharacterHUDForPlayer(isVisiting() ? visitedPlayer : core().player);
}

void HouseSceneLayer::showCharacterHUDForPlayer(Player* star) {
    // The star is dereferenced, so it must not be null.
    openScreen(ScreenId::character, characterHUD)->setupWithPlayer(*star);
}

void HouseSceneLayer::hideCharacterHUD() {
    closeScreen(ScreenId::character);
}

void HouseSceneLayer::showScreenshotHUDWithImage(Sprite* picture) {
    openScreen(ScreenId::screenshot, screenshotHUD)->displayImage(picture);
}

void HouseSceneLayer::hideScreenshotHUD() {
    closeScreen(ScreenId::screenshot);
}

} // namespace vantor
