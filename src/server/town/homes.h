// The residents' homes.
#pragma once

#include "server/town/floor_plan.h"

namespace vantor::server::homes {

// Each function builds a new plan on every call and returns it by value.
FloorPlan sunnyFlat();
FloorPlan rehearsalLoft();
FloorPlan jazzLounge();
FloorPlan nightClub();
FloorPlan firstBedsit();
FloorPlan gardenRoom();
FloorPlan milkBar();
FloorPlan skyPalace();

} // namespace vantor::server::homes
