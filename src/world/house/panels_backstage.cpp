// The backstage overlay.
#include "world/house/house_scene_layer.h"

namespace vantor {

void HouseSceneLayer::openBackstageDock() {}

void HouseSceneLayer::showBackstageReward(bool /*withBonusReel*/) {}

} // namespace vantor
