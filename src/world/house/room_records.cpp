/*
 * Turns the house's items and practices into the JSON text that the game server is sent, and the
 * server's lists back into items on a HouseGrid. The body functions take what they write from the
 * item or practice as it is at the call, so they must run while its place is still the one meant.
 * Reading goes entry by entry: the place and the item are worked out separately, and an entry that
 * fails is passed over without stopping the rest. A practice finds its item by tile and level, so
 * the items must be on the grid before practices are resumed.
 */
#include "world/house/room_records.h"

#include "core/requests/bodies.h"
#include "engine/log.h"

#include <cmath>

namespace vantor {
namespace {

// The same value that practiceBody writes for an ended practice, where true is printed as 1.
constexpr int practiceEnded = 1;

/// Servers expect a tile's coordinates with six decimals.
double decimal(int coordinate) {
    // The change to double is what lets %f print it: 7 goes out as 7.000000.
    return coordinate;
}

HouseGrid::Spot spotIn(const Json& entry) {
    return {{entry["x"].integer(), entry["y"].integer()}, entry["level"].integer()};
}

/// A direction that the item has no picture for would show another item's.
int directionFor(int layer, int rotation) {
    // Floors have one direction, the other layers up to doorsAndWindows two, and those above it
    // four. So rotation 3 on a door becomes 0, and on a higher layer it stays 3.
    const int directions = layer == HouseLayer::floors ? 1 : layer <= HouseLayer::doorsAndWindows ? 2 : 4;
    return rotation >= 0 && rotation < directions ? rotation : 0;
}

Ref<HouseItem> readRoomItem(const Json& entry) {
    const int layer = entry["layer_id"].integer();
    const bool liesOnFloor = entry["level"].integer() == PlacementLevel::floor;
    // The floor layer and the floor level go together: a floor on another level is refused, and so
    // is anything else on the floor level.
    if (!entry.hasAll({"x", "y", "level", "item_id", "layer_id", "rotation", "colour", "tiTime"}) ||
        layer < 0 || liesOnFloor != (layer == HouseLayer::floors))
        return nullptr;
    Ref<HouseItem> item = HouseItem::withPlistIndex(entry["item_id"].integer(), layer,
                                                    directionFor(layer, entry["rotation"].integer()),
                                                    entry["colour"].integer(), entry["tiTime"].number());
    // An empty name means that the catalogue does not know the item. Rubbish is let through
    // without one.
    return item->name.empty() && !item->isRubbish() ? nullptr : item;
}

} // namespace

EngineString roomItemsBody(const ObjectArray<HouseItem>& items) {
    return arrayOf(items, [](const HouseItem* item) {
        return format(R"({"x":%f, "y":%f, "level":%d, "item_id":%d, "layer_id":%d, )"
                      R"("rotation":%d, "colour":%d, "tiTime":%f})",
                      decimal(item->tilePosition.x), decimal(item->tilePosition.y), item->placementLevel,
                      item->plistIndex, item->layerId, item->direction, item->colourIndex,
                      item->practiceTime);
    });
}

EngineString moveBody(const HouseItem& item) {
    // Here the numbers go out in quotes, unlike in the other bodies. The plain keys hold the old
    // place and those ending in 1 the new one.
    return format(R"({"x":"%f","y":"%f","level":"%d","x1":"%f","y1":"%f","level1":"%d",)"
                  R"("item_id":"%d","layer_id":"%d","rotation":"%d","tiTime":"%f"})",
                  decimal(item.previousPosition.x), decimal(item.previousPosition.y), item.previousLevel,
                  decimal(item.tilePosition.x), decimal(item.tilePosition.y), item.placementLevel,
                  item.plistIndex, item.layerId, item.direction, item.practiceTime);
}

EngineString removalBody(const HouseItem& item) {
    return format(R"({"x":%f, "y":%f, "level":%d, "item_id":%d, "layer_id":%d})",
                  decimal(item.tilePosition.x), decimal(item.tilePosition.y), item.placementLevel,
                  item.plistIndex, item.layerId);
}

EngineString practiceBody(const HouseItem& item, const Interaction* practice, bool ended) {
    // Stands in for a missing practice, so that the body has all its fields with an Interaction's
    // initial values.
    static const Interaction none;
    const Interaction& sent = practice ? *practice : none;
    return format(R"([{"x":%f, "y":%f, "level":%d, "start_time":%f, "duration":%f, )"
                  R"("status":%d, "task_id":%d, "interaction_id":%d}])",
                  decimal(item.tilePosition.x), decimal(item.tilePosition.y), item.placementLevel,
                  sent.startTime, sent.duration, ended, sent.index, sent.interactionId);
}

void readRoomItems(const Json& list, HouseGrid& grid) {
    for (const Json& entry : list) {
        const HouseGrid::Spot spot = spotIn(entry);
        // The grid must have something at the spot before put is called; this is what keeps out
        // places that lie off it.
        if (const Ref<HouseItem> item = readRoomItem(entry); item && grid.at(spot.tile, spot.level))
            grid.put(item, spot);
        else
            logLine("Skipped the room item at (%d, %d) on level %d", spot.tile.x, spot.tile.y, spot.level);
    }
}

bool resumePractice(const Json& entry, const HouseGrid& grid) {
    const HouseGrid::Spot spot = spotIn(entry);
    HouseItem* item = grid.at(spot.tile, spot.level);
    if (!item || !entry.hasAll({"x", "y", "level", "task_id", "start_time"}) ||
        entry["status"].integer() == practiceEnded)
        return false;

    const int task = entry["task_id"].integer();
    const ObjectDictionary& definition = item->interactionDefinitions().item(task);
    // The item at this place may not know the task, and then there is nothing to run.
    if (definition.empty())
        return false;
    const Ref<Interaction> practice = make<Interaction>();
    practice->initWithDictionary(definition, task);
    // Fractions of a second are dropped: 1000.75 becomes 1000.
    practice->startTime = std::trunc(entry["start_time"].number());
    practice->interactionId = entry["interaction_id"].integer();
    logLine("Found interaction name:%s  started:%f", practice->displayName, practice->startTime);
    item->resumeInteraction(practice);
    return true;
}

} // namespace vantor
