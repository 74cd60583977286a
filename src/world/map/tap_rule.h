// Decides which item a tap on the house means, and whether the tutorial lets its menu open.
#pragma once

#include "foundation/model/house_item.h"
#include "world/house/tutorial_stage.h"

namespace vantor {

/// What a tile holds, as far as a tap cares.
struct TileContents {
    bool isInside = false;
    bool hasLower = false;
    bool hasUpper = false;
    bool upperIsWindow = false;
};

enum class TapTarget { ground, lowerItem, upperItem, upperItemBelow };

/// What hangs on a wall or stands on a table shows over the tile above its own, so the tile `below` the
/// tapped one has the first claim.
TapTarget tapTarget(const TileContents& tapped, const TileContents& below, bool inLowerHalf);
/// Whether a point of the map lies in the lower half of its tile's diamond.
bool isInLowerHalfOfTile(Point mapPoint);

bool isTutorialBox(const HouseItem& item);
bool isTutorialMicrophone(const HouseItem& item);
/// A negative stage is no tutorial.
bool tutorialAllowsItemMenu(int stage, const HouseItem& item);
/// No practice finishes before the tutorial has taught the boost.
bool tutorialHoldsPractice(int stage);

} // namespace vantor
