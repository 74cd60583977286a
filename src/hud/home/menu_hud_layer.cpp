/*
 * Builds the two icon rows of the dock and decides what a press on each icon does. A press meets
 * up to two gates: the tutorial, where afterTutorial() or shopButtonPressed() refuses with a
 * notice, and then, for the phone and the studio, the fame level. The three test methods only
 * refresh looks, opacity or badge, from the current state of the game, and init() does not call
 * them. A timer started in init() keeps the icons enabled.
 */
#include "hud/home/menu_hud_layer.h"

#include "core/app_core_layer.h"
#include "engine/log.h"
#include "world/house/house_scene_layer.h"

#include <algorithm>

namespace vantor {
namespace {

constexpr int microphoneBuyStage = 3;
constexpr float refusalDelay = 0.1f;
constexpr float menuCheckInterval = 1.0f;

bool hasReached(int level) {
    // fameLevel counts from 0 and level from 1: a fameLevel of 4 reaches level 5 but not level 6.
    return core().player->fameLevel + 1 >= level;
}

void dimBelow(int level, MenuItem& icon) {
    // Changes the look only. A dimmed icon still takes presses, and the press then tells which
    // level is needed.
    icon.setOpacity(hasReached(level) ? 255 : 100);
}

// The sentence is stored in two halves so that the number can stand between them.
EngineString levelNeeded(const char* beforeKey, int level, const char* afterKey) {
    return format("%s %d %s", text(beforeKey), level, text(afterKey));
}

} // namespace

bool MenuHUDLayer::init() {
    // Kept in a member, as the studio's icon is, because dimBelow() needs it after the menu is
    // built.
    phoneItem_ =
        dockIcon("hud_icon_phone.png", "Menu_Dock_Phone", afterTutorial([this] { phoneButtonPressed(); }));
    houseIconMenu_ = add(menuOf(dockIconCentred("hud_icon_shop.png", "Menu_Dock_Shop",
                                                onPress(&MenuHUDLayer::shopButtonPressed), -1),
                                dockIcon("hud_icon_wardrobe.png", "Menu_Dock_Wardrobe",
                                         afterTutorial([] { house().showWardrobeHUD(); })),
                                phoneItem_)
                             .row(8)
                             .at(97, 38));

    // Capped to its room: a larger amount is set smaller rather than overflow.
    friendsBadgeLabel_ = label(Font::title, "0").scale(0.45f).fit(20).at(13, 9);
    // Hidden until testFriendsBadgeNumber() finds a request waiting.
    friendsBadge_ =
        sprite("objective_badge.png").anchor(1, 1).at(65, 65).visible(false).with(friendsBadgeLabel_);
    studioItem_ =
        dockIcon("hud_icon_studio.png", "Menu_Dock_Studio", afterTutorial([this] { studioButtonPressed(); }));
    socialIconMenu_ = add(menuOf(dockIcon("hud_icon_friends.png", "Menu_Dock_Friends",
                                          afterTutorial([] { house().showFriendsHUD(false); }))
                                     .with(friendsBadge_),
                                 dockIcon("hud_icon_poster.png", "Menu_Dock_Posters",
                                          afterTutorial([] { house().showPosterHUD(); })),
                                 studioItem_)
                              .row(3)
                              .at(380, 38));

    schedule(&MenuHUDLayer::checkMenuActivation, menuCheckInterval);
    activate();
    return true;
}

void MenuHUDLayer::checkMenuActivation() {
    // The timer goes on while the dock is inactive, so without this test it would enable the icons
    // then too.
    if (!isActive())
        return;
    for (const Menu* menu : {houseIconMenu_.get(), socialIconMenu_.get()}) {
        for (Node* item : menu->children()) {
            // The cast gives null for a child that is not a MenuItem, and that child is skipped.
            if (auto* icon = dynamic_cast<MenuItem*>(item))
                icon->setEnabled(true);
        }
    }
}

void MenuHUDLayer::testVaroVozovButtonOn() {
    dimBelow(phoneLevel, *phoneItem_);
}

void MenuHUDLayer::testRecordButtonOn() {
    dimBelow(studioLevel, *studioItem_);
}

void MenuHUDLayer::testFriendsBadgeNumber() {
    // A request waits when friendAccepted is set and userAccepted is not; a friend with both
    // flags, or with userAccepted alone, is not counted.
    const int waiting = static_cast<int>(std::ranges::count_if(
        core().friends, [](const Player* star) { return star->friendAccepted && !star->userAccepted; }));
    friendsBadgeLabel_->setText(format("%d", waiting));
    friendsBadge_->setVisible(waiting > 0);
}

Handler MenuHUDLayer::afterTutorial(Handler handler) {
    // The tutorial is checked at each press, not when the handler is built, so the icons work once
    // it ends without being made again.
    return onPress([this, handler = std::move(handler)] {
        if (house().isInTutorial())
            scheduleOnce(&MenuHUDLayer::showCantMenuIconTutorial, refusalDelay);
        else
            handler();
    });
}

void MenuHUDLayer::shopButtonPressed() {
    logLine("#DBG_MENU_HUD: shop button pressed, activated? %d", isActive());
    // The shop cannot go through afterTutorial(), as it has to open at one stage of the tutorial,
    // microphoneBuyStage.
    if (house().isInTutorial() && house().tutorialStage() != microphoneBuyStage)
        scheduleOnce(&MenuHUDLayer::showCantMenuIconTutorial, 0);
    else
        house().showShopHUD();
}

void MenuHUDLayer::phoneButtonPressed() {
    logLine("Player fame level is %d, required is %d", core().player->fameLevel + 1, phoneLevel);
    // Reached through afterTutorial(), as the studio's press is, so during the tutorial that
    // refusal comes first and the level is not looked at.
    if (hasReached(phoneLevel))
        house().showVaroVozovSettingsHUD();
    else
        notice("SPS_FameLevelError_Title",
               levelNeeded("SPS_FameLevelError_Message", phoneLevel, "SPS_FameLevelError2_Message"));
}

void MenuHUDLayer::studioButtonPressed() {
    if (hasReached(studioLevel))
        house().switchToStudioMode();
    else
        notice("Studio_FameLevelError_Title",
               levelNeeded("Studio_FameLevelError_Message", studioLevel, "Studio_FameLevelError_Message2"),
               AlertId::studioLevelTooLow);
}

void MenuHUDLayer::showCantMenuIconTutorial() {
    notice("Tutorial_CantMenuIconAlert_Title", text("Tutorial_CantMenuIconAlert_Message"),
           AlertId::tutorialDockIcon);
}

} // namespace vantor
