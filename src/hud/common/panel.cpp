#include "hud/common/panel.h"

#include "core/app_core_layer.h"
#include "world/house/house_scene_layer.h"

namespace vantor {

Handler Panel::whileActive(Handler handler) {
    return [this, handler = std::move(handler)] {
        if (active_)
            handler();
    };
}

Handler Panel::onPress(Handler handler) {
    return whileActive([handler = std::move(handler)] {
        core().playSFX(Sfx::click);
        handler();
    });
}

void Panel::keyEnterClicked() {
    if (enterKey_)
        enterKey_();
}

void Screen::deactivate() {
    Panel::deactivate();
    house().bubblesOn();
}

Sprite* Screen::addBackground(const std::string& picture) {
    return add(sprite(picture).anchor(0, 0));
}

Label* Screen::addTitle(const std::string& title, float top, float scale) {
    // Capped to its room: a longer text, as the French often is, is set smaller rather than overflow.
    return add(label(Font::title, title).scale(scale).fit(330).anchor(0.5f, 1).at(240, top));
}

Menu* Screen::addCloseButton(Point position, Handler handler, const std::string& picture) {
    return add(menuOf(button(picture, std::move(handler))).at(position));
}

namespace {

/// An icon's width and a little more: a longer word is set smaller.
Build<BitmapLabel> dockCaption(const std::string& key) {
    return label(Font::title, text(key)).scale(0.45f).fit(66);
}

} // namespace

Build<MenuItem> dockIcon(const std::string& picture, const std::string& key, Handler handler,
                         float captionY) {
    return button(picture, std::move(handler)).with(dockCaption(key).anchor(0.5f, 0).at(30, captionY));
}

Build<MenuItem> dockIconCentred(const std::string& picture, const std::string& key, Handler handler,
                                float captionY) {
    return button(picture, std::move(handler)).with(dockCaption(key).at(30, captionY));
}

} // namespace vantor
