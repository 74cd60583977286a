/*
 * Searches breadth first from the start tile. The array of reached nodes is both the queue and the
 * record of tiles already seen, and each node points at the one it was reached from. When the end
 * comes up in the queue, following those parents back gives a shortest way.
 */
#include "world/map/path_finder.h"

#include "foundation/model/path_find_node.h"

#include <algorithm>
#include <array>

namespace vantor {
namespace {

/// Among equally short ways, this order decides.
constexpr std::array<Tile, 4> steps{{{0, -1}, {-1, 0}, {1, 0}, {0, 1}}};

Tile tileOf(const PathFindNode* node) {
    return {node->tileX, node->tileY};
}

Ref<PathFindNode> nodeAt(Tile tile, PathFindNode* parent) {
    Ref<PathFindNode> node = PathFindNode::node();
    node->tileX = tile.x;
    node->tileY = tile.y;
    node->parent = parent;
    return node;
}

std::deque<Tile> tracePathBackFromNode(const PathFindNode* node) {
    std::deque<Tile> path;
    for (; node; node = node->parent)
        path.push_front(tileOf(node));
    return path;
}

} // namespace

std::deque<Tile> findPath(Tile start, Tile end, const std::function<bool(Tile)>& isWalkable) {
    ObjectArray<PathFindNode> reached{nodeAt(start, nullptr)};
    // An index rather than an iterator, because the loop appends to the array it is walking.
    for (size_t next = 0; next < reached.size(); ++next) {
        PathFindNode* node = reached[next];
        if (tileOf(node) == end)
            return tracePathBackFromNode(node);
        for (const Tile step : steps) {
            const Tile tile{node->tileX + step.x, node->tileY + step.y};
            // The start itself is not tested, so a way can lead off a blocked tile.
            if (tile.isOnGrid() && isWalkable(tile) && std::ranges::count(reached, tile, tileOf) == 0)
                reached.push_back(nodeAt(tile, node));
        }
    }
    return {start};
}

} // namespace vantor
