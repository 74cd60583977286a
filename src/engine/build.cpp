/*
 * Makes groups, sprites and menu items and returns them as Build handles, so that callers can go
 * on chaining setters.
 */
#include "engine/build.h"

namespace vantor {

Build<Node> group() {
    return make<Node>();
}

Build<Sprite> sprite(const std::string& file) {
    Ref<Sprite> node = make<Sprite>();
    node->setPicture(file);
    return node;
}

Build<Sprite> frameSprite(const std::string& frameName) {
    Ref<Sprite> node = make<Sprite>();
    node->setFrame(frameName);
    return node;
}

Build<MenuItem> button(const std::string& file, Handler handler) {
    return buttonOf(sprite(file), std::move(handler));
}

Build<MenuItem> button(const std::string& file, const std::string& pressedFile, Handler handler) {
    // The same picture twice needs only one sprite; the item then gets a null second face, as in
    // buttonOf().
    if (pressedFile == file)
        return button(file, std::move(handler));
    return make<MenuItem>(sprite(file), sprite(pressedFile), std::move(handler));
}

Build<MenuItem> buttonOf(Node* face, Handler handler) {
    return make<MenuItem>(face, nullptr, std::move(handler));
}

} // namespace vantor
