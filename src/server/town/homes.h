// The residents' homes, written as floor plans.
#pragma once

#include "server/rules/belongings.h"

namespace vantor::server {

struct Home {
    int size = firstHouseSize;
    std::vector<RoomItem> items;
};

} // namespace vantor::server
