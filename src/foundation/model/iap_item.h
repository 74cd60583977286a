// A package that the store sells.
#pragma once

#include "engine/engine_string.h"
#include "engine/object.h"

namespace vantor {

// Integer constants, so a value compares with an int field without a cast.
struct PackageType {
    static constexpr int varoVozov = 0;
    static constexpr int varoVozovInStore = 1;
    static constexpr int coins = 2;
    static constexpr int cash = 3;
};

// Has no set-up method: whoever makes one fills in the fields, and those left alone stay 0 or
// empty.
class IAPItem : public EngineObject {
public:
    int calls = 0;
    int cashBonus = 0;
    int currency = 0;
    int emails = 0;
    int extraBonus = 0;
    EngineString productId;
    int itemId = 0;
    int level = 0;
    int sms = 0;
    int type = 0;
    /// Pounds sterling.
    float price = 0;
};

} // namespace vantor
