/*
 * Fills the shop, wardrobe and fame level lists from plist files, and looks up sale factors. The
 * create methods append without clearing, so each expects empty lists and would duplicate its
 * entries if run twice. Shop items are first grouped by type and sorted, and the combined list is
 * then copied from those groups.
 */
#include "core/app_core_layer.h"
#include "engine/log.h"

#include <algorithm>

namespace vantor {
namespace {

// An empty result means that no factor is listed, which is different from a stored 0 or 1. With
// three factors, indexes 0 to 2 give a value, while -1 and 3 give none.
std::optional<double> factorAt(const std::vector<double>& factors, int index) {
    if (index < 0 || index >= std::ssize(factors))
        return std::nullopt;
    return factors[index];
}

} // namespace

const ObjectDictionary& AppCoreLayer::getPlistDictionary(const std::string& file) {
    return ObjectDictionary::withContentsOfFile(file);
}

std::optional<double> AppCoreLayer::shopSaleFactor(int type) const {
    return factorAt(shopSales_, type);
}

std::optional<double> AppCoreLayer::styleSaleFactor(int layerId) const {
    return factorAt(styleSales_, layerId);
}

void AppCoreLayer::createShopItemsArray() {
    for (int layer = 0; layer < HouseLayer::count; ++layer) {
        const ObjectDictionary& records = getPlistDictionary(format("HouseItems_%d.plist", layer));
        for (int i = 0; i < records.count(); ++i) {
            // House items are numbered from 1 but records from 0, so record 0 makes item 1.
            const Ref<HouseItem> item = HouseItem::withPlistIndex(i + 1, layer);
            // The rubbish does not read its own record.
            item->type = records.item(i).integer("type");
            item->shopIgnore = records.item(i).flag("shopIgnore");
            // The type is used directly as an index, so one out of range is logged and the item
            // left out.
            if (item->type >= 0 && item->type < std::ssize(shopItemsByType))
                shopItemsByType[item->type].push_back(item);
            else
                logLine("House item %d of layer %d has no shop tab", i + 1, layer);
        }
    }
    // A stable sort keeps items that compare equal in layer order, then in record order.
    for (auto& items : shopItemsByType)
        std::ranges::stable_sort(items,
                                 [](HouseItem* a, HouseItem* b) { return a->shopItemsCompare(*b) < 0; });
    for (int type = ShopType::instruments; type <= ShopType::walls; ++type) {
        for (const HouseItem* item : shopItemsByType[type])
            logLine("type 2 object of name %s", item->name);
    }
    // Runs after the sort, so shopItems_ gets the sorted furniture followed by the sorted upable
    // items, with no sorting across the two.
    for (const int type : {ShopType::furniture, ShopType::upable})
        std::ranges::copy(shopItemsByType[type], std::back_inserter(shopItems_));
}

void AppCoreLayer::createWardrobeItemsArray() {
    for (int layer = 0; layer < ClothingLayer::count; ++layer) {
        auto& items = wardrobeItems[layer];
        const int count = getPlistDictionary(format("ClothingItems_%d.plist", layer)).count();
        // Unlike house items, clothing is numbered from 0.
        for (int i = 0; i < count; ++i)
            items.push_back(ClothingItem::withPlistIndex(i, layer));
        std::ranges::stable_sort(
            items, [](ClothingItem* a, ClothingItem* b) { return a->styleItemsCompare(*b) < 0; });
        logLine("Wardrobe type %d has %d items", layer, count);
    }
}

void AppCoreLayer::createFameLevels() {
    const ObjectDictionary& records = getPlistDictionary("FameLevels.plist");
    // The new level is stored first and then filled in through the returned reference, so the list
    // keeps the order of the records.
    for (int i = 0; i < records.count(); ++i)
        fameLevels.emplace_back(make<FameLevelItem>())->initWithDictionary(records.item(i));
}

} // namespace vantor
