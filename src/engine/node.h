// A node of the scene graph: a place, children, running actions and scheduled steps.
#pragma once

#include "engine/action.h"
#include "engine/geometry.h"
#include "engine/object.h"

#include <array>
#include <cstring>
#include <functional>
#include <string>

namespace vantor {

class DrawList;
class Timeline;

/// A child is placed from its parent's bottom left corner. Tint and opacity do not pass to children.
class Node : public EngineObject {
public:
    static constexpr int noTag = -1;

    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    virtual bool init() { return true; }

    // Place and look

    Point position() const { return position_; }
    void setPosition(Point position);
    Point anchor() const { return anchor_; }
    void setAnchor(Point anchor);
    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size);
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    float scale() const { return scaleX_; }
    void setScale(float scale);
    void setScaleX(float scale);
    void setScaleY(float scale);
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees);
    /// Orders drawing inside a TiledMap, where it adds to the depth of the node's ancestors.
    float vertexZ() const { return vertexZ_; }
    void setVertexZ(float depth) { vertexZ_ = depth; }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    Colour colour() const { return colour_; }
    virtual void setColour(Colour colour) { colour_ = colour; }
    int opacity() const { return opacity_; }
    virtual void setOpacity(int opacity) { opacity_ = opacity; }
    /// Nothing in a shielded node is offered touches, whatever its own switches say.
    bool isShielded() const { return shielded_ || (parent_ && parent_->isShielded()); }
    void setShielded(bool shielded) { shielded_ = shielded; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    Transform nodeToParent() const;
    Transform nodeToWorld() const;
    Point convertToNodeSpace(Point world) const { return nodeToWorld().inverted().apply(world); }
    Point convertToWorldSpace(Point local) const { return nodeToWorld().apply(local); }
    /// The box around the content, in the parent's space.
    Rect boundingBox() const;

    // Children, drawn by z order and then in the order added; those below 0 go behind their parent

    /// Adds a child at the z order that it carries (0 unless set) and hands it back.
    template <class T>
    T* add(const Ref<T>& child) {
        addChild(child.get(), child->zOrder());
        return child.get();
    }
    void addChild(Node* child, int zOrder = 0);
    /// Clean-up ends the actions and steps of the child and of all below it. A removed node lives at
    /// least until the end of the frame, so a handler may remove the very node that it belongs to.
    void removeChild(Node* child, bool cleanUp = true);
    void removeAllChildren(bool cleanUp = true);
    /// Does nothing without a parent.
    void removeFromParent(bool cleanUp = true);
    Node* parent() const { return parent_; }
    const ObjectArray<Node>& children() const { return children_; }
    Node* childByTag(int tag) const;
    int zOrder() const { return zOrder_; }
    void setZOrder(int zOrder);

    // Time. Actions and steps wait while the node is outside the running scene.

    bool isRunning() const { return running_; }
    void runAction(Action action, int tag = noTag);
    void stopActionByTag(int tag);
    void stopAllActions();
    bool hasActions() const;

    /// Calls a member function, void() or void(float seconds), every `interval` seconds; 0 is every frame.
    /// Scheduling a step again changes its interval and keeps the time that has passed.
    template <class Self, class... Seconds>
    void schedule(void (Self::*step)(Seconds...), float interval = 0) {
        addStep(keyOf(step), bind(step), interval, true);
    }
    /// The step is no longer scheduled when it runs, so it may schedule itself anew.
    template <class Self, class... Seconds>
    void scheduleOnce(void (Self::*step)(Seconds...), float delay) {
        addStep(keyOf(step), bind(step), delay, false);
    }
    template <class Self, class... Seconds>
    void unschedule(void (Self::*step)(Seconds...)) {
        removeStep(keyOf(step));
    }
    void unscheduleAll();
    /// Ends the actions and steps of the node and of all below it.
    void cleanUp();

    // For the engine and for new kinds of node

    /// The node has come into, or is leaving, the running scene. Overrides call these.
    virtual void onEnter();
    virtual void onExit();
    /// Adds the node and its children to a frame.
    virtual void visit(DrawList& list, const Transform& parentToWorld, float parentDepth);

protected:
    virtual void draw(DrawList& /*list*/, const Transform& /*toWorld*/, float /*depth*/) {}
    /// Scenes, layers and menus are positioned by their origin and use the anchor only to scale and turn.
    void setPositionedByOrigin(bool byOrigin);
    virtual void didMove() {}
    virtual void didScale() {}
    virtual void childDidResize(Node& /*child*/) {}

private:
    friend class Scheduler;

    using StepKey = std::array<char, sizeof(void (Node::*)())>;
    using StepFunction = std::function<void(float)>;

    template <class Member>
    static StepKey keyOf(Member step) {
        static_assert(sizeof(Member) == sizeof(StepKey));
        StepKey key;
        std::memcpy(key.data(), &step, key.size());
        return key;
    }
    template <class Self, class... Seconds>
    StepFunction bind(void (Self::*step)(Seconds...)) {
        return [self = static_cast<Self*>(this), step]([[maybe_unused]] float seconds) {
            (self->*step)(static_cast<Seconds>(seconds)...);
        };
    }
    void addStep(const StepKey& key, StepFunction function, float interval, bool repeats);
    void removeStep(const StepKey& key);
    Timeline& timeline();
    void insertChild(Ref<Node> child);

    Point position_;
    Point anchor_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    float vertexZ_ = 0;
    Colour colour_;
    int opacity_ = 255;
    int tag_ = noTag;
    int zOrder_ = 0;
    bool visible_ = true;
    bool shielded_ = false;
    bool running_ = false;
    bool positionedByOrigin_ = false;
    Node* parent_ = nullptr;
    ObjectArray<Node> children_;
    std::unique_ptr<Timeline> timeline_; ///< made on first use: most nodes never move
};

/// Takes a node off the screen, if there is one, and lets go of it.
template <class T>
void discard(Ref<T>& node) {
    if (node)
        node->removeFromParent();
    node = nullptr;
}

} // namespace vantor
