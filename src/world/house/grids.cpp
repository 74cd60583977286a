// What the map and the panels ask about the grids, and the moves that the map asks for.
#include "engine/log.h"
#include "foundation/saturated.h"
#include "world/house/house_scene_layer.h"
#include "world/map/tile_map_layer.h"

#include <algorithm>

namespace vantor {

int HouseSceneLayer::houseSize() const {
    return grid().size();
}

// Changes the star's own grid, and only its size: no floors or walls are added or taken away.
void HouseSceneLayer::setHouseSize(int size) {
    ownGrid_.setSize(size);
}

bool HouseSceneLayer::isTileCoordInsideHouse(Tile tile) const {
    return grid().isInside(tile);
}

bool HouseSceneLayer::isTileCoordHouseWall(Tile tile) const {
    return grid().isWall(tile);
}

HouseItem* HouseSceneLayer::getFloorItemAtTileCoord(Tile tile) const {
    return grid().at(tile, PlacementLevel::floor);
}

HouseItem* HouseSceneLayer::getLowerItemAtTileCoord(Tile tile) const {
    return grid().at(tile, PlacementLevel::lower);
}

HouseItem* HouseSceneLayer::getUpperItemAtTileCoord(Tile tile) const {
    return grid().at(tile, PlacementLevel::upper);
}

// Also false off the grid, so false does not prove that something stands there.
bool HouseSceneLayer::isLowerItemBlankAtTileCoord(Tile tile) const {
    return grid().isBlank(tile, PlacementLevel::lower);
}

bool HouseSceneLayer::isUpperItemBlankAtTileCoord(Tile tile) const {
    return grid().isBlank(tile, PlacementLevel::upper);
}

bool HouseSceneLayer::isUpperItemWindowAtTileCoord(Tile tile) const {
    const HouseItem* item = getUpperItemAtTileCoord(tile);
    return item && item->isWindowLike;
}

// The item must not be null. Floors and walls can move only while they are being laid, and then by
// exchange, which puts back what they covered; everything else follows the grid's rules for
// moving.
MoveResult HouseSceneLayer::tryMoveItem(HouseItem* item, Tile from, Tile to) {
    logLine("\n\nTry move to (%f, %f) %d %d %d", static_cast<double>(to.x), static_cast<double>(to.y),
            item->placementLevel, item->isUppable, item->isDownable);
    const bool isBeingLaid = placement_ && placement_->copy == item && isFloorOrWall(*item);
    if (isFloorOrWall(*item) && !isBeingLaid)
        return MoveResult::refused;

    const MoveResult result =
        isBeingLaid ? ownGrid_.exchange(item, to, placement_->replacedItem) : grid().move(item, to);
    if (result == MoveResult::refused)
        return result;
    // Asked after the move, so the upper item at the destination may be one that was carried along
    // on a table, and its bubble has to follow too. The move was accepted, so the tile is on the
    // grid and its upper cell holds at least a blank.
    if (!isBeingLaid && (item->hasInteractions || getUpperItemAtTileCoord(to)->hasInteractions))
        tileMapLayer->moveBubbleFromTileCoord(from, to);
    tileMapLayer->drawAllItems();
    return result;
}

void HouseSceneLayer::rotateLowerItem(bool clockwise, Tile tile) {
    // holds() turns down null and blanks, so a tile off the grid or with nothing on it is left
    // alone.
    if (HouseItem* item = getLowerItemAtTileCoord(tile); grid().holds(item))
        item->rotateItem(clockwise);
}

void HouseSceneLayer::rotateUpperItem(bool clockwise, Tile tile) {
    if (HouseItem* item = getUpperItemAtTileCoord(tile); grid().holds(item))
        item->rotateItem(clockwise);
}

// Builds for the size that the grid has now, so setHouseSize() has to come first.
void HouseSceneLayer::makeHouseNew() {
    ownGrid_.furnishAsNew();
    tileMapLayer->drawAllItems();
    server_setAllRoomItems();
}

// The star's place

std::optional<Tile> HouseSceneLayer::findBlankCoordForAvatarExcept(Tile except) const {
    return grid().findBlankCoordForAvatar(except);
}

// Tries the current tile if that is preferred, then the first blank one. In a house with no room
// the star gets (2, 2) even though something stands there.
void HouseSceneLayer::positionAvatarAtBlankTile(bool preferCurrent) {
    logLine("Positioning avatar with house size %d", houseSize());
    constexpr Tile inFullHouse{HouseGrid::firstInside, HouseGrid::firstInside};
    const Tile current = tileMapLayer->avatar->tileCoord;
    tileMapLayer->positionAvatarAtCoord(preferCurrent && grid().canStandOn(current)
                                            ? current
                                            : grid().findBlankCoordForAvatar().value_or(inFullHouse));
}

void HouseSceneLayer::bringAvatarBack() {
    if (tileMapLayer->isAvatarOnMap())
        return;
    positionAvatarAtBlankTile(true);
    tileMapLayer->addAvatar();
}

// The avatar must leave the map first, since bringAvatarBack() does nothing while it is there. Its
// tile is set before that call because it is the preferred place; if it is taken, the star stands
// elsewhere.
void HouseSceneLayer::moveStarIn(const Player& star) {
    tileMapLayer->removeAvatar();
    tileMapLayer->avatar->getChoicesFromPlayer(star);
    tileMapLayer->avatar->tileCoord = star.lastTile;
    bringAvatarBack();
}

// Away from home the avatar's own tile belongs to the other place, so the saved one is given.
Tile HouseSceneLayer::getAvatarTile() const {
    const AvatarAnimSprite& avatar = *tileMapLayer->avatar;
    return mode_ == HouseMode::home ? avatar.tileCoord : avatar.savedTileCoord;
}

// What the star owns. An item that is still being placed is not among it.

ObjectArray<HouseItem> HouseSceneLayer::placedItems() const {
    // This list is a separate one, so erasing from it leaves the grid as it is. Floors drop out by
    // their level; walls stand on the lower level and stay in.
    ObjectArray<HouseItem> items = ownGrid_.items();
    std::erase_if(items, [this](const HouseItem* item) {
        return item->placementLevel == PlacementLevel::floor || (placement_ && placement_->copy == item);
    });
    return items;
}

int HouseSceneLayer::howManyInstrumentsInHouse() const {
    return static_cast<int>(std::ranges::count(placedItems(), HouseLayer::instruments, &HouseItem::layerId));
}

// Gives the number of matching items, not a position; 0 means that there are none.
int HouseSceneLayer::findItemInHouseAtLayer(int layerId, int plistIndex) const {
    return static_cast<int>(std::ranges::count_if(placedItems(), [=](const HouseItem* item) {
        return item->layerId == layerId && item->plistIndex == plistIndex;
    }));
}

// Gives the practice time of the first match in grid order. As -1 means that there is no such
// instrument, 0 still means that one is there.
int HouseSceneLayer::findInstrumentInHouse(int plistIndex) const {
    for (const HouseItem* item : placedItems()) {
        if (item->layerId == HouseLayer::instruments && item->plistIndex == plistIndex)
            return saturated(item->practiceTime);
    }
    return -1;
}

} // namespace vantor
