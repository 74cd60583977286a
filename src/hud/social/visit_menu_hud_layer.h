// The dock in a friend's house: go home, jam, or play the superjam.
#pragma once

#include "foundation/model/player.h"
#include "hud/common/panel.h"

namespace vantor {

class VisitMenuHUDLayer : public Panel {
public:
    /// Builds the icons for what this friend offers now, and activates the dock.
    void setupWithPlayer(const Player& star);

private:
    void exitButtonPressed();
    void jamButtonPressed();
    void superJamButtonPressed();

    Ref<Menu> iconMenu_;
    bool jamAvailable_ = false;
    bool superJamAvailable_ = false;
};

} // namespace vantor
