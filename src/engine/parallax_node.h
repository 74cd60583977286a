// A node whose children follow its moves at their own speeds.
#pragma once

#include "engine/node.h"

namespace vantor {

/// With the node at p, a child stands at offset + p * ratio - p inside it.
class ParallaxNode : public Node {
public:
    void addParallaxChild(Node* child, int zOrder, Point ratio, Point offset);

protected:
    void didMove() override;

private:
    struct Follower {
        Weak<Node> node;
        Point ratio;
        Point offset;
    };

    std::vector<Follower> followers_;
};

} // namespace vantor
