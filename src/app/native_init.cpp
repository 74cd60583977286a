#include "app/native_init.h"

#include "app/game_application.h"
#include "engine/director.h"
#include "engine/sound_engine.h"
#include "engine/texture.h"

namespace vantor {
namespace {

/// Not freed at exit: a host that ends the game says so with nativeShutdown.
std::unique_ptr<GameApplication>& application() {
    static auto& running = *new std::unique_ptr<GameApplication>;
    return running;
}

} // namespace

LaunchSettings& launchSettings() {
    static LaunchSettings settings{.serverAddress = VANTOR_SERVER_ADDRESS};
    return settings;
}

void nativeInit(int width, int height) {
    if (application())
        return TextureCache::sharedTextureCache().reloadAllTextures();

    Director::sharedDirector().setViewSize({static_cast<float>(width), static_cast<float>(height)});
    application() = std::make_unique<GameApplication>(launchSettings());
    application()->run();
}

Application* currentApplication() {
    return application().get();
}

int pendingRequestCount() {
    return application() ? application()->getLayer()->pendingRequestCount() : 0;
}

void nativeShutdown() {
    if (application())
        application()->applicationWillTerminate();
    SoundEngine::sharedEngine().stopBackgroundMusic();
    Director::sharedDirector().runWithScene(nullptr); // while the controller is there for the scene to call
    Director::sharedDirector().step();
    application().reset();
    Director::sharedDirector().end();
}

} // namespace vantor
