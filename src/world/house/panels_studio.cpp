// The studio's dock and screens.
#include "world/house/house_scene_layer.h"

namespace vantor {

void HouseSceneLayer::openStudioDock() {}

void HouseSceneLayer::showSongChoiceHUD() {}

void HouseSceneLayer::hideSongChoiceHUD() {}

void HouseSceneLayer::showInstrumentPickHUD() {}

void HouseSceneLayer::hideInstrumentPickHUD() {
    closeScreen(ScreenId::instrumentPick);
}

void HouseSceneLayer::showSongResultHUD() {}

void HouseSceneLayer::hideSongResultHUD() {}

void HouseSceneLayer::addedSong() {}

void HouseSceneLayer::showSongHistoryHUD() {}

void HouseSceneLayer::hideSongHistoryHUD() {
    closeScreen(ScreenId::songHistory);
}

void HouseSceneLayer::loadedSongs(const ObjectArray<Song>& /*songs*/) {}

} // namespace vantor
