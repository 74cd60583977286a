/*
 * Lays out buttons and follows one touch at a time across them. A touch that begins on an item
 * starts tracking, moves pass the hold to whichever item is under the finger, and the end releases
 * the item before running its handler. An item takes its size from its main face and shows being
 * held by swapping faces or, with a single face, by darkening what it has drawn.
 */
#include "engine/menu.h"

#include "engine/draw_list.h"

namespace vantor {
namespace {

constexpr float heldBrightness = 0.8f;

Size scaledSize(const Node& node) {
    return {node.contentSize().width * std::abs(node.scaleX()),
            node.contentSize().height * std::abs(node.scaleY())};
}

/// Centres `items` on the origin, one after another in `direction`.
void line(const ObjectArray<Node>& items, Point direction, float padding) {
    const auto extent = [&](const Node& item) {
        return direction.x != 0 ? scaledSize(item).width : scaledSize(item).height;
    };
    // Starts one padding short because each item adds one. Items of 40 and 60 with a padding of 10
    // total 110, so the row starts at -55 and the centres fall at -35 and 25.
    float total = -padding;
    for (const auto& item : items)
        total += extent(*item) + padding;
    float edge = -total / 2;
    for (const auto& item : items) {
        item->setPosition(direction * (edge + extent(*item) / 2));
        edge += extent(*item) + padding;
    }
}

} // namespace

MenuItem::MenuItem(Node* face, Node* pressedFace, Handler handler)
    : face_(face), pressedFace_(pressedFace == face ? nullptr : pressedFace), handler_(std::move(handler)) {
    setAnchor({0.5f, 0.5f});
    addChild(face_);
    addChild(pressedFace_);
    fitFaces();
    setSelected(false);
}

void MenuItem::fitFaces() {
    // The face's own scale counts, so the touch area matches what is seen.
    const Size size = face_ ? scaledSize(*face_) : Size();
    setContentSize(size);
    for (Node* face : {face_.get(), pressedFace_.get()}) {
        if (face) {
            face->setAnchor({0.5f, 0.5f});
            face->setPosition({size.width / 2, size.height / 2});
        }
    }
}

void MenuItem::childDidResize(Node& child) {
    // A label used as the face resizes when its text changes, and the button follows. The pressed
    // face has no say in the size.
    if (&child == face_)
        fitFaces();
}

void MenuItem::setSelected(bool selected) {
    selected_ = selected;
    // With one face nothing is swapped, and visit darkens it instead.
    if (face_ && pressedFace_) {
        face_->setVisible(!selected);
        pressedFace_->setVisible(selected);
    }
}

void MenuItem::activate() {
    if (!enabled_ || !handler_)
        return;
    // The handler may remove this item from its menu, so a reference is held until it returns.
    const Ref<MenuItem> kept = this;
    const Handler handler = handler_; // which may replace itself
    handler();
}

void MenuItem::setColour(Colour colour) {
    Node::setColour(colour);
    for (Node* face : {face_.get(), pressedFace_.get()}) {
        if (face)
            face->setColour(colour);
    }
}

void MenuItem::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    for (Node* face : {face_.get(), pressedFace_.get()}) {
        if (face)
            face->setOpacity(opacity);
    }
}

void MenuItem::visit(DrawList& list, const Transform& parentToWorld, float parentDepth) {
    // Marks where this item's drawing begins, so that darkening leaves what was drawn earlier
    // alone.
    const size_t first = list.size();
    Node::visit(list, parentToWorld, parentDepth);
    if (selected_ && !pressedFace_)
        list.darken(first, heldBrightness);
}

Menu::Menu() {
    setPosition(screenCentre);
    setTouchEnabled(true);
}

void Menu::alignItemsHorizontally(float padding) {
    line(children(), {1, 0}, padding);
}

void Menu::alignItemsVertically(float padding) {
    // The direction points down, so the first child ends up at the top.
    line(children(), {0, -1}, padding);
}

MenuItem* Menu::itemAt(Point world) const {
    // Later children are drawn over earlier ones, so the search runs backwards to find the
    // front-most item.
    for (auto child = children().rbegin(); child != children().rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (!item || !item->isVisible() || !item->isEnabled())
            continue;
        const Size size = item->contentSize();
        if (Rect{0, 0, size.width, size.height}.contains(item->convertToNodeSpace(world)))
            return item;
    }
    return nullptr;
}

void Menu::setColour(Colour colour) {
    Node::setColour(colour);
    for (const auto& item : children())
        item->setColour(colour);
}

void Menu::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    for (const auto& item : children())
        item->setOpacity(opacity);
}

bool Menu::isShown() const {
    // Hiding a parent leaves this node's own flag set, so the whole chain is checked.
    for (const Node* node = this; node; node = node->parent()) {
        if (!node->isVisible())
            return false;
    }
    return true;
}

void Menu::hold(MenuItem* item) {
    if (heldItem_)
        heldItem_->setSelected(false);
    heldItem_ = item;
    if (heldItem_)
        heldItem_->setSelected(true);
}

void Menu::letGo() {
    hold(nullptr);
    tracking_ = false;
}

bool Menu::touchBegan(const Touch& touch) {
    // A second finger is refused while the first is being followed.
    if (tracking_ || !isShown())
        return false;
    hold(itemAt(touch.location));
    tracking_ = heldItem_ != nullptr;
    return tracking_;
}

void Menu::touchMoved(const Touch& touch) {
    // Off the items the hold becomes null but tracking goes on, so the finger can slide back or
    // onto another item.
    if (tracking_)
        hold(itemAt(touch.location));
}

void Menu::touchEnded(const Touch& touch) {
    touchMoved(touch);
    // The item is copied out because letGo clears the hold. Letting go comes first so that the
    // menu is ready for a new touch whatever the handler does, and no member is used after
    // activate.
    const Ref<MenuItem> item = heldItem_;
    letGo();
    if (item && isShown())
        item->activate();
}

void Menu::touchCancelled(const Touch&) {
    letGo();
}

void Menu::onExit() {
    // A menu that leaves the scene in mid-touch drops the hold without running the handler.
    letGo();
    Layer::onExit();
}

} // namespace vantor
