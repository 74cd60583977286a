// The poster browser, and the designer and the list that open over it.
#include "core/app_core_layer.h"
#include "hud/social/posters/poster_create_hud_layer.h"
#include "hud/social/posters/poster_hud_layer.h"
#include "hud/social/posters/poster_view_hud_layer.h"
#include "world/house/house_scene_layer.h"

namespace vantor {

void HouseSceneLayer::showPosterHUD() {
    // A call while the browser is already up does nothing, so each opening logs one timed event
    // and runs startup() once.
    if (posterHUD)
        return;
    FlurryService::sharedInstance().logTimedEvent("POSTERS");
    openScreen(ScreenId::posters, posterHUD)->startup();
}

void HouseSceneLayer::hidePosterHUD() {
    if (!posterHUD)
        return;
    // Copied before closeScreen, since the gains belong to the layer that is about to be closed
    // and the pop-up below still needs them.
    const PosterHUDLayer::Gains gains = posterHUD->gains;
    hideLoading();
    closeScreen(ScreenId::posters);
    // Either gain is enough: 3 fame and 0 coins bring the pop-up, while 0 and 0 bring none,
    // whatever the number of posters.
    if (gains.coins > 0 || gains.fame > 0)
        showPosterCreateIncomeHUDWithFameAndCoins(gains.fame, gains.coins, gains.posters);
}

void HouseSceneLayer::showPosterCreateHUD(const PosterPlace& place) {
    openScreen(ScreenId::posterDesigner, posterCreateHUD, Beneath::stays)->setupWithPlace(place);
}

void HouseSceneLayer::hidePosterCreateHUD() {
    closeScreen(ScreenId::posterDesigner);
}

void HouseSceneLayer::showPosterViewHUD() {
    openScreen(ScreenId::posterList, posterViewHUD, Beneath::stays);
}

void HouseSceneLayer::hidePosterViewHUD() {
    hideLoading();
    closeScreen(ScreenId::posterList);
}

void HouseSceneLayer::loadedPosters() {
    // The list may have been closed by the time the posters arrive.
    if (posterViewHUD)
        posterViewHUD->makeFirstScreen();
}

PosterBrowserDelegate* HouseSceneLayer::posterBrowser() {
    return posterHUD;
}

} // namespace vantor
