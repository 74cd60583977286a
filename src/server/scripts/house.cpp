// The items in a house, and the practices that run on them.
#include "server/rules/belongings.h"
#include "server/rules/friendships.h"
#include "server/scripts/scripts.h"

namespace vantor::server::scripts {
namespace {

constexpr double longestTime = 1e12;

// The key names are parameters because a move sends two cells in one body, the second as x1, y1
// and level1.
Cell cellIn(const Fields& fields, const char* x = "x", const char* y = "y", const char* level = "level") {
    return {fields.integer(x, 0, lastTile), fields.integer(y, 0, lastTile),
            static_cast<Level>(fields.integer(level, 0, static_cast<int>(Level::upper)))};
}

int rotationIn(const Fields& fields) {
    return fields.integer("rotation", 0, 3);
}

double practiceTimeIn(const Fields& fields) {
    return fields.decimal("tiTime", 0, longestTime);
}

/// The values for "(star, x, y, level) = (?, ?, ?, ?)", and those that follow them in the statement.
Values at(StarId star, const Cell& cell, std::initializer_list<Value> others = {}) {
    // The star and the cell take the first four places, so in a statement with numbered parameters
    // the others begin at ?5: a move binds its new x, y and level as ?5, ?6 and ?7.
    Values values{star, cell.x, cell.y, static_cast<int>(cell.level)};
    values.insert(values.end(), others);
    return values;
}

} // namespace

std::string getRoomItems(Request& request) {
    const StarId owner = request.fields().starId("user_id");
    // The owner comes from the body and may be another star, whereas the scripts below work on the
    // requester's own rows. A star that may not visit gets an empty list, not an error.
    if (!mayVisit(request, request.star, owner))
        return emptyList;
    const auto rows = request.db.all(R"(
        SELECT x, y, level, item_id, layer_id, rotation, colour, practice_time AS tiTime
        FROM room_items WHERE star = ? ORDER BY x, y, level)",
                                     {owner});
    return Json::of(rows).print();
}

std::string setRoomItems(Request& request) {
    for (const Fields& entry : request.list())
        putRoomItem(
            request, request.star,
            {.cell = cellIn(entry),
             .item = entry.integer("item_id", 1),
             .layer = static_cast<Layer>(entry.integer("layer_id", 0, static_cast<int>(Layer::ornaments))),
             .rotation = rotationIn(entry),
             .colour = entry.integer("colour"),
             .practiceTime = practiceTimeIn(entry)});
    return done;
}

std::string moveRoomItems(Request& request) {
    const Fields fields = request.fields();
    const Cell from = cellIn(fields);
    const Cell to = cellIn(fields, "x1", "y1", "level1");
    // This both turns the item and tests that it is there: the item and its layer have to match as
    // well as the cell. Without a match nothing changes, and the reply is still done.
    const bool isThere = request.db.run(R"(
        UPDATE room_items SET rotation = ?7, practice_time = ?8
        WHERE (star, x, y, level, item_id, layer_id) = (?1, ?2, ?3, ?4, ?5, ?6))",
                                        at(request.star, from,
                                           {fields.integer("item_id"), fields.integer("layer_id"),
                                            rotationIn(fields), practiceTimeIn(fields)})) > 0;

    // An item that only turns has equal cells and must skip this, or the delete would remove the
    // item itself. One that moves from x 2 to x 4 first clears whatever stood at 4, then takes
    // that cell.
    if (isThere && to != from) {
        request.db.run("DELETE FROM room_items WHERE (star, x, y, level) = (?, ?, ?, ?)",
                       at(request.star, to));
        request.db.run(R"(
            UPDATE room_items SET (x, y, level) = (?5, ?6, ?7) WHERE (star, x, y, level) = (?1, ?2, ?3, ?4))",
                       at(request.star, from, {to.x, to.y, static_cast<int>(to.level)}));
    }
    return done;
}

std::string removeRoomItem(Request& request) {
    const Fields fields = request.fields();
    // The item and the layer are part of the condition, so a request for an item that another has
    // since replaced on the cell removes nothing.
    request.db.run("DELETE FROM room_items WHERE (star, x, y, level, item_id, layer_id) = (?, ?, ?, ?, ?, ?)",
                   at(request.star, cellIn(fields), {fields.integer("item_id"), fields.integer("layer_id")}));
    return done;
}

std::string getInteractions(Request& request) {
    // A practice that ends is deleted by setInteraction, so each row left here is reported with
    // status 0.
    const auto rows = request.db.all(R"(
        SELECT x, y, level, task_id, 0 AS status, start_time, duration, id AS interaction_id
        FROM practices WHERE star = ? ORDER BY id)",
                                     {request.star});
    return Json::of(rows).print();
}

std::string setInteraction(Request& request) {
    const std::vector<Fields> entries = request.list();
    if (entries.size() != 1)
        throw BadRequest("not one practice");
    const Fields& fields = entries.front();
    const Cell cell = cellIn(fields);

    // The cell names the practice: the game has already dropped the id when it ends one on a sold item.
    request.db.run("DELETE FROM practices WHERE (star, x, y, level) = (?, ?, ?, ?)", at(request.star, cell));
    // The delete above serves an end and a start alike: a start replaces whatever practice the
    // cell had.
    const bool ends = fields.flag("status");
    if (ends)
        return done;

    // The new row is built from room_items, so it appears only if the star has an item on that
    // cell; otherwise nothing is returned and the request is rejected. The start time is
    // request.now, not a value from the body, and goes back to the game with the id.
    const auto started = request.db.all(
        R"(
        INSERT INTO practices (star, x, y, level, task_id, start_time, duration)
        SELECT star, x, y, level, ?5, ?6, ?7 FROM room_items WHERE (star, x, y, level) = (?1, ?2, ?3, ?4)
        RETURNING id AS interaction_id, start_time)",
        at(request.star, cell,
           {fields.integer("task_id", 0), request.now, fields.decimal("duration", 0, longestTime)}));
    if (started.empty())
        throw BadRequest("nothing to practise on");
    return Json::of(started).print();
}

} // namespace vantor::server::scripts
