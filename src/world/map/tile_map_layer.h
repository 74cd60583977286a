// The house on the screen: it shows the controller's grids, carries the star, and takes taps, drags and
// pinches.
#pragma once

#include "engine/menu.h"
#include "engine/parallax_node.h"
#include "engine/tiled_map.h"
#include "foundation/model/house_item.h"
#include "world/avatar/avatar_anim_sprite.h"
#include "world/map/map_camera.h"

#include <deque>
#include <optional>

namespace vantor {

enum class ItemMenuState { none, open, moving, placing };

class TileMapLayer : public Layer {
public:
    bool init() override;

    // The layer and its camera (tile_map_layer.cpp)

    /// An inactive map takes no touches and hides its bubbles.
    void activate();
    void deactivate();
    bool isActive() const { return active_; }
    const MapCamera& camera() const { return camera_; }
    void resetViewpoint();
    Point screenPointToMapPoint(Point screen) const;
    /// Where the middle of a tile's floor is on the screen.
    Point tileCoordToScreenPoint(Tile tile) const;

    // Showing the grids (drawing.cpp). Each pass makes the map match its grid: it empties the cells of items
    // that have gone, sinks floors and lifts what stands on a table. Drawing twice changes nothing.

    void drawFloorItems();
    void drawLowerItems();
    void drawUpperItems();
    /// All three grids.
    void drawAllItems();
    void drawAllBlank();
    /// Null for an empty cell.
    Sprite* getTileSpriteFromLayer(int layer, Tile tile) const;

    // The star (walking.cpp)

    void addAvatar();
    void removeAvatar();
    bool isAvatarOnMap() const { return avatar->parent() != nullptr; }
    void positionAvatarAtCoord(Tile tile);
    void startAvatarReordering();
    void stopAvatarReordering();
    /// Walks there. During a walk, the star turns towards the tile after the present step.
    void moveAvatarUsingTileCoord(Tile tile);
    void stopAvatarWalking();
    bool isWalking() const { return walking_; }

    // Item menus, moves and placements (item_menus.cpp)

    ItemMenuState itemMenuState() const { return itemMenuState_; }
    /// The question whether to sell has been answered, either way.
    void resetItemMenuState();
    void showItemBuyMenuForItem(HouseItem* item, Tile tile);
    /// Ends whatever is under way, also during the tutorial. An open menu closes and an unconfirmed move goes
    /// back where it came from, both bringing the dock back; a placement is cancelled through dontBuyItem.
    /// Call it while the own grids are still on show.
    void abandonItemMenu();

    // Practice: notes, bubbles and collecting (bubbles.cpp)

    void updateInteractionDisplayForItem(HouseItem* item, Tile tile, int tick);
    /// Away from home they stay hidden.
    void showInteractionBubbles();
    void hideInteractionBubbles();
    void moveBubbleFromTileCoord(Tile from, Tile to);
    /// Both do nothing where there is no bubble.
    void removeBubbleAtCoord(Tile tile);
    void removeAllBubbles();
    /// Removes the floating notes.
    void cleanUpSprites();

    // The studio and backstage (staging.cpp)

    void setForStudio();
    void setForNotStudio();
    void addStudioAvatarWithFriend(const Player& star);
    void resetStudioAvatars();
    void makeStudioAvatarsDanceWithCounter(int tick);
    void setForBackstage();
    void setForNotBackstage();
    /// The star walks off to the stage, and the house's stopVisitingBackstage follows.
    void moveAvatarOnStage();

    // Touches (touches.cpp)

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    void touchesMoved(std::span<const Touch> touches) override;

    Ref<AvatarAnimSprite> avatar;

private:
    bool active_ = true;
    bool walking_ = false;
    MapCamera camera_;
    ItemMenuState itemMenuState_ = ItemMenuState::none;
};

} // namespace vantor
