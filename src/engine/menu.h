// Buttons, and the menus that lay them out and give them their touches.
#pragma once

#include "engine/label.h"
#include "engine/layer.h"
#include "engine/sprite.h"

namespace vantor {

using Handler = std::function<void()>;

/// A button, anchored at its centre and as large as its face. Its handler runs when a touch ends on it.
class MenuItem : public Node {
public:
    /// `face` is a sprite or a label. Without a `pressedFace` the face dims a little while it is held.
    MenuItem(Node* face, Node* pressedFace, Handler handler);

    Node* face() const { return face_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    void setHandler(Handler handler) { handler_ = std::move(handler); }
    void setSelected(bool selected);
    void activate();

    /// These reach the faces, and no other child.
    void setColour(Colour colour) override;
    void setOpacity(int opacity) override;

    void visit(DrawList& list, const Transform& parentToWorld, float parentDepth) override;

protected:
    void childDidResize(Node& child) override;

private:
    void fitFaces();

    Ref<Node> face_;
    Ref<Node> pressedFace_;
    Handler handler_;
    bool enabled_ = true;
    bool selected_ = false;
};

/// Starts at the screen's centre, with touches on. Menus get a touch before layers do, front-most first,
/// and swallow it; hidden or disabled ones get none.
class Menu : public Layer {
public:
    Menu();

    /// In a row, or a column from the top, centred on the menu's position.
    void alignItemsHorizontally(float padding);
    void alignItemsVertically(float padding);
    MenuItem* itemAt(Point world) const;

    /// These reach the items.
    void setColour(Colour colour) override;
    void setOpacity(int opacity) override;

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    void onExit() override;

private:
    bool isShown() const;
    void hold(MenuItem* item);
    void letGo();

    Ref<MenuItem> heldItem_;
    bool tracking_ = false;
};

} // namespace vantor
