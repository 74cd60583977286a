// A home written as a drawing and a list, and how that becomes the items of a house.
#pragma once

#include "server/rules/belongings.h"
#include "server/town/catalogue.h"

namespace vantor::server {

/// An entry of any of the house's catalogues.
struct Thing {
    Thing(catalogue::Floor entry) : Thing(Layer::floors, entry) {}
    Thing(catalogue::Wall entry) : Thing(Layer::walls, entry) {}
    Thing(catalogue::Fitting entry) : Thing(Layer::doorsAndWindows, entry) {}
    Thing(catalogue::Table entry) : Thing(Layer::tables, entry) {}
    Thing(catalogue::Instrument entry) : Thing(Layer::instruments, entry) {}
    Thing(catalogue::Furniture entry) : Thing(Layer::furniture, entry) {}
    Thing(catalogue::Ornament entry) : Thing(Layer::ornaments, entry) {}

    Layer layer;
    int item;

private:
    Thing(Layer inLayer, auto entry) : layer(inLayer), item(static_cast<int>(entry)) {}
};

/// As on the drawing, where the walls are north and west; in the order of the game's four directions.
enum class Facing { south, east, north, west };

struct FloorPlan {
    struct Finish {
        char letter;
        Thing thing;
        catalogue::Colour colour = catalogue::untinted;
    };

    /// A fitting hangs on its wall and faces the room. An ornament stands on the table listed before it.
    struct Piece {
        int x;
        int y;
        Thing thing;
        Facing facing = Facing::east;
        catalogue::Colour colour = catalogue::untinted;
    };

    /// A letter for each tile, x across and y down, from the walls' corner at (1, 1).
    std::vector<std::string_view> drawing;
    std::vector<Finish> finishes;
    std::vector<Piece> pieces;

    int size() const { return static_cast<int>(drawing.size()) - 1; }
    std::vector<RoomItem> items() const;
};

} // namespace vantor::server
