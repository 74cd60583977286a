// The poster browser, designer and list.
#include "world/house/house_scene_layer.h"

namespace vantor {

void HouseSceneLayer::showPosterHUD() {}

void HouseSceneLayer::hidePosterHUD() {}

void HouseSceneLayer::showPosterCreateHUD(const PosterPlace& /*place*/) {}

void HouseSceneLayer::hidePosterCreateHUD() {
    closeScreen(ScreenId::posterDesigner);
}

void HouseSceneLayer::showPosterViewHUD() {}

void HouseSceneLayer::hidePosterViewHUD() {
    closeScreen(ScreenId::posterList);
}

void HouseSceneLayer::loadedPosters() {}

PosterBrowserDelegate* HouseSceneLayer::posterBrowser() {
    return nullptr;
}

} // namespace vantor
