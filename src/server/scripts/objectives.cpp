// A star's progress on its objectives. What they ask for is known only to the game.
#include "server/rules/limits.h"
#include "server/scripts/scripts.h"

namespace vantor::server::scripts {
namespace {

/// The counter that the game writes on a finished objective when all of them are finished.
constexpr int allFinished = 666;

} // namespace

std::string getObjectives(Request& request) {
    Json rows = Json::array();
    for (const Row& row : request.db.all(
             "SELECT objective_id, active, counter FROM objectives WHERE star = ? ORDER BY objective_id",
             {request.star})) {
        // The game restores a row from texts, but looks for the marker among the numbers.
        const bool isMarker = row.integer("counter") == allFinished && !row.integer("active");
        rows.add(isMarker ? Json::of(row, {"counter"}) : Json::of(row));
    }
    return rows.print();
}

std::string setObjectives(Request& request) {
    for (const Fields& row : request.list())
        request.db.run(
            "INSERT OR REPLACE INTO objectives VALUES (?, ?, ?, ?)",
            {request.star, row.integer("objectiveId"), row.flag("active"), row.integer("counter")});
    holdWithin(request, "SELECT count(*) FROM objectives WHERE star = ?", request.star, mostObjectives);
    return done;
}

} // namespace vantor::server::scripts
