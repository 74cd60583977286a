// Visits, the studio and backstage: each shows other grids on the same map, over a dock of its own.
#include "core/app_core_layer.h"
#include "core/requests/bodies.h"
#include "engine/log.h"
#include "foundation/platform/random.h"
#include "hud/home/status_hud_layer.h"
#include "world/house/house_scene_layer.h"
#include "world/house/room_records.h"
#include "world/map/tile_map_layer.h"

#include <algorithm>

namespace vantor {
namespace {

constexpr float friendWalkSeconds = 5;
constexpr int bonusReelMultiplier = 10;

// Whatever is neither visit nor studio comes out as BACKSTAGE, home included, so leaveMode returns
// before asking for home.
const char* analyticsEventOf(HouseMode mode) {
    return mode == HouseMode::visit ? "VISIT" : mode == HouseMode::studio ? "STUDIO" : "BACKSTAGE";
}

} // namespace

// What the modes share

void HouseSceneLayer::enterMode(HouseMode mode, HouseGrid grid, Beneath screens) {
    abandonItemWork();
    if (screens == Beneath::closes)
        closeScreens(Sweep::everything);
    // Ends an earlier mode first, so the tile and facing saved below are those of the house. It
    // would also close every screen, so Beneath::stays holds only when the mode is home, as
    // visitFriend makes sure.
    leaveMode();
    FlurryService::sharedInstance().logTimedEvent(analyticsEventOf(mode));

    bringAvatarBack();
    tileMapLayer->stopAvatarWalking();
    tileMapLayer->avatar->savedTileCoord = tileMapLayer->avatar->tileCoord;
    tileMapLayer->avatar->savedFacing = tileMapLayer->avatar->facing();
    tileMapLayer->cleanUpSprites();
    bubblesOff();
    hideMenuHUDQuick();

    mode_ = mode;
    awayGrid_ = std::move(grid);
    tileMapLayer->drawAllBlank();
    tileMapLayer->drawAllItems();
    activateHUDLevel1();
}

void HouseSceneLayer::leaveMode() {
    if (mode_ == HouseMode::home)
        return;
    // Cleared before the screens close: a screen that calls giveUpArrivingVisit as it goes then
    // gets an early return instead of ending the mode a second time.
    isVisitArriving_ = false;
    closeScreens(Sweep::everything);
    // mode_ is already home while the rest is taken down, so a nested call returns at the first
    // check and the timed event ends once.
    const HouseMode left = std::exchange(mode_, HouseMode::home);
    if (left == HouseMode::home) // a screen has ended the mode as it closed
        return;
    FlurryService::sharedInstance().endTimedEvent(analyticsEventOf(left));
    awayGrid_.reset();
    modeDock_.release();

    if (left == HouseMode::visit) {
        unschedule(&HouseSceneLayer::randomMoveFriend);
        visitedPlayer = nullptr;
        statusHUD->setForNotVisiting();
        tileMapLayer->resetViewpoint();
    } else if (left == HouseMode::studio) {
        studioSong = nullptr;
        statusHUD->setForNotStudio();
        tileMapLayer->resetStudioAvatars();
        tileMapLayer->setForNotStudio();
    } else {
        statusHUD->setForNotBackstage();
        tileMapLayer->setForNotBackstage();
    }

    updateStatusHUDForPlayer(*core().player);
    tileMapLayer->drawAllBlank();
    tileMapLayer->drawAllItems();
    tileMapLayer->stopAvatarWalking();
    // visitFriend dressed the avatar as the friend, so the player's own looks are put back, then
    // the tile and facing that enterMode saved. An unset facing leaves the avatar as it stands.
    tileMapLayer->avatar->getChoicesFromPlayer(*core().player);
    tileMapLayer->positionAvatarAtCoord(tileMapLayer->avatar->savedTileCoord);
    if (tileMapLayer->avatar->savedFacing != AvatarDirection::unset)
        tileMapLayer->avatar->setupFacing(tileMapLayer->avatar->savedFacing);
    activateHUDLevel1();
}

Panel* HouseSceneLayer::installModeDock(PanelSlot dock) {
    modeDock_.release();
    modeDock_ = std::move(dock);
    Panel* panel = modeDock_.panel;
    modeDock_.setMember(panel);
    addChild(panel, HouseZ::map);
    // The visit's dock stays where it was made; the others start at y -65 and slide up to 0.
    if (!isVisiting()) {
        panel->setPosition({0, -65});
        movePanel(*panel, 0, Motion::slides);
    }
    activateHUDLevel0();
    return panel;
}

// Visits. One begins at once, over a blank map, with the star dressed as the friend; the friend's house fills
// the map when it arrives, and the friends screen waits over it until then.

void HouseSceneLayer::visitFriend(Player* star) {
    if (mode_ != HouseMode::home)
        return;
    enterMode(HouseMode::visit, HouseGrid(star->houseSize), Beneath::stays);
    isVisitArriving_ = true;
    visitedPlayer = star;
    core().setFameBarBoundariesForPlayer(*star);
    tileMapLayer->avatar->getChoicesFromPlayer(*star);
    tileMapLayer->resetViewpoint();
    // Queued before the request goes out, so that the reply finds its own entry at the front.
    visitsAsked_.emplace_back(star);
    core().request("getRoomItems.php", objectWith("user_id", star->userId), this,
                   &HouseSceneLayer::visitedRoomLoadedData);
}

void HouseSceneLayer::giveUpArrivingVisit() {
    // Entries are blanked, not removed, because each reply still to come takes one from the front.
    // If a visit to A is called off and B is asked next, the queue is null, B: A's reply takes the
    // null and shows nothing, and B's reply takes B.
    std::ranges::fill(visitsAsked_, nullptr);
    if (!isVisitArriving_)
        return;
    hideLoading();
    leaveMode();
}

bool HouseSceneLayer::visitedRoomLoadedData(const EngineString& reply) {
    const Json list = Json::parse(reply);
    if (!list.isArray())
        return false;
    // A reply that comes after requestsDropped emptied the queue is accepted and ignored.
    if (visitsAsked_.empty())
        return true;
    const Ref<Player> star = visitsAsked_.front();
    visitsAsked_.pop_front();
    if (star && isVisitArriving_ && star == visitedPlayer) {
        HouseGrid rooms(star->houseSize);
        readRoomItems(list, rooms);
        readyToVisitFriend(star, std::move(rooms));
    }
    return true;
}

void HouseSceneLayer::readyToVisitFriend(Player* star, HouseGrid rooms) {
    // Cleared before closeScreens, or the waiting friends screen would call the visit off as it
    // closed.
    isVisitArriving_ = false;
    hideLoading();
    closeScreens(Sweep::everything);
    awayGrid_ = std::move(rooms);
    tileMapLayer->drawAllBlank();
    tileMapLayer->drawAllItems();
    visitUpdateStatusHUDForPlayer(*star);
    statusHUD->setForVisiting();
    // Needs the friend's grid in place, since the blank tile is sought there.
    positionAvatarAtBlankTile(false);
    schedule(&HouseSceneLayer::randomMoveFriend, friendWalkSeconds);
    openVisitDock();
}

void HouseSceneLayer::randomMoveFriend() {
    // With randomBelow(n) drawing 0 to n - 1, a house of size 6 gives firstInside to firstInside +
    // 5 on each axis. Whether something stands on the tile is not looked at here.
    const int x = HouseGrid::firstInside + randomBelow(houseSize());
    const int y = HouseGrid::firstInside + randomBelow(houseSize());
    tileMapLayer->moveAvatarUsingTileCoord({x, y});
}

void HouseSceneLayer::stopVisitingFriend() {
    if (!isVisiting())
        return;
    // leaveMode closes every screen, so the friends screen can open only after it.
    leaveMode();
    showFriendsHUD(true);
}

void HouseSceneLayer::recordJam() {
    // Call this only during a visit: leaveMode sets visitedPlayer to null.
    visitedPlayer->lastTimeJammed = core().getServerNowTime();
    for (Player* star : core().friends) { // the list may have been loaded anew since the visit began
        if (star->userId == visitedPlayer->userId)
            star->lastTimeJammed = visitedPlayer->lastTimeJammed;
    }
    updateVisitDock();
    core().server_jamWithUser(visitedPlayer->userId);
}

void HouseSceneLayer::jamWithVisitingFriend() {
    if (!isVisiting())
        return;
    recordJam();
    showJamHUDWithPlayer(visitedPlayer);
}

void HouseSceneLayer::jamWithVisitingFriendGameFinished() {
    // The game layer goes even if the visit has ended; only the record needs the friend.
    if (isVisiting())
        recordJam();
    hideJamGame();
}

ObjectArray<HouseItem> HouseSceneLayer::getVisitingInstrumentsArray() const {
    ObjectArray<HouseItem> items = isVisiting() ? grid().items() : ObjectArray<HouseItem>();
    std::erase_if(items, [](const HouseItem* item) { return item->layerId != HouseLayer::instruments; });
    return items;
}

ObjectArray<HouseItem> HouseSceneLayer::getTwoRandomFriendInstruments() const {
    ObjectArray<HouseItem> instruments = getVisitingInstrumentsArray();
    const int count = static_cast<int>(instruments.size());
    // With fewer than two there is no second one to draw.
    if (count < 2)
        return instruments;
    const int first = randomBelow(count);
    logLine("Rand 1 is %d of %d", first, count);
    int second = randomBelow(count);
    // Ends because there are at least two to choose from. With three instruments and first at 1, a
    // second draw of 1 is repeated until it gives 0 or 2.
    while (second == first)
        second = randomBelow(count);
    logLine("Rand 2 is %d of %d", second, count);
    return {instruments[first], instruments[second]};
}

// Backstage

void HouseSceneLayer::switchToBackstageMode() {
    if (isBackstage() || isInTutorial())
        return;
    enterMode(HouseMode::backstage, HouseGrid(paintedRoomSize));
    statusHUD->setForBackstage();
    tileMapLayer->setForBackstage();
    tileMapLayer->positionAvatarAtCoord({6, 5});
    tileMapLayer->avatar->setupLeft();
    openBackstageDock();
    // leaveMode does not touch the sound; stopVisitingBackstage swaps it back.
    core().stopThemeMusic();
    core().startBackstageNoise();
}

void HouseSceneLayer::exitMiniGameMode() {
    if (!isBackstage())
        return;
    core().startBackstageNoise();
    // The bonus reel needs a multiplier of exactly 10; a higher or lower one goes without.
    showBackstageReward(AppCoreLayer::varovozovRewardMultiplierFromReturnTime(core().player->returnTime) ==
                        bonusReelMultiplier);
}

void HouseSceneLayer::startStageWalk() {
    if (isBackstage())
        tileMapLayer->moveAvatarOnStage();
}

void HouseSceneLayer::stopVisitingBackstage() {
    if (!isBackstage())
        return;
    leaveMode();
    core().stopBackstageNoise();
    core().startThemeMusic();
    core().checkNews();
}

} // namespace vantor
