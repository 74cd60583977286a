/*
 * Keeps placed items as one row a cell and stored ones as one counted row a kind. Both writes lean
 * on the tables' unique keys, so that the same thing put again updates its row.
 */
#include "server/rules/belongings.h"

namespace vantor::server {

void putRoomItem(World& world, StarId star, const RoomItem& item) {
    const auto [x, y, level] = item.cell;
    Values values{star, x, y, static_cast<int>(level), item.item, static_cast<int>(item.layer)};
    // A different item is deleted, which ends its practice by cascade; the same one stays for the
    // statement below, and its practice with it.
    world.db.run(R"(DELETE FROM room_items
                    WHERE (star, x, y, level) = (?, ?, ?, ?) AND (item_id, layer_id) != (?, ?))",
                 values);
    values.insert(values.end(), {item.rotation, item.colour, item.practiceTime});
    // The nine values stand in the table's column order, as no columns are named.
    world.db.run(R"(INSERT INTO room_items VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)
                    ON CONFLICT DO UPDATE SET rotation = ?7, colour = ?8, practice_time = ?9)",
                 values);
}

void store(World& world, StarId star, const StoredItem& item, int copies) {
    world.db.run("INSERT INTO storage VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET count = count + ?6",
                 {star, item.isClothing, item.item, item.layer, item.colour, copies});
}

void unstore(World& world, StarId star, const StoredItem& item) {
    world.db.run(R"(UPDATE storage SET count = count - 1
                    WHERE (star, clothes, item_id, layer_id, colour) = (?, ?, ?, ?, ?))",
                 {star, item.isClothing, item.item, item.layer, item.colour});
    // A kind whose last copy was taken out leaves no row.
    world.db.run("DELETE FROM storage WHERE star = ? AND count = 0", {star});
}

} // namespace vantor::server
