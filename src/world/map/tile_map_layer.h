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
    bool isDraggable() const;
    const MapCamera& camera() const { return camera_; }
    void resetViewpoint();
    /// Glides the camera, where it must, until no panel covers the tile, or the bubble over its item.
    void bringTileIntoReach(Tile tile, bool toBubble);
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

    // Item menus, moves and placements (item_menus.cpp, item_moves.cpp)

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
    /// They stay hidden away from home, on an inactive map and while an item is selected.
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

    /// Whether a panel lies over the map there. No touch at such a point reaches the map.
    bool isCoveredAt(Point screen) const;
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    void touchesMoved(std::span<const Touch> touches) override;

    Ref<AvatarAnimSprite> avatar;

private:
    /// A single finger that is down.
    struct Press {
        int touchId = 0;
        bool isDrag = false;
    };
    struct BubbleKind;

    static constexpr float panoramaScale = 1.2f;

    // The layer and its camera
    void showCity();
    void setTakesTouches(bool takes);
    void applyCamera();
    void setViewpoint(Point position);
    void bringIntoView(const Rect& mapArea);
    void glideToShow(const Rect& area, const Rect& frame);
    void glideCamera();

    // Drawing
    void drawItem(const HouseItem& item, Tile tile);
    void clearVacatedCells(Tile tile);
    void setTileInLayer(int layer, Tile tile, int tileId);
    static Point restingPlace(const HouseItem& item, Tile tile);
    void flashFloorSpriteAtTileCoord(Tile tile);

    // Walking
    void reorderPlayerZ();
    bool isWalkable(Tile tile) const;
    void startWalk(Tile target);
    void walkChosenPath();
    void arrive();

    // Item menus
    void showItemMenuForTileCoord(Tile tile, HouseItem* item);
    void select(HouseItem* item, Tile tile, ItemMenuState state);
    /// Both hand back the item that was selected. The second also brings back the bubbles and the dock.
    Ref<HouseItem> endSelection();
    Ref<HouseItem> closeItemMenu();
    void startMenu();
    void addMenuButton(const char* name, Handler handler);
    Handler onPress(void (TileMapLayer::*handler)());
    void positionMenu();
    void makeItemMenu();
    void updatePracticeBar();
    void itemCloseButtonPressed();
    void itemInteractionButtonPressed();
    void itemCancelInteractionButtonPressed();
    void itemBoostButtonPressed();
    void itemSellButtonPressed();
    void showNoCancelTutorialAlert();
    void showNoSellTutorialAlert();

    // Moves and placements
    void itemMoveButtonPressed();
    void tapMoveTarget(Tile tile);
    bool moveItemToTileCoord(Tile tile);
    void itemRotateCWButtonPressed();
    void moveTickButtonPressed();
    void cancelMove();
    void endMove();
    void buyOkButtonPressed();
    void buyCrossButtonPressed();
    void cancelPlacement();

    // Practice
    void addFloatingNote(Tile tile);
    void bounceItem(const HouseItem& item, Tile tile);
    Node* bubbleAt(Tile tile) const;
    void showBubble(const BubbleKind& kind, Tile tile);
    void setBubblesVisible(bool visible);
    void interactionButtonPressed(Tile tile);
    void doEndPractise(HouseItem& item, Tile tile);

    // Staging
    void setBackdrops(const char* back, Sprite* front);
    void removeBackdrops();
    void showBackstageArrow();
    void backstageArrowButtonPressed();
    bool backstageCoordPressed(Tile tile);
    void moveAvatarOnStagePart2();
    void leaveBackstage();

    // Touches
    void tap(Point mapPoint);
    void tapAvatar();
    void tapHouse(Point mapPoint);
    void showNoCharacterTutorialAlert();

    bool active_ = true;
    std::optional<Press> press_;
    MapCamera camera_;
    Point glideTarget_;
    Ref<ParallaxNode> parallaxNode_;
    Ref<Sprite> backgroundSprite_;
    Ref<TiledMap> tiledMap_;

    bool walking_ = false;
    bool stageWalk_ = false;
    /// The steps still to take.
    std::deque<Tile> path_;
    std::optional<Tile> queuedTarget_;

    ItemMenuState itemMenuState_ = ItemMenuState::none;
    Ref<HouseItem> selectedItem_;
    /// What stands on the selected item and moves with it, if anything.
    Ref<HouseItem> companionItem_;
    Tile itemTile_;
    int directionBeforeMove_ = 0;
    /// The item menu, the move menu or the placement menu.
    Ref<Menu> menu_;
    Ref<Label> practiceLabel_;

    ObjectArray<AvatarAnimSprite> studioAvatars_;
    Ref<Sprite> backdropBack_;
    Ref<Sprite> backdropFront_;
    Ref<Menu> backstageArrow_;
};

} // namespace vantor
