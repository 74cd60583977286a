/*
 * Reads single entries from the data files' lists and works out prices under a sale.
 */
#include "foundation/model/catalogue.h"

#include "engine/log.h"
#include "foundation/saturated.h"

#include <cmath>

namespace vantor {

const ObjectDictionary& catalogueItem(const std::string& file, int position) {
    const ObjectDictionary& list = ObjectDictionary::withContentsOfFile(file);
    if (static_cast<unsigned>(position) > static_cast<unsigned>(list.count()))
        logLine("Plist read index out of bounds!");
    const ObjectDictionary& entry = list.item(position);
    if (entry.empty())
        logLine("%s has no item%d", file, position);
    return entry;
}

int salePrice(int price, std::optional<double> factor) {
    // No factor counts as 1 and leaves the price alone. A price of 99 at a factor of 0.5 gives
    // 49.5, rounded up to 50.
    return saturated(std::abs(std::ceil(price * factor.value_or(1))));
}

} // namespace vantor
