// Moving an item, and placing one that is being bought. The controller decides where it may stand.
#include "core/app_core_layer.h"
#include "engine/log.h"
#include "foundation/ui/build.h"
#include "world/house/house_scene_layer.h"
#include "world/map/map_geometry.h"
#include "world/map/tap_rule.h"
#include "world/map/tile_map_layer.h"

namespace vantor {
namespace {

bool belongsOnWall(const HouseItem& item) {
    return item.isWindowLike || item.layerId == HouseLayer::walls;
}

} // namespace

void TileMapLayer::itemMoveButtonPressed() {
    removeAvatar();
    itemMenuState_ = ItemMenuState::moving;
    directionBeforeMove_ = selectedItem_->direction;

    startMenu();
    if (selectedItem_->rotatable)
        addMenuButton("rotate", onPress(&TileMapLayer::itemRotateCWButtonPressed));
    addMenuButton(selectedItem_->rotatable ? "tick" : "tick_2",
                  onPress(&TileMapLayer::moveTickButtonPressed));
    positionMenu();
    house().completeTutorialStage(TutorialStage::pressMove);
}

void TileMapLayer::showItemBuyMenuForItem(HouseItem* item, Tile tile) {
    select(item, tile, ItemMenuState::placing);

    startMenu();
    if (item->rotatable)
        addMenuButton("rotate", onPress(&TileMapLayer::itemRotateCWButtonPressed));
    addMenuButton(item->rotatable ? "cross" : "cross_2", [this] { buyCrossButtonPressed(); });
    addMenuButton("tick", onPress(&TileMapLayer::buyOkButtonPressed));
    positionMenu();
}

/// A wall shows above its tile, so for what belongs there the tile below the tapped one is tried first.
void TileMapLayer::tapMoveTarget(Tile tile) {
    if (!belongsOnWall(*selectedItem_) || !moveItemToTileCoord(getTileCoordBelowTileCoord(tile)))
        moveItemToTileCoord(tile);
}

bool TileMapLayer::moveItemToTileCoord(Tile tile) {
    const bool fits = belongsOnWall(*selectedItem_) ? house().isTileCoordHouseWall(tile)
                                                    : house().isTileCoordInsideHouse(tile);
    if (!fits || tile == itemTile_)
        return false;
    // Coming down from a table must not take the last tile on which the star can stand.
    if (selectedItem_->placementLevel == PlacementLevel::upper &&
        !house().findBlankCoordForAvatarExcept(tile))
        return false;
    const MoveResult result = house().tryMoveItem(selectedItem_, itemTile_, tile);
    logLine("Move result is %d", result);
    if (result == MoveResult::refused)
        return false;

    core().playSFX(Sfx::click);
    itemTile_ = tile;
    drawAllItems();
    positionMenu();
    return true;
}

void TileMapLayer::itemRotateCWButtonPressed() {
    if (selectedItem_->placementLevel == PlacementLevel::upper)
        house().rotateUpperItem(true, itemTile_);
    else
        house().rotateLowerItem(true, itemTile_);
    drawAllItems();
}

void TileMapLayer::moveTickButtonPressed() {
    house().server_moveRoomItem(*selectedItem_);
    if (companionItem_)
        house().server_moveRoomItem(*companionItem_);
    endMove();
    core().server_setPlayer(); // the star may have had to step aside
    house().completeTutorialStage(TutorialStage::confirmMove);
}

void TileMapLayer::cancelMove() {
    if (itemTile_ != selectedItem_->previousPosition)
        house().tryMoveItem(selectedItem_, itemTile_, selectedItem_->previousPosition);
    selectedItem_->rotateToDirection(directionBeforeMove_);
    endMove();
}

void TileMapLayer::endMove() {
    house().positionAvatarAtBlankTile(true);
    addAvatar();
    closeItemMenu();
}

void TileMapLayer::buyOkButtonPressed() {
    const Ref<HouseItem> item = endSelection(); // first, as the controller may offer another copy at once
    house().purchaseBuyingItemAtTileCoord(itemTile_, item->placementLevel, item->direction);
}

void TileMapLayer::buyCrossButtonPressed() {
    if (house().tutorialStage() == TutorialStage::placeMicrophone) {
        return notice("Tutorial_CantMenuIconAlert_Title", text("Tutorial_CantMenuIconAlert_Message"),
                      AlertId::tutorialBuyCross);
    }
    core().playSFX(Sfx::click);
    cancelPlacement();
}

void TileMapLayer::cancelPlacement() {
    house().dontBuyItem(endSelection(), itemTile_);
}

} // namespace vantor
