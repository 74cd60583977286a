// What stands in the star's own house, written out tile by tile so that two houses can be compared.
#pragma once

#include "world/house/house_scene_layer.h"

#include <string>
#include <vector>

namespace vantor::test {

/// One line per item that is not blank: tile, level, layer, catalogue index, direction and colour.
std::vector<std::string> housePlan();
/// The tile of the first item of this layer and catalogue index, in the lower or the upper grid.
Tile tileOf(int layer, int plistIndex);

} // namespace vantor::test
