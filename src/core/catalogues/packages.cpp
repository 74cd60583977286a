/*
 * Turns the server's package list into store items and sorts them into the lists that Packages
 * holds. Each entry is parsed, then matched by item id against a fixed product table that supplies
 * the product id and price. The same table answers lookups by product id.
 */
#include "core/catalogues/packages.h"

#include "core/replies/records.h"

#include <algorithm>

namespace vantor {
namespace {

// Item ids jump from 7 to 11, so a row must be found by its id and not by its position.
constexpr StoreProduct products[] = {
    {0, "starcash1", 2.99f, 0, 12},     {1, "starcash2", 6.99f, 0, 30},
    {2, "starcash3", 14.99f, 0, 65},    {3, "starcash4", 26.99f, 0, 200},
    {4, "starcoins1", 0.69f, 10000, 0}, {5, "starcoins2", 1.49f, 25000, 0},
    {6, "starcoins3", 2.49f, 50000, 0}, {7, "starcoins4", 2.99f, 100000, 0},
    {11, "silver_txt", 1.99f, 0, 0},    {12, "silver_calls", 1.49f, 0, 0},
    {13, "gold", 5.49f, 0, 0},
};

Ref<IAPItem> getIAPItemFromJSON(const Json& entry) {
    // An entry that lacks even one of these keys yields null instead of a half-filled item.
    if (!entry.hasAll({"calls", "cash_bonus", "currency", "emails", "extra_bonus", "iap", "item_id", "level",
                       "sms", "type"}))
        return nullptr;

    auto item = make<IAPItem>();
    item->calls = entry["calls"].integer();
    item->cashBonus = entry["cash_bonus"].integer();
    item->currency = entry["currency"].integer();
    item->emails = entry["emails"].integer();
    item->extraBonus = entry["extra_bonus"].integer();
    item->productId = entry["iap"].text();
    item->itemId = entry["item_id"].integer();
    item->level = entry["level"].integer();
    item->sms = entry["sms"].integer();
    item->type = entry["type"].integer();

    // The table overrides the reply: item 4 becomes starcoins1 at 0.69 whatever iap said. An id
    // missing from the table keeps the server's product id, and its price is not set here.
    if (const auto* product = std::ranges::find(products, item->itemId, &StoreProduct::itemId);
        product != std::end(products)) {
        item->productId = product->productId;
        item->price = product->price;
    }
    return item;
}

} // namespace

const StoreProduct* StoreProduct::withProductId(const EngineString& productId) {
    const auto* found =
        std::ranges::find_if(products, [&](const StoreProduct& p) { return productId == p.productId; });
    // The pointer leads into the static table, so it stays valid and must not be freed.
    return found == std::end(products) ? nullptr : found;
}

Packages Packages::fromReply(const Json& list) {
    Packages packages;
    for (const Ref<IAPItem>& item : readList(list, getIAPItemFromJSON)) {
        if (item->type == PackageType::varoVozovInStore)
            packages.currencyPackagesTypeOne.push_back(item);
        else
            packages.currencyPackagesOther.push_back(item);
        // Independent of the split above, so one item can be in two lists, both sharing the same
        // object.
        if (item->type < PackageType::coins)
            packages.currencyPackages.push_back(item);
    }
    return packages;
}

} // namespace vantor
