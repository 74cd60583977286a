/*
 * Builds storage items from a catalogue index, a layer and a colour variant; withPlistIndex
 * creates the object and initWithPlistIndex fills it in, marking it as not yet on the server.
 */
#include "foundation/model/storage_item.h"

namespace vantor {

Ref<StorageItem> StorageItem::withPlistIndex(int index, int layer, int variant) {
    Ref<StorageItem> item = make<StorageItem>();
    item->initWithPlistIndex(index, layer, variant);
    return item;
}

bool StorageItem::initWithPlistIndex(int index, int layer, int variant) {
    plistIndex = index;
    layerId = layer;
    colourIndex = variant;
    onServer = false;
    return true;
}

EngineString StorageItem::description() const {
    return format("plist:%d layerID:%d colour:%d onServer:%s", plistIndex, layerId, colourIndex,
                  onServer ? "YES" : "NO");
}

} // namespace vantor
