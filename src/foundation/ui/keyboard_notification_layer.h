// Watches one node: tells taps on it from taps beside it, and lifts it clear of an on-screen keyboard.
#pragma once

#include "engine/layer.h"
#include "engine/text_field.h"

namespace vantor {

class KeyboardNotificationLayer : public Layer, public TextFieldDelegate {
public:
    KeyboardNotificationLayer() { setTouchEnabled(true); }

    virtual void onClickTrackNode(bool clicked) = 0;

    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void keyboardWillShow(Rect keyboard) override;

protected:
    /// The watched node's box in this layer.
    virtual Rect trackedRect() const = 0;

private:
    bool isShown() const;

    Point beginPos_;
};

} // namespace vantor
