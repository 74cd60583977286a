// The dock of the star's own house: shop, wardrobe and phone on the left; friends, posters and studio right.
#pragma once

#include "hud/common/panel.h"

namespace vantor {

/// Active from the start.
class MenuHUDLayer : public Panel {
public:
    bool init() override;

    /// The phone and the studio are dimmed until the star is famous enough.
    void testVaroVozovButtonOn();
    void testRecordButtonOn();
    /// The badge counts the friend requests that wait for the player.
    void testFriendsBadgeNumber();

private:
    Handler afterTutorial(Handler handler);
    void shopButtonPressed();
    void phoneButtonPressed();
    void studioButtonPressed();
    void showCantMenuIconTutorial();
    /// Every second, while the dock is active: every icon takes presses again.
    void checkMenuActivation();

    Ref<Menu> houseIconMenu_;
    Ref<Menu> socialIconMenu_;
    Ref<MenuItem> phoneItem_;
    Ref<MenuItem> studioItem_;
    Ref<Sprite> friendsBadge_;
    Ref<Label> friendsBadgeLabel_;
};

} // namespace vantor
