/*
 * Treats stored entries as alike when plistIndex, layerId and colourIndex all agree, so two like
 * puts make count return 2 and one take then leaves 1.
 */
#include "world/house/house_storage.h"

#include <algorithm>

namespace vantor {
namespace {

auto matching(int plistIndex, int layerId, int colourIndex) {
    return [=](const StorageItem* entry) {
        return entry->plistIndex == plistIndex && entry->layerId == layerId &&
               entry->colourIndex == colourIndex;
    };
}

} // namespace

int HouseStorage::count(int plistIndex, int layerId, int colourIndex) const {
    return static_cast<int>(std::ranges::count_if(entries_, matching(plistIndex, layerId, colourIndex)));
}

void HouseStorage::put(const HouseItem& item) {
    entries_.push_back(StorageItem::withPlistIndex(item.plistIndex, item.layerId, item.colourIndex));
}

Ref<StorageItem> HouseStorage::take(const HouseItem& item) {
    const auto found =
        std::ranges::find_if(entries_, matching(item.plistIndex, item.layerId, item.colourIndex));
    if (found == entries_.end())
        return nullptr;
    // Copied out before the erase, which makes found invalid and may drop the last reference to
    // the entry.
    Ref<StorageItem> taken = *found;
    entries_.erase(found);
    return taken;
}

} // namespace vantor
