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

const char* analyticsEventOf(HouseMode mode) {
    return mode == HouseMode::visit ? "VISIT" : mode == HouseMode::studio ? "STUDIO" : "BACKSTAGE";
}

} // namespace

// What the modes share

void HouseSceneLayer::enterMode(HouseMode mode, HouseGrid grid) {
    abandonItemWork();
    closeScreens(Sweep::everything);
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
    closeScreens(Sweep::everything);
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
    if (!isVisiting()) {
        panel->setPosition({0, -65});
        movePanel(*panel, 0, Motion::slides);
    }
    activateHUDLevel0();
    return panel;
}

// Visits. One begins only when the friend's house has arrived, so giving up on it leaves nothing to undo.

void HouseSceneLayer::visitFriend(Player* star) {
    if (mode_ != HouseMode::home)
        return;
    std::ranges::fill(visitsAsked_, nullptr);
    visitsAsked_.emplace_back(star);
    core().request("getRoomItems.php", objectWith("user_id", star->userId), this,
                   &HouseSceneLayer::visitedRoomLoadedData);
}

bool HouseSceneLayer::visitedRoomLoadedData(const EngineString& reply) {
    const Json list = Json::parse(reply);
    if (!list.isArray())
        return false;
    if (visitsAsked_.empty())
        return true;
    const Ref<Player> star = visitsAsked_.front();
    visitsAsked_.pop_front();
    if (star && mode_ == HouseMode::home) {
        HouseGrid rooms(star->houseSize);
        readRoomItems(list, rooms);
        readyToVisitFriend(star, std::move(rooms));
    }
    return true;
}

void HouseSceneLayer::readyToVisitFriend(Player* star, HouseGrid rooms) {
    hideLoading();
    enterMode(HouseMode::visit, std::move(rooms));
    visitedPlayer = star;
    core().setFameBarBoundariesForPlayer(*star);
    visitUpdateStatusHUDForPlayer(*star);
    statusHUD->setForVisiting();
    tileMapLayer->resetViewpoint();
    tileMapLayer->avatar->getChoicesFromPlayer(*star);
    positionAvatarAtBlankTile(false);
    schedule(&HouseSceneLayer::randomMoveFriend, friendWalkSeconds);
    openVisitDock();
}

void HouseSceneLayer::randomMoveFriend() {
    const int x = HouseGrid::firstInside + randomBelow(houseSize());
    const int y = HouseGrid::firstInside + randomBelow(houseSize());
    tileMapLayer->moveAvatarUsingTileCoord({x, y});
}

void HouseSceneLayer::stopVisitingFriend() {
    if (!isVisiting())
        return;
    leaveMode();
    showFriendsHUD(true);
}

void HouseSceneLayer::recordJam() {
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
    ObjectArray<HouseItem> left = getVisitingInstrumentsArray();
    ObjectArray<HouseItem> drawn;
    while (drawn.size() < 2 && !left.empty()) {
        const int count = static_cast<int>(left.size());
        const int index = randomBelow(count);
        logLine(drawn.empty() ? "Rand 1 is %d of %d" : "Rand 2 is %d of %d", index, count);
        const auto pick = left.begin() + index;
        drawn.push_back(*pick);
        left.erase(pick);
    }
    return drawn;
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
    core().stopThemeMusic();
    core().startBackstageNoise();
}

void HouseSceneLayer::exitMiniGameMode() {
    if (!isBackstage())
        return;
    core().startBackstageNoise();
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
