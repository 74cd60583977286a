// The server's copy of the house. Changes are made here first, and nothing waits for their replies.
#include "core/app_core_layer.h"
#include "core/requests/bodies.h"
#include "world/house/house_scene_layer.h"
#include "world/house/room_records.h"
#include "world/map/tile_map_layer.h"

namespace vantor {

void HouseSceneLayer::server_getRoomItemsForUserId(const EngineString& userId) {
    core().request("getRoomItems.php", objectWith("user_id", userId), this,
                   &HouseSceneLayer::getRoomItemsLoadedData);
}

bool HouseSceneLayer::getRoomItemsLoadedData(const EngineString& reply) {
    const Json list = Json::parse(reply);
    // Anything but a list is refused before the grid is touched.
    if (!list.isArray())
        return false;
    // The grid is filled first, then drawn, and only then is the core told that the house has
    // loaded.
    readRoomItems(list, ownGrid_);
    tileMapLayer->drawAllItems();
    core().startupHouseLoadedFromServer();
    return true;
}

void HouseSceneLayer::server_moveRoomItem(const HouseItem& item) {
    // An item that is not in the player's own house, such as a copy set out in the studio, is not
    // reported.
    if (ownGrid_.holds(&item))
        core().request("moveRoomItems.php", moveBody(item));
}

void HouseSceneLayer::server_deleteRoomItem(const HouseItem& item) {
    // Not checked against the grid, and the body names the item's present place, so call this
    // before the item is taken out.
    core().request("removeRoomItem.php", removalBody(item));
}

void HouseSceneLayer::server_setRoomItems(const ObjectArray<HouseItem>& items) {
    core().request("setRoomItems.php", roomItemsBody(items));
}

} // namespace vantor
