// A star's look: the 17 numbers that its avatar is drawn from.
#pragma once

#include "server/world.h"

#include <array>

namespace vantor::server {

/// A catalogue index, with a palette index when the item comes in colours.
struct Pick {
    int item = -1;
    int colour = -1;
};

struct Look {
    int skin = 0;
    Pick hair, eyes, mouth, shirt, trousers, shoes, glasses, watch;
};

/// Each number's key in requests and replies, which is also its column.
struct LookField {
    const char* key;
    int& (*in)(Look&);
};
extern const std::array<LookField, 17> lookFields;

/// "skin_colour, shirt, ...", for a query on the stars.
const std::string& lookColumns();
Look firstLook(bool isMale);
void saveLook(World& world, StarId star, Look look);

} // namespace vantor::server
