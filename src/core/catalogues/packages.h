// What the store sells. The server says which packages are on offer; ids, prices and amounts are fixed here.
#pragma once

#include "foundation/model/iap_item.h"
#include "foundation/net/json.h"

namespace vantor {

struct StoreProduct {
    int itemId;
    const char* productId;
    float price;
    int coins;
    int dollars;

    /// Null for an id that the game does not know.
    static const StoreProduct* withProductId(const EngineString& productId);
};

/// Each list keeps the server's order.
struct Packages {
    static Packages fromReply(const Json& list);

    /// The VaroVozov packages, free or not.
    ObjectArray<IAPItem> currencyPackages;
    /// The VaroVozov packages that are sold through the store.
    ObjectArray<IAPItem> currencyPackagesTypeOne;
    /// All the others, of which the purchase screen shows four a page.
    ObjectArray<IAPItem> currencyPackagesOther;
};

} // namespace vantor
