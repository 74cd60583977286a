// The star on the map: its place among the furniture, and its walks.
#include "world/house/house_scene_layer.h"
#include "world/map/backstage_plan.h"
#include "world/map/map_geometry.h"
#include "world/map/path_finder.h"
#include "world/map/tap_rule.h"
#include "world/map/tile_map_layer.h"

namespace vantor {

void TileMapLayer::addAvatar() {
    // The avatar is added just once, but its depth is kept up to date from here on even when it
    // was already on the map.
    if (!isAvatarOnMap())
        tiledMap_->add(avatar);
    startAvatarReordering();
}

void TileMapLayer::removeAvatar() {
    stopAvatarWalking();
    stopAvatarReordering();
    avatar->removeFromParent();
}

void TileMapLayer::positionAvatarAtCoord(Tile tile) {
    // The tile is set first, since stopAvatarWalking puts the sprite on the corner of whatever
    // tile tileCoord holds.
    avatar->tileCoord = tile;
    stopAvatarWalking();
}

void TileMapLayer::startAvatarReordering() {
    schedule(&TileMapLayer::reorderPlayerZ);
}

void TileMapLayer::stopAvatarReordering() {
    unschedule(&TileMapLayer::reorderPlayerZ);
}

void TileMapLayer::reorderPlayerZ() {
    // Depth comes from the sprite's position rather than its tile, so it changes in the middle of
    // a step too.
    avatar->setVertexZ(depth::ofAvatar(avatar->position()));
}

void TileMapLayer::moveAvatarUsingTileCoord(Tile tile) {
    if (!tile.isOnGrid())
        return;
    if (!house().isVisiting())
        flashFloorSpriteAtTileCoord(tile);
    // During a walk a tap just replaces the queued target, so the last of several taps wins;
    // walkChosenPath takes it up when the current step ends.
    if (walking_)
        queuedTarget_ = tile;
    else if (tile != avatar->tileCoord)
        startWalk(tile);
}

void TileMapLayer::stopAvatarWalking() {
    walking_ = false;
    queuedTarget_.reset();
    path_.clear();
    unschedule(&TileMapLayer::walkChosenPath);
    avatar->stopWalking();
    avatar->setPosition(tileCoordToTileCorner(avatar->tileCoord));
    reorderPlayerZ();
}

bool TileMapLayer::isWalkable(Tile tile) const {
    // On the way to the stage the room's edge is no bound; the props alone stand in the way.
    const bool isOpen = house().isTileCoordInsideHouse(tile) || (stageWalk_ && tile.isOnGrid());
    return isOpen && house().isLowerItemBlankAtTileCoord(tile) &&
           !(house().isBackstage() && backstage::holdsProp(tile));
}

void TileMapLayer::startWalk(Tile target) {
    walking_ = true;
    queuedTarget_ = target;
    walkChosenPath();
}

void TileMapLayer::walkChosenPath() {
    // Taking the target empties the queue, so later steps follow the path already found. A new
    // target drops the rest of that path, and the avatar's own tile as target leaves it empty,
    // which ends the walk.
    if (const auto target = std::exchange(queuedTarget_, {})) {
        path_.clear();
        if (target != avatar->tileCoord)
            path_ = findPath(avatar->tileCoord, *target, [this](Tile tile) { return isWalkable(tile); });
    }
    if (path_.empty())
        return arrive();

    avatar->startWalkingToPoint(tileCoordToTileCorner(path_.front()), path_.front());
    path_.pop_front();
    scheduleOnce(&TileMapLayer::walkChosenPath, AvatarAnimSprite::stepSeconds);
}

void TileMapLayer::arrive() {
    walking_ = false;
    if (stageWalk_)
        moveAvatarOnStagePart2();
    house().completeTutorialStage(TutorialStage::walk);
}

} // namespace vantor
