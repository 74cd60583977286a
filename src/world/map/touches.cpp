// One finger drags or taps the map; two pinch it.
#include "core/app_core_layer.h"
#include "engine/director.h"
#include "engine/log.h"
#include "foundation/ui/build.h"
#include "world/house/house_scene_layer.h"
#include "world/map/map_geometry.h"
#include "world/map/tap_rule.h"
#include "world/map/tile_map_layer.h"

#include <algorithm>

namespace vantor {
namespace {

constexpr float leastPinch = 5;
constexpr float pinchPerZoom = 1000;

float dragThreshold() {
    return Director::sharedDirector().viewSize().width > designSize.width ? 6 : 4;
}

TileContents contentsOf(Tile tile) {
    if (!tile.isOnGrid())
        return {};
    return {.isInside = house().isTileCoordInsideHouse(tile),
            .hasLower = !house().isLowerItemBlankAtTileCoord(tile),
            .hasUpper = !house().isUpperItemBlankAtTileCoord(tile),
            .upperIsWindow = house().isUpperItemWindowAtTileCoord(tile)};
}

/// A panel covers what its own pictures do: its background, its box or its bubble.
bool covers(const Node& panel, Point screen) {
    const Point point = panel.convertToNodeSpace(screen);
    return panel.isVisible() && std::ranges::any_of(panel.children(), [point](const Node* part) {
               return dynamic_cast<const Sprite*>(part) && part->isVisible() &&
                      part->boundingBox().contains(point);
           });
}

} // namespace

bool TileMapLayer::isCoveredAt(Point screen) const {
    return std::ranges::any_of(house().children(),
                               [screen](const Node* panel) { return covers(*panel, screen); });
}

/// The map follows a finger while it answers, and while the shop's tray is out, so that the room can be
/// looked over for a place.
bool TileMapLayer::isDraggable() const {
    return active_ || house().inHUDShop();
}

bool TileMapLayer::touchBegan(const Touch& touch) {
    if (!isDraggable() || isCoveredAt(touch.location))
        return false;
    unschedule(&TileMapLayer::glideCamera);
    if (press_ && press_->touchId != touch.id)
        press_.reset(); // a second finger: neither is a tap or a drag
    else
        press_ = Press{.touchId = touch.id};
    return true;
}

void TileMapLayer::touchMoved(const Touch& touch) {
    logLine("#DBG_TML: touch moved, activated? %d ", active_);
    if (!press_ || press_->touchId != touch.id || !isDraggable() || house().isBackstage())
        return;
    const Point way = touch.location - touch.previousLocation;
    if (!press_->isDrag && way.length() < dragThreshold())
        return;
    press_->isDrag = true;
    setViewpoint(camera_.position() + way);
}

void TileMapLayer::touchEnded(const Touch& touch) {
    const auto press = std::exchange(press_, {});
    if (press && press->touchId == touch.id && !press->isDrag && active_)
        tap(screenPointToMapPoint(touch.location));
}

void TileMapLayer::touchCancelled(const Touch&) {
    press_.reset();
}

void TileMapLayer::touchesMoved(std::span<const Touch> touches) {
    // The picture of backstage is no larger than the screen.
    if (touches.size() != 2 || house().isBackstage())
        return;
    const float spread = (touches[0].location - touches[1].location).length() -
                         (touches[0].previousLocation - touches[1].previousLocation).length();
    if (std::abs(spread) <= leastPinch)
        return;
    camera_.zoomBy(spread / pinchPerZoom);
    setViewpoint(camera_.position());
}

void TileMapLayer::tap(Point mapPoint) {
    if (stageWalk_ || house().isInStudio() || house().inHUDObjectiveCompleted())
        return;
    // Whatever the player taps beside the menu, the sky and the city too, is a way of putting it away.
    if (itemMenuState_ == ItemMenuState::open) {
        core().playSFX(Sfx::click);
        closeItemMenu();
        return;
    }
    const Tile tile = mapPointToTileCoord(mapPoint);
    if (!tile.isOnGrid())
        return;

    if (itemMenuState_ != ItemMenuState::none) {
        tapMoveTarget(tile);
    } else if (tile == avatar->tileCoord) {
        tapAvatar();
    } else if (house().isBackstage()) {
        if (!backstageCoordPressed(tile))
            moveAvatarUsingTileCoord(tile);
    } else if (!house().isVisiting()) {
        tapHouse(mapPoint);
    }
}

void TileMapLayer::tapAvatar() {
    if (house().isInTutorial())
        return scheduleOnce(&TileMapLayer::showNoCharacterTutorialAlert, 0.1f);
    core().playSFX(Sfx::click);
    house().showCharacterHUD();
}

void TileMapLayer::tapHouse(Point mapPoint) {
    const Tile tile = mapPointToTileCoord(mapPoint);
    const Tile below = getTileCoordBelowTileCoord(tile);
    switch (tapTarget(contentsOf(tile), contentsOf(below), isInLowerHalfOfTile(mapPoint))) {
    case TapTarget::ground: return moveAvatarUsingTileCoord(tile);
    case TapTarget::lowerItem: return showItemMenuForTileCoord(tile, house().getLowerItemAtTileCoord(tile));
    case TapTarget::upperItem: return showItemMenuForTileCoord(tile, house().getUpperItemAtTileCoord(tile));
    case TapTarget::upperItemBelow:
        return showItemMenuForTileCoord(below, house().getUpperItemAtTileCoord(below));
    }
}

void TileMapLayer::showNoCharacterTutorialAlert() {
    notice("Tutorial_CantCharacterAlert_Title", text("Tutorial_CantCharacterAlert_Message"),
           AlertId::tutorialCharacter);
}

} // namespace vantor
