// One tile of the avatar's path search.
#pragma once

#include "engine/object.h"

namespace vantor {

class PathFindNode : public EngineObject {
public:
    static Ref<PathFindNode> node() { return make<PathFindNode>(); }

    int tileX = 0;
    int tileY = 0;
    int cost = 0;
    int heuristic = 0;
    /// The node that this one was reached from.
    Ref<PathFindNode> parent;
};

} // namespace vantor
