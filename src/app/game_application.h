// The game as the engine runs it: it makes the central controller, and the scenes that it asks for.
#pragma once

#include "core/app_core_layer.h"
#include "engine/application.h"

namespace vantor {

class GameApplication : public Application, private SceneSource {
public:
    explicit GameApplication(LaunchSettings settings) : settings_(std::move(settings)) {}
    ~GameApplication() override;

    AppCoreLayer* getLayer() const { return layer_; }

    bool initInstance() override;
    bool applicationDidFinishLaunching() override { return layer_->applicationDidFinishLaunching(); }
    void applicationDidEnterBackground() override { layer_->applicationDidEnterBackground(); }
    void applicationWillEnterForeground() override { layer_->applicationWillEnterForeground(); }
    void applicationWillTerminate() override { layer_->applicationWillTerminate(); }

private:
    Made<StartScreenDelegate> makeMenuScene() override;
    Made<HouseDelegate> makeHouseScene() override;
    Ref<Scene> makeMinigameScene(SceneId id) override;

    LaunchSettings settings_;
    Ref<AppCoreLayer> layer_;
};

} // namespace vantor
