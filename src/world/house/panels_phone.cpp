// The news list and the phone.
#include "core/app_core_layer.h"
#include "hud/social/news_hud_layer.h"
#include "hud/social/phone/varo_vozov_settings_hud_layer.h"
#include "world/house/house_scene_layer.h"

namespace vantor {

void HouseSceneLayer::showNewsHUD() {
    openScreen(ScreenId::news, newsHUD)->setup();
}

void HouseSceneLayer::hideNewsHUD() {
    closeScreen(ScreenId::news);
    // A reward that the player has neither taken nor given up comes back with the next news: the back key and
    // the background close the list without asking, and must not cost the player what it still owed.
    std::erase_if(core().news, [](const NewsItem* item) { return !item->isOwed(); });
    core().newsRead();
}

void HouseSceneLayer::showVaroVozovSettingsHUD() {
    openScreen(ScreenId::phone, varoVozovSettingsHUD)->reloadSettings();
}

void HouseSceneLayer::hideVaroVozovSettingsHUD() {
    closeScreen(ScreenId::phone);
}

void HouseSceneLayer::loadedVaroVozovSettings() {
    hideLoading();
    if (varoVozovSettingsHUD)
        varoVozovSettingsHUD->setupForPlayer(core().player);
}

PhoneScreenDelegate* HouseSceneLayer::phoneScreen() {
    return varoVozovSettingsHUD;
}

} // namespace vantor
