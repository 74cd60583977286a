// The map dressed as the studio, with its band, and as backstage, with the way to a minigame and to the
// stage.
#include "core/app_core_layer.h"
#include "engine/build.h"
#include "engine/log.h"
#include "world/house/house_scene_layer.h"
#include "world/map/backstage_plan.h"
#include "world/map/bounce.h"
#include "world/map/map_geometry.h"
#include "world/map/tile_map_layer.h"

namespace vantor {
namespace {

constexpr Point roomCorner{240, 200};
constexpr Point roomViewpoint{240, 120};
constexpr Tile leadSingerTile{6, 2};
constexpr int ticksPerDance = 4;
constexpr float secondsOnStage = 5;

/// Where the arrow hovers for a minigame.
struct Signpost {
    SceneId scene;
    Tile tile;
    float angle;
    Point hop;
};

/// By the star's backstage game.
constexpr std::array<Signpost, 4> signposts{{
    {SceneId::paperToss, {4, 2}, 0, {0, 5}},
    {SceneId::paparazzi, {6, 2}, 120, {5, -5}},
    {SceneId::crowdPleaser, {2, 6}, -120, {5, 5}},
    {SceneId::ampFixer, {2, 5}, 0, {0, 5}},
}};

const Signpost& signpost() {
    // An index out of range takes the nearest signpost: 7 becomes 3, and -1 becomes 0.
    return signposts[std::clamp<int>(core().player->backstageGame, 0, signposts.size() - 1)];
}

} // namespace

// Needs `front` to bring its own place and depth, since only its anchor is set here. The old pair
// goes first, so that dressing the map twice does not stack pictures. The viewpoint has to be set
// last, because removeBackdrops sends the camera home.
void TileMapLayer::setBackdrops(const char* back, Sprite* front) {
    removeBackdrops();
    backdropBack_ = tiledMap_->add(sprite(back).anchor(0, 0).at(roomCorner).depth(depth::backdrop));
    backdropFront_ = tiledMap_->add(build<Sprite>(front).anchor(0, 0));
    setViewpoint(roomViewpoint);
}

void TileMapLayer::removeBackdrops() {
    discard(backdropBack_);
    discard(backdropFront_);
    resetViewpoint();
}

// The studio

void TileMapLayer::setForStudio() {
    setBackdrops("studio_background_back.png", sprite("studio_background_front.png").at(398, 159).z(1000));
    backgroundSprite_->setPicture("background_studio.png");
    backgroundSprite_->setScale(panoramaScale);
}

// The studio changed both the picture and the scale of the background, and showCity sets both
// again.
void TileMapLayer::setForNotStudio() {
    removeBackdrops();
    showCity();
}

void TileMapLayer::addStudioAvatarWithFriend(const Player& star) {
    logLine("Adding studio avatar");
    const auto member = studioAvatars_.emplace_back(create<AvatarAnimSprite>());
    member->getChoicesFromPlayer(star);
    member->setupLeft();
    // The new member is already in the array and counts itself, so the first friend stands at x =
    // 6 - 1 = 5, the second at 4, all in the row y = 2.
    member->tileCoord = {leadSingerTile.x - static_cast<int>(studioAvatars_.size()), leadSingerTile.y};
    const Point corner = tileCoordToTileCorner(member->tileCoord);
    tiledMap_->add(build(member).at(corner).depth(depth::ofAvatar(corner)));
}

void TileMapLayer::resetStudioAvatars() {
    // The exchange leaves the array empty, so the next friend to be added starts again beside the
    // lead singer's tile.
    for (const auto& member : std::exchange(studioAvatars_, {}))
        member->removeFromParent();
}

void TileMapLayer::makeStudioAvatarsDanceWithCounter(int tick) {
    // With 4 ticks to a dance, ticks 0, 4 and 8 start one and those between do nothing.
    if (tick % ticksPerDance != 0)
        return;
    avatar->doStudioDance();
    for (const auto& member : studioAvatars_)
        member->doStudioDance();
}

// Backstage

void TileMapLayer::setForBackstage() {
    // This changes only the camera's own numbers; the viewpoint set within setBackdrops carries
    // the zoom over to the map. Pinches are ignored backstage, so the full zoom lasts.
    camera_.zoomTo(MapCamera::maxZoom);
    // In front of everything, as the studio's front: no tile where a star can stand lies in front of the
    // cases and under their picture.
    setBackdrops("backstage.png", sprite("boxes.png").at(640, 240).z(1000));
    showBackstageArrow();
}

void TileMapLayer::setForNotBackstage() {
    stageWalk_ = false;
    // Without this, a timer still running from the stage walk would end a visit that is already
    // over.
    unschedule(&TileMapLayer::leaveBackstage);
    discard(backstageArrow_);
    removeBackdrops();
}

void TileMapLayer::showBackstageArrow() {
    const Signpost& post = signpost();
    const auto arrow = button("backstage_arrow.png", [this] { backstageArrowButtonPressed(); })
                           .rotation(post.angle)
                           .run(act::repeatForever(bounce({}, post.hop)));
    discard(backstageArrow_);
    backstageArrow_ = tiledMap_->add(
        menuOf(arrow).at(tileCoordToTileCorner(post.tile) + Point(40, 80)).depth(depth::menus));
    // setTakesTouches reaches only an arrow that exists when it is called, so a new one has to
    // take over the map's present state.
    backstageArrow_->setTouchEnabled(active_);
}

void TileMapLayer::backstageArrowButtonPressed() {
    logLine("BACKSTAGE ARROW PRESS %d", backstageArrow_ != nullptr);
    // Once the arrow is gone, backstageCoordPressed turns down further taps on the prop, so these
    // do not switch the scene a second time.
    discard(backstageArrow_);
    core().stopBackstageNoise();
    core().switchToScene(signpost().scene);
}

/// The prop that the arrow points down at is as good as the arrow.
bool TileMapLayer::backstageCoordPressed(Tile tile) {
    logLine("Backstage coord press");
    // On false, tap() treats the tile as a place to walk to.
    if (!backstageArrow_ || tile != signpost().tile || !backstage::holdsProp(tile))
        return false;
    backstageArrowButtonPressed();
    return true;
}

void TileMapLayer::moveAvatarOnStage() {
    stopAvatarWalking();
    // While this is set, tap() drops every tap, so the player cannot turn the star away from the
    // stage.
    stageWalk_ = true;
    startWalk(backstage::wings);
}

void TileMapLayer::moveAvatarOnStagePart2() {
    avatar->startWalkingToPoint(tileCoordToTileCorner(backstage::stage), backstage::stage);
    if (core().options.musicOn)
        core().swapToLouderBackstageNoise();
    // The five seconds run from the start of the last stretch, not from the star's arrival, so
    // they include the walk.
    scheduleOnce(&TileMapLayer::leaveBackstage, secondsOnStage);
}

void TileMapLayer::leaveBackstage() {
    house().stopVisitingBackstage();
}

} // namespace vantor
