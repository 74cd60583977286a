// The login, the star's record, its storage and its objectives.
#include "core/app_core_layer.h"
#include "core/requests/bodies.h"
#include "engine/log.h"

#include <utility>

namespace vantor {
namespace {

EngineString storageEntry(const StorageItem& item, bool clothes) {
    // The flag is written as a number, 1 for clothes and 0 for house items, and the values stand
    // without quotes, unlike those in the player's record.
    return format(R"({"item_id":%d, "layer_id":%d, "colour":%d, "clothes":%d})", item.plistIndex,
                  item.layerId, item.colourIndex, clothes);
}

/// The entries that the server lacks, which are marked as sent. With none the body is "[" alone.
EngineString newStorageEntries(const ObjectArray<StorageItem>& storage, bool clothes) {
    std::vector<const StorageItem*> unsent;
    for (StorageItem* item : storage) {
        // The flag goes up while the list is built, before any reply. Of three items with one
        // already on the server, two are sent, and a second call straight afterwards finds none.
        // The array is const, but the items it points to can still be changed.
        if (!std::exchange(item->onServer, true))
            unsent.push_back(item);
    }
    if (unsent.empty())
        return "[";
    return arrayOf(unsent, [=](const StorageItem* item) { return storageEntry(*item, clothes); });
}

} // namespace

// Bodies that carry a password go through requestSecurely, here and in server_createUser; the
// other calls use request. Any language but French is sent as "en".
void AppCoreLayer::server_login() {
    requestSecurely("login.php",
                    format(R"({"user_id":"%s", "password":"%s", "language":"%s", "version":"%s"})",
                           jsonEscaped(player->userId), jsonEscaped(player->password),
                           language == Language::french ? "fr" : "en", clientVersion),
                    &AppCoreLayer::loginLoadedData);
}

void AppCoreLayer::server_createUser() {
    requestSecurely("createUser.php",
                    format(R"({"starname":"%s", "password":"%s", "ismale":"%d"})", jsonEscaped(player->name),
                           jsonEscaped(player->password), player->isMale),
                    &AppCoreLayer::createUserLoadedData);
}

void AppCoreLayer::server_getPlayer() {
    request("getPlayer.php", {}, &AppCoreLayer::getPlayerLoadedData);
}

void AppCoreLayer::server_setPlayer() {
    const Player& star = *player;
    // A house size of 0 ends the call before anything is sent, so such a record can't overwrite
    // the one on the server.
    if (star.houseSize == 0)
        return logLine("SOMETHING GONE BADLY WRONG!");

    EngineString body = format(R"({"email":"%s","version":"%s","profile":"%d","fb_id":"%s")",
                               jsonEscaped(star.email), clientVersion, star.profile, jsonEscaped(star.fbId));
    // Each call adds its own leading comma, which works because the body already holds its first
    // fields and is still open. write("coins", 250) appends ,"coins":"250", and the closing brace
    // is added only when the request is made.
    const auto write = [&](const char* key, int value) { body.appendFormat(R"(,"%s":"%d")", key, value); };
    // The position comes from the house and not from the player's record, so the house must exist
    // before this is called.
    const Tile tile = house->getAvatarTile();
    write("last_x", tile.x);
    write("last_y", tile.y);
    write("fame", star.famePoints);
    write("coins", star.coins);
    write("dollars", star.dollars);
    write("house_size", star.houseSize);
    // The table pairs each key with a pointer to a member of Player, so a new look field is sent
    // once it is listed there.
    for (const LookField& field : lookFields)
        write(field.key, star.*field.member);
    request("updatePlayer.php", body + "}");
}

void AppCoreLayer::server_getAllStorageItems(bool clothes) {
    // The same flag fills the body and picks the handler, so clothes can't end up in the house's
    // storage.
    request("getStorage.php", format(R"({"clothes":"%d"})", clothes),
            clothes ? &AppCoreLayer::getAllClothesStorageLoadedData
                    : &AppCoreLayer::getAllHouseStorageLoadedData);
}

void AppCoreLayer::server_addHouseStorageItems() {
    request("addStorage.php", newStorageEntries(house->houseStorageItems(), false));
}

void AppCoreLayer::server_addClothesStorageItems() {
    request("addStorage.php", newStorageEntries(clothesStorage, true));
}

void AppCoreLayer::server_removeStorageItem(const StorageItem& item) {
    request("removeStorage.php", storageEntry(item, false) + ","); // servers expect the comma
}

void AppCoreLayer::server_addLogAction(int action, int value, const EngineString& data) {
    request("addToLog.php",
            format(R"({"action":"%d", "value":"%d", "data":"%s"})", action, value, jsonEscaped(data)));
}

void AppCoreLayer::server_getObjectives() {
    request("getObjectives.php", {}, &AppCoreLayer::getObjectivesLoadedData);
}

void AppCoreLayer::server_setObjectives(const std::vector<ObjectiveProgress>& rows) {
    request("setObjectives.php", arrayOf(rows, [](const ObjectiveProgress& row) {
                return format(R"({"objectiveId":%d, "active":%d, "counter":%d})", row.id, row.active,
                              row.counter);
            }));
}

void AppCoreLayer::server_setObjective(const Objective& objective) {
    // One objective travels as a list with a single row, so the server gets the same form in both
    // cases.
    server_setObjectives({{objective.objectiveID, objective.active, objective.counter}});
}

void AppCoreLayer::server_getIAPPackages() {
    request("getStoreItems.php", {}, &AppCoreLayer::getIAPPackagesLoadedData);
}

} // namespace vantor
