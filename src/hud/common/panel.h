// What every panel over the house shares: buttons that answer only while it is active, and its frame.
#pragma once

#include "foundation/ui/build.h"

namespace vantor {

/// A dock, bar, screen or pop-up. It starts inactive.
class Panel : public Layer {
public:
    virtual void activate() { active_ = true; }
    virtual void deactivate() { active_ = false; }
    bool isActive() const { return active_; }

    /// The house is about to take the panel away unanswered: a screen on the back key, in the background or
    /// for another screen, and a pop-up at a logout. It pays what it still owes, once, and does not close
    /// itself.
    virtual void payOut() {}
    /// Told to every open screen: no reply that it waits for will come.
    virtual void requestsDropped() {}
    /// A pop-up takes the Enter key as its last button, as the dialogs do.
    void keyEnterClicked() override;

protected:
    /// A button's handler that does nothing while the panel is inactive, and otherwise clicks first.
    Handler onPress(Handler handler);
    template <class Self, class... Args>
    Handler onPress(void (Self::*handler)(Args...), std::type_identity_t<Args>... args) {
        return onPress([self = static_cast<Self*>(this), handler, args...] { (self->*handler)(args...); });
    }
    /// The same without the click.
    Handler whileActive(Handler handler);
    void takeEnterAs(Handler handler) { enterKey_ = std::move(handler); }

private:
    bool active_ = false;
    Handler enterKey_;
};

/// A panel that covers the house. The practice bubbles come back when it is deactivated.
class Screen : public Panel {
public:
    void deactivate() override;

protected:
    /// Deaf to the player, as when deactivated, but the practice bubbles stay away until the screen closes.
    void deactivateWithoutBubbles() { Panel::deactivate(); }
    Sprite* addBackground(const std::string& picture = "menu_background.png");
    /// Hangs from (240, top), and shrinks rather than reach the corner buttons.
    Label* addTitle(const std::string& title, float top, float scale = 1);
    Menu* addCloseButton(Point position, Handler handler, const std::string& picture = "shop_icon_cross.png");
};

/// A dock icon with the text of a localisation key under it. A taller picture brings its text up.
Build<MenuItem> dockIcon(const std::string& picture, const std::string& key, Handler handler,
                         float captionY = -13);
/// The same with the text's centre at `captionY`.
Build<MenuItem> dockIconCentred(const std::string& picture, const std::string& key, Handler handler,
                                float captionY);

} // namespace vantor
