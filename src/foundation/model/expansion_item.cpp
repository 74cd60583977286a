/*
 * Copies an expansion offer's prices, level and name from its entry, with no sale factor applied.
 */
#include "foundation/model/expansion_item.h"

namespace vantor {

bool ExpansionItem::initWithDictionary(const ObjectDictionary& entry) {
    buyCoins = entry.integer("buyCoins");
    buyDollars = entry.integer("buyDollars");
    level = entry.integer("level");
    name = entry.text("name");
    return true;
}

} // namespace vantor
