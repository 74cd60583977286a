// The news list and the phone.
#include "core/app_core_layer.h"
#include "world/house/house_scene_layer.h"

namespace vantor {

void HouseSceneLayer::showNewsHUD() {
    core().newsRead();
}

void HouseSceneLayer::hideNewsHUD() {}

void HouseSceneLayer::showVaroVozovSettingsHUD() {}

void HouseSceneLayer::hideVaroVozovSettingsHUD() {
    closeScreen(ScreenId::phone);
}

void HouseSceneLayer::loadedVaroVozovSettings() {}

PhoneScreenDelegate* HouseSceneLayer::phoneScreen() {
    return nullptr;
}

} // namespace vantor
