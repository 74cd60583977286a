/*
 * Makes the central controller and serves as its source of scenes. The menu and house scenes are
 * handed over paired with their layer, a minigame as a bare scene.
 */
#include "app/game_application.h"

#include "minigames/minigames.h"
#include "world/house/house_scene_layer.h"
#include "world/start/menu_scene_layer.h"

namespace vantor {

GameApplication::~GameApplication() {
    Common::sharedCommon().menuSceneLayer = nullptr;
}

bool GameApplication::initInstance() {
    // SceneSource is a private base, so the conversion must be made here, where it is accessible.
    layer_ = make<AppCoreLayer>(static_cast<SceneSource&>(*this), settings_);
    return layer_->initInstance();
}

SceneSource::Made<StartScreenDelegate> GameApplication::makeMenuScene() {
    const auto scene = create<MenuScene>();
    Common::sharedCommon().menuSceneLayer = scene->getLayer();
    return {scene, scene->getLayer()};
}

SceneSource::Made<HouseDelegate> GameApplication::makeHouseScene() {
    const auto scene = create<HouseScene>();
    return {scene, scene->getLayer()};
}

Ref<Scene> GameApplication::makeMinigameScene(SceneId id) {
    return makeMinigame(id);
}

} // namespace vantor
