// The backstage overlay.
#include "hud/home/backstage_menu_hud_layer.h"
#include "world/house/house_scene_layer.h"

namespace vantor {

void HouseSceneLayer::openBackstageDock() {
    openModeDock(backstageMenuHUD)->setup();
}

// Uses backstageMenuHUD unchecked, so the dock from openBackstageDock() must be in place before
// this is called.
void HouseSceneLayer::showBackstageReward(bool withBonusReel) {
    if (withBonusReel)
        backstageMenuHUD->setupForBonus();
    else
        backstageMenuHUD->setupForSummary();
}

} // namespace vantor
