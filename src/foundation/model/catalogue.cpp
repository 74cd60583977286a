#include "foundation/model/catalogue.h"

#include "engine/log.h"
#include "foundation/saturated.h"

#include <cmath>

namespace vantor {

const ObjectDictionary& catalogueItem(const std::string& file, int position) {
    const ObjectDictionary& entry = ObjectDictionary::withContentsOfFile(file).item(position);
    if (entry.empty())
        logLine("%s has no item%d", file, position);
    return entry;
}

int salePrice(int price, std::optional<double> factor) {
    return saturated(std::abs(std::ceil(price * factor.value_or(1))));
}

} // namespace vantor
