// Advances the actions and steps of a tree of nodes, and keeps what must wait for the end of the frame.
#pragma once

#include "engine/node.h"

namespace vantor {

class Task;

class Scheduler {
public:
    static Scheduler& sharedScheduler();

    /// One frame: every action below `root`, then every step. What they start begins with the next frame.
    static void advance(Node& root);

    void keepUntilEndOfFrame(Ref<Node> node);
    /// Unless the node has found a parent again by then.
    void cleanUpAtEndOfFrame(Ref<Node> node);
    void endFrame();

private:
    struct Due {
        Ref<Node> node;
        std::shared_ptr<Task> task;
    };

    static void collect(Node& node, std::vector<Due>& actions, std::vector<Due>& steps);

    ObjectArray<Node> kept_;
    ObjectArray<Node> toCleanUp_;
};

} // namespace vantor
