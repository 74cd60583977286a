/*
 * Places followers by offset and ratio from the node's own position, passing over those destroyed
 * or moved to another parent.
 */
#include "engine/parallax_node.h"

namespace vantor {

void ParallaxNode::addParallaxChild(Node* child, int zOrder, Point ratio, Point offset) {
    std::erase_if(followers_, [&](const Follower& follower) {
        const Node* node = follower.node.get();
        return !node || node == child;
    });
    followers_.push_back({child, ratio, offset});
    addChild(child, zOrder);
    didMove();
}

void ParallaxNode::didMove() {
    for (const auto& [follower, ratio, offset] : followers_) {
        // At x 100, ratio 0.5 and offset 10 give 10 + 100 * (0.5 - 1) = -40.
        if (Node* node = follower.get(); node && node->parent() == this)
            node->setPosition(offset + Point(position().x * (ratio.x - 1), position().y * (ratio.y - 1)));
    }
}

} // namespace vantor
