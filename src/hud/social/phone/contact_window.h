// The rules for the hours in which the player may be alerted.
#pragma once

#include "core/app_core_layer.h"

namespace vantor {

inline constexpr int quartersPerHour = 4;
inline constexpr int minimumSpanHours = 3;
inline constexpr ContactWindow firstContactWindow{9 * quartersPerHour, 21 * quartersPerHour};

enum class WindowFault { none, endsBeforeItStarts, tooShort };

/// A window that ends when it starts covers the whole day. No least span is asked for below 1 hour.
constexpr WindowFault faultOf(ContactWindow window, int leastHours = minimumSpanHours) {
    const int span = window.end - window.start;
    if (span < 0)
        return WindowFault::endsBeforeItStarts;
    return span > 0 && span < leastHours * quartersPerHour ? WindowFault::tooShort : WindowFault::none;
}

inline EngineString timeOfDay(int quarterHour) {
    return format("%02d:%02d", quarterHour / quartersPerHour, quarterHour % quartersPerHour * 15);
}

} // namespace vantor
