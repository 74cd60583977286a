// A house's items and practices as they are written to, and read from, the game server.
#pragma once

#include "foundation/net/json.h"
#include "world/house/house_grid.h"

namespace vantor {

EngineString roomItemsBody(const ObjectArray<HouseItem>& items);
/// From the place that HouseItem::update remembered to the present one.
EngineString moveBody(const HouseItem& item);
EngineString removalBody(const HouseItem& item);
EngineString practiceBody(const HouseItem& item, const Interaction* practice, bool ended);

/// An entry that is incomplete, off the grid or unknown to the catalogue is logged and skipped.
void readRoomItems(const Json& list, HouseGrid& grid);
/// Sets one practice running again on its item. False when it has ended or names nothing in the house.
bool resumePractice(const Json& entry, const HouseGrid& grid);

} // namespace vantor
