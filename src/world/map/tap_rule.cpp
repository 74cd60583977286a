/*
 * Sorts a tap by plain facts about two tiles and checks tutorial stages against items, without
 * touching the map or keeping state. The caller gathers the contents of the tapped tile and the
 * one below, and then acts on the target returned.
 */
#include "world/map/tap_rule.h"

#include "world/map/map_geometry.h"

namespace vantor {
namespace {

constexpr int boxIndex = 5;
constexpr int microphoneIndex = 3;

} // namespace

TapTarget tapTarget(const TileContents& tapped, const TileContents& below, bool inLowerHalf) {
    // A window below claims the whole tapped tile, but another upper item only its lower half, and
    // only indoors.
    if (below.upperIsWindow || (inLowerHalf && below.hasUpper && below.isInside))
        return TapTarget::upperItemBelow;
    if (tapped.hasLower && tapped.isInside)
        return TapTarget::lowerItem;
    return tapped.upperIsWindow ? TapTarget::upperItem : TapTarget::ground;
}

bool isInLowerHalfOfTile(Point mapPoint) {
    // The map's y grows upwards, so lower means smaller.
    return mapPoint.y < tileCentre(mapPointToTileCoord(mapPoint)).y;
}

bool isTutorialBox(const HouseItem& item) {
    return item.layerId == HouseLayer::tableLike && item.plistIndex == boxIndex;
}

bool isTutorialMicrophone(const HouseItem& item) {
    return item.layerId == HouseLayer::instruments && item.plistIndex == microphoneIndex;
}

bool tutorialAllowsItemMenu(int stage, const HouseItem& item) {
    switch (stage) {
    case TutorialStage::startPractice: return !isTutorialBox(item);
    case TutorialStage::openBoxMenu:
        return item.layerId == HouseLayer::tableLike || item.plistIndex == boxIndex;
    case TutorialStage::openMicrophoneMenu:
        return item.layerId == HouseLayer::instruments || item.plistIndex == microphoneIndex;
    // With no tutorial (-1, say) or after startPractice, each item may open its menu; at the
    // remaining stages none may.
    default: return stage < 0 || stage > TutorialStage::startPractice;
    }
}

bool tutorialHoldsPractice(int stage) {
    return stage >= 0 && stage <= TutorialStage::boost;
}

} // namespace vantor
