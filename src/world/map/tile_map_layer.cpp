#include "world/map/tile_map_layer.h"

#include "core/app_core_layer.h"
#include "engine/build.h"
#include "engine/log.h"
#include "world/house/house_scene_layer.h"
#include "world/map/map_geometry.h"

namespace vantor {
namespace {

/// The part of the screen under the status bar, the part under the assistant and her bubble, and of that the
/// part above the dock.
constexpr Rect openView{4, 4, 472, 264};
constexpr Rect lowView{4, 4, 472, 192};
constexpr Rect clearView{4, 72, 472, 124};
constexpr float assistantWidth = 124;
/// The share of the remaining way that a gliding camera covers in a frame.
constexpr float glideRate = 0.25f;

} // namespace

bool TileMapLayer::init() {
    logLine("Init Tilemap Start");
    logLine("Create void node");
    parallaxNode_ = add(make<ParallaxNode>());
    logLine("Set specs");
    backgroundSprite_ = make<Sprite>();
    backgroundSprite_->setOpaque(true);
    showCity();
    parallaxNode_->addParallaxChild(backgroundSprite_, 0, {0.2f, 0.2f}, {185, 130});

    logLine("Load tilemap file");
    tiledMap_ = create<TiledMap>("Vantor7.tmx");
    if (!tiledMap_)
        return false;
    parallaxNode_->addParallaxChild(tiledMap_, 0, {1, 1}, {-480, -320});
    logLine("Set specs wave 2");
    logLine("Low spec");
    tiledMap_->layer(HouseLayer::floors)->setFlatDepth(depth::floors);
    tiledMap_->layer(HouseLayer::walls)->setFlatDepth(depth::walls);
    tiledMap_->layer(HouseLayer::doorsAndWindows)->setFlatDepth(depth::doorsAndWindows);
    logLine("Tower background");
    tiledMap_->add(sprite("background_large_10.png").anchor(0, 0).at(-13, -90).depth(depth::tower));
    logLine("Texture format");
    logLine("Remove object in tiled application");
    drawAllBlank(); // the file marks each layer with one tile

    logLine("Set player's avatar");
    avatar = create<AvatarAnimSprite>();
    logLine("Init Data arrays");
    logLine("Reset viewpoint");
    resetViewpoint();
    setTakesTouches(true);
    logLine("Init Tilemap end");
    return true;
}

void TileMapLayer::showCity() {
    const bool isPanorama = core().specGroup > 0;
    backgroundSprite_->setPicture(isPanorama ? "background_800.png" : "background_3g_city.png");
    backgroundSprite_->setScale(isPanorama ? panoramaScale : 1);
    backgroundSprite_->setRepeating(!isPanorama);
    if (!isPanorama)
        backgroundSprite_->setTextureRect({0, 0, 1024, 1024});
}

void TileMapLayer::activate() {
    logLine("#DBG_TML: activating");
    setTakesTouches(true);
    showInteractionBubbles();
}

void TileMapLayer::deactivate() {
    logLine("#DBG_TML: deactivating");
    setTakesTouches(false);
    press_.reset();
    hideInteractionBubbles();
}

void TileMapLayer::setTakesTouches(bool takes) {
    active_ = takes;
    setTouchEnabled(true); // touchBegan asks isDraggable
    for (Layer* layer : std::initializer_list<Layer*>{menu_, backstageArrow_}) {
        if (layer)
            layer->setTouchEnabled(takes);
    }
}

Point TileMapLayer::screenPointToMapPoint(Point screen) const {
    return tiledMap_->convertToNodeSpace(screen);
}

Point TileMapLayer::tileCoordToScreenPoint(Tile tile) const {
    return tiledMap_->convertToWorldSpace(tileCentre(tile));
}

void TileMapLayer::applyCamera() {
    parallaxNode_->setPosition(camera_.position());
    parallaxNode_->setScale(camera_.zoom());
}

void TileMapLayer::resetViewpoint() {
    setViewpoint(MapCamera::homePosition);
}

void TileMapLayer::setViewpoint(Point position) {
    unschedule(&TileMapLayer::glideCamera);
    camera_.moveTo(position);
    applyCamera();
}

void TileMapLayer::bringIntoView(const Rect& mapArea) {
    const Rect area = tiledMap_->nodeToWorld().apply(mapArea);
    const bool meetsAssistant = house().isInTutorial() || area.x < assistantWidth;
    glideToShow(area, meetsAssistant ? lowView : openView);
}

void TileMapLayer::bringTileIntoReach(Tile tile, bool toBubble) {
    const Point corner = tileCoordToTileCorner(tile);
    // A tap on the tile's diamond, or just above it on the item, takes the item.
    const Rect area = toBubble ? Rect{corner.x + 10, corner.y + 60, 60, 70}
                               : Rect{corner.x, corner.y, tileSize.width, 2 * tileSize.height};
    glideToShow(tiledMap_->nodeToWorld().apply(area), clearView);
}

/// `area` is on the screen.
void TileMapLayer::glideToShow(const Rect& area, const Rect& frame) {
    // The camera stays where the player put it, unless the area would otherwise stand off the screen, or
    // under a panel, where no finger reaches it.
    if (frame.contains({area.x, area.y}) && frame.contains({area.x + area.width, area.y + area.height}))
        return;
    glideTarget_ = camera_.positionShowing(area, frame);
    schedule(&TileMapLayer::glideCamera);
}

void TileMapLayer::glideCamera() {
    const Point way = glideTarget_ - camera_.position();
    if (way.length() < 1)
        return setViewpoint(glideTarget_);
    camera_.panBy(way * glideRate);
    applyCamera();
}

} // namespace vantor
