/*
 * Runs one frame in two phases: advance gathers the tasks of a whole tree and then runs them,
 * actions before steps, while endFrame works off the nodes that were queued in the meantime.
 */
#include "engine/scheduler.h"

#include "engine/timeline.h"

namespace vantor {

Scheduler& Scheduler::sharedScheduler() {
    static auto& scheduler = *new Scheduler; // never destroyed: nodes that die at exit still call on it
    return scheduler;
}

void Scheduler::advance(Node& root) {
    std::vector<Due> actions;
    std::vector<Due> steps;
    // Gathering comes first because a task may add nodes or start tasks, which would upset a walk
    // still going on; the lists also hold on to their nodes and tasks until the frame is over.
    collect(root, actions, steps);
    for (const auto* list : {&actions, &steps}) {
        for (const auto& [node, task] : *list) {
            // An earlier task in the lists may have ended this one or stopped its node since they
            // were gathered.
            if (task->hasEnded() || !node->isRunning())
                continue;
            task->advance(*node);
            if (task->hasEnded())
                node->timeline_->dropEnded();
        }
    }
}

void Scheduler::collect(Node& node, std::vector<Due>& actions, std::vector<Due>& steps) {
    if (node.timeline_) {
        for (const auto& action : node.timeline_->actions())
            actions.push_back({&node, action});
        for (const auto& step : node.timeline_->steps())
            steps.push_back({&node, step});
    }
    for (const auto& child : node.children())
        collect(*child, actions, steps);
}

void Scheduler::keepUntilEndOfFrame(Ref<Node> node) {
    kept_.push_back(std::move(node));
}

void Scheduler::cleanUpAtEndOfFrame(Ref<Node> node) {
    toCleanUp_.push_back(std::move(node));
}

void Scheduler::endFrame() {
    // Swapped out before the walk, so a cleanUp that queues another node does not grow the list
    // being read; that node waits for the next endFrame.
    for (const auto& node : std::exchange(toCleanUp_, {})) {
        if (!node->parent())
            node->cleanUp();
    }
    while (!kept_.empty()) // a destructor may remove further nodes
        std::exchange(kept_, {}).clear();
}

} // namespace vantor
