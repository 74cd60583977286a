// Turns numbers from files and replies into ints without ever overflowing.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace vantor {

/// Cut toward zero and held within an int's range; 0 for a NaN.
inline int saturated(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

} // namespace vantor
