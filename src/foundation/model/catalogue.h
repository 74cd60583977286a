// What the records share when they read, price and order their catalogue entries.
#pragma once

#include "engine/object_dictionary.h"

#include <optional>

namespace vantor {

/// An entry of a data file's list. One that the file lacks is logged and reads as empty.
const ObjectDictionary& catalogueItem(const std::string& file, int position);

/// A file's price under a sale factor: rounded up, and never negative.
int salePrice(int price, std::optional<double> factor);

/// -1, 0 or 1.
template <class T>
int threeWay(const T& left, const T& right) {
    return (right < left) - (left < right);
}

} // namespace vantor
