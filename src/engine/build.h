// Makes nodes in one expression, so that a screen reads like its picture:
//
//     add(sprite("box.png").at(240, 160).scaleX(1.3f));
//     add(menuOf(button("ok.png", [this] { okButtonPressed(); })).at(240, 117).z(2));
#pragma once

#include "engine/menu.h"

namespace vantor {

/// A Ref whose setters chain.
template <class T>
class Build : public Ref<T> {
public:
    Build(Ref<T> node) : Ref<T>(std::move(node)) {}

    Build& at(Point position) { return node().setPosition(position), *this; }
    Build& at(auto x, auto y) { return at({x, y}); }
    Build& anchor(float x, float y) { return node().setAnchor({x, y}), *this; }
    Build& scale(float scale) { return node().setScale(scale), *this; }
    Build& scaleX(float scale) { return node().setScaleX(scale), *this; }
    Build& scaleY(float scale) { return node().setScaleY(scale), *this; }
    Build& rotation(float degrees) { return node().setRotation(degrees), *this; }
    Build& colour(Colour colour) { return node().setColour(colour), *this; }
    Build& opacity(int opacity) { return node().setOpacity(opacity), *this; }
    Build& visible(bool visible) { return node().setVisible(visible), *this; }
    Build& z(int zOrder) { return node().setZOrder(zOrder), *this; }
    Build& depth(float vertexZ) { return node().setVertexZ(vertexZ), *this; }
    Build& tag(int tag) { return node().setTag(tag), *this; }
    Build& run(Action action) { return node().runAction(std::move(action)), *this; }
    /// Adds children.
    template <class... Children>
    Build& with(const Ref<Children>&... children) {
        return (node().add(children), ...), *this;
    }

    // Labels
    Build& fit(float width) { return node().setMaxWidth(width), *this; }
    Build& wrap(float width, TextAlignment alignment = TextAlignment::centre) {
        return node().setWrapping(width, alignment), *this;
    }
    Build& centredInBox() { return node().setCentredInBox(true), *this; }

    // Menus
    Build& row(float padding) { return node().alignItemsHorizontally(padding), *this; }
    Build& column(float padding) { return node().alignItemsVertically(padding), *this; }

private:
    T& node() { return *this->get(); }
};

template <class T>
Build<T> build(Ref<T> node) {
    return Build<T>(std::move(node));
}

/// An empty node that only holds children.
Build<Node> group();
Build<Sprite> sprite(const std::string& file);
Build<Sprite> frameSprite(const std::string& frameName);

Build<MenuItem> button(const std::string& file, Handler handler);
Build<MenuItem> button(const std::string& file, const std::string& pressedFile, Handler handler);
/// A button whose face is a label or a sprite made by the caller.
Build<MenuItem> buttonOf(Node* face, Handler handler);

template <class... Items>
Build<Menu> menuOf(const Ref<Items>&... items) {
    return build(make<Menu>()).with(items...);
}

} // namespace vantor
