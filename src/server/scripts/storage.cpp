// The wardrobe, and the floors and walls that a star owns but has not laid.
#include "server/rules/belongings.h"
#include "server/rules/limits.h"
#include "server/scripts/scripts.h"

#include <map>
#include <tuple>

namespace vantor::server::scripts {
namespace {

StoredItem storedItemIn(const Fields& fields) {
    return {fields.flag("clothes"), fields.integer("item_id"), fields.integer("layer_id"),
            fields.integer("colour")};
}

} // namespace

std::string getStorage(Request& request) {
    const auto rows = request.db.all(
        "SELECT item_id, layer_id, colour, count FROM storage WHERE star = ? AND clothes = ? ORDER BY rowid",
        {request.star, request.fields().flag("clothes")});
    return Json::of(rows, {"item_id", "layer_id", "colour", "count"}).print();
}

std::string addStorage(Request& request) {
    // With nothing to add, the game sends the opening bracket alone.
    if (request.body != "[") {
        // A kind that comes many times is written once, in the place where it first came.
        std::vector<std::pair<StoredItem, int>> kinds;
        std::map<std::tuple<bool, int, int, int>, std::size_t> places;
        for (const Fields& entry : request.list()) {
            const StoredItem item = storedItemIn(entry);
            const auto [place, isNew] =
                places.try_emplace({item.isClothing, item.item, item.layer, item.colour}, kinds.size());
            if (isNew)
                kinds.emplace_back(item, 0);
            ++kinds[place->second].second;
        }
        for (const auto& [item, copies] : kinds)
            store(request, request.star, item, copies);
    }
    holdWithin(request, "SELECT count(*) FROM storage WHERE star = ?", request.star, mostStoredKinds);
    return done;
}

std::string removeStorage(Request& request) {
    // The game ends this body with a comma.
    if (request.body.ends_with(','))
        request.body.remove_suffix(1);
    unstore(request, request.star, storedItemIn(request.fields()));
    return done;
}

} // namespace vantor::server::scripts
