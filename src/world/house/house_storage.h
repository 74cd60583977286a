// The floors and walls that a star owns but has not laid, one entry for each copy.
#pragma once

#include "foundation/model/house_item.h"
#include "foundation/model/storage_item.h"

namespace vantor {

class HouseStorage {
public:
    ObjectArray<StorageItem>& entries() { return entries_; }
    int count(int plistIndex, int layerId, int colourIndex) const;
    /// The new entry is not on the server yet.
    void put(const HouseItem& item);
    /// Null when there is none like it.
    Ref<StorageItem> take(const HouseItem& item);

private:
    ObjectArray<StorageItem> entries_;
};

} // namespace vantor
