/*
 * Keeps the tree of nodes: their placement, their children, their actions over time and their
 * drawing. A parent holds references to its children and they point back with a plain pointer, so
 * adding, removing and destroying must keep both sides in step. Children stay sorted by z-order,
 * which insertion and drawing rely on. Entering and leaving the scene spreads from a node to its
 * children, while actions and scheduled steps live in a timeline made on first use.
 */
#include "engine/node.h"

#include "engine/scheduler.h"
#include "engine/timeline.h"

#include <algorithm>
#include <numbers>

namespace vantor {

Node::Node() = default;

Node::~Node() {
    // Other references may keep a child alive longer than its parent, so its back pointer is
    // cleared.
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

// Place and look

void Node::setPosition(Point position) {
    position_ = position;
    didMove();
}

void Node::setAnchor(Point anchor) {
    anchor_ = anchor;
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    if (parent_)
        parent_->childDidResize(*this);
}

void Node::setScale(float scale) {
    // Written directly so that didScale runs once, with both factors already in place.
    scaleY_ = scale;
    setScaleX(scale);
}

void Node::setScaleX(float scale) {
    scaleX_ = scale;
    didScale();
}

void Node::setScaleY(float scale) {
    scaleY_ = scale;
    didScale();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
}

void Node::setPositionedByOrigin(bool byOrigin) {
    positionedByOrigin_ = byOrigin;
}

Transform Node::nodeToParent() const {
    Transform transform{.a = scaleX_, .d = scaleY_};
    if (rotation_ != 0) {
        // Negated so that positive degrees turn clockwise while y grows upwards.
        const float radians = -rotation_ * std::numbers::pi_v<float> / 180;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        transform = {cosine * scaleX_, sine * scaleX_, -sine * scaleY_, cosine * scaleY_};
    }
    const Point pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // The translation is still zero here, so apply only scales and rotates. For a 100 by 100 node
    // with a central anchor, scale 2 and position 0, the x range is -100 to 100; positioned by
    // origin it is -50 to 150, as the node then grows about its pivot.
    const Point shift = positionedByOrigin_ ? pivot - transform.apply(pivot) : -transform.apply(pivot);
    transform.tx = position_.x + shift.x;
    transform.ty = position_.y + shift.y;
    return transform;
}

Transform Node::nodeToWorld() const {
    return parent_ ? parent_->nodeToWorld() * nodeToParent() : nodeToParent();
}

Rect Node::boundingBox() const {
    return nodeToParent().apply(Rect{0, 0, contentSize_.width, contentSize_.height});
}

// Children

void Node::addChild(Node* child, int zOrder) {
    if (!child)
        return;
    // Leaving the old parent may drop the last other reference to the child.
    const Ref<Node> kept = child;
    // Actions and steps survive the move, since no clean-up is asked for.
    child->removeFromParent(false);
    child->parent_ = this;
    // Must be set before insertChild, which sorts by it.
    child->zOrder_ = zOrder;
    insertChild(kept);
    if (running_)
        child->onEnter();
}

void Node::insertChild(Ref<Node> child) {
    // Finds the place after the last sibling of equal z-order, so among equals the newest is drawn
    // on top.
    const auto place = std::ranges::upper_bound(children_, child->zOrder_, {},
                                                [](const Ref<Node>& other) { return other->zOrder_; });
    children_.insert(place, std::move(child));
}

void Node::removeChild(Node* child, bool cleanUp) {
    if (!child || child->parent_ != this)
        return;
    // Must come before the erase, which may drop the last reference while the child is still used
    // below, or while one of its own methods is running.
    Scheduler::sharedScheduler().keepUntilEndOfFrame(child);
    std::erase(children_, child);
    child->parent_ = nullptr;
    // The child is already unlinked when its hook runs, so the hook finds no parent.
    if (child->running_)
        child->onExit();
    if (cleanUp)
        child->cleanUp();
}

void Node::removeAllChildren(bool cleanUp) {
    // Walks a copy, because removeChild changes the array.
    for (const auto& child : ObjectArray<Node>(children_))
        removeChild(child, cleanUp);
}

void Node::removeFromParent(bool cleanUp) {
    if (parent_)
        parent_->removeChild(this, cleanUp);
}

Node* Node::childByTag(int tag) const {
    // Looks at direct children only and takes the first in drawing order.
    const auto found = std::ranges::find(children_, tag, [](const Ref<Node>& child) { return child->tag_; });
    return found == children_.end() ? nullptr : found->get();
}

void Node::setZOrder(int zOrder) {
    zOrder_ = zOrder;
    if (!parent_)
        return;
    const Ref<Node> self = this;
    // Taken out and inserted again to keep the order, without exit or enter hooks. Even an
    // unchanged z-order moves the node in front of its equals. The reference above keeps it alive
    // in between.
    std::erase(parent_->children_, this);
    parent_->insertChild(self);
}

// Time

Timeline& Node::timeline() {
    if (!timeline_)
        timeline_ = std::make_unique<Timeline>();
    return *timeline_;
}

void Node::runAction(Action action, int tag) {
    // Started on the node at once, and before the action is moved into the timeline.
    action->start(*this);
    timeline().run(std::move(action), tag);
}

void Node::stopActionByTag(int tag) {
    if (timeline_)
        timeline_->stop(tag);
}

void Node::stopAllActions() {
    if (timeline_)
        timeline_->stopAll();
}

bool Node::hasActions() const {
    return timeline_ && timeline_->hasActions();
}

void Node::addStep(const StepKey& key, StepFunction function, float interval, bool repeats) {
    timeline().schedule(key, std::move(function), interval, repeats);
}

void Node::removeStep(const StepKey& key) {
    if (timeline_)
        timeline_->unschedule(key);
}

void Node::unscheduleAll() {
    if (timeline_)
        timeline_->unscheduleAll();
}

void Node::cleanUp() {
    // Works through the whole subtree, so no descendant keeps an action or a step.
    stopAllActions();
    unscheduleAll();
    for (const auto& child : ObjectArray<Node>(children_))
        child->cleanUp();
}

// The scene. A child's hook may add and remove nodes, so these walk a copy and look again at each.

void Node::onEnter() {
    // Set before the walk, so that a child added by a hook is entered by addChild; the copy does
    // not contain it.
    running_ = true;
    for (const auto& child : ObjectArray<Node>(children_)) {
        if (running_ && child->parent_ == this && !child->running_)
            child->onEnter();
    }
}

void Node::onExit() {
    running_ = false;
    for (const auto& child : ObjectArray<Node>(children_)) {
        if (!running_ && child->parent_ == this && child->running_)
            child->onExit();
    }
}

void Node::visit(DrawList& list, const Transform& parentToWorld, float parentDepth) {
    // Hides the children along with the node.
    if (!visible_)
        return;
    const Transform toWorld = parentToWorld * nodeToParent();
    const float depth = parentDepth + vertexZ_;
    auto child = children_.begin();
    // Children with a negative z-order are drawn behind the node and the rest in front. The
    // iterator carries on from one loop to the other, so draw must not add or remove children.
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child)
        (*child)->visit(list, toWorld, depth);
    draw(list, toWorld, depth);
    for (; child != children_.end(); ++child)
        (*child)->visit(list, toWorld, depth);
}

} // namespace vantor
