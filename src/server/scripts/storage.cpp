// The wardrobe, and the floors and walls that a star owns but has not laid.
#include "server/rules/belongings.h"
#include "server/rules/limits.h"
#include "server/scripts/scripts.h"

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
    if (request.body != "[")
        for (const Fields& entry : request.list())
            store(request, request.star, storedItemIn(entry));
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
