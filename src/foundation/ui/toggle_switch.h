// An on/off button.
#pragma once

#include "engine/node.h"

namespace vantor {

class ToggleSwitchDelegate {
public:
    virtual ~ToggleSwitchDelegate() = default;
    /// The switch with this tag was pressed, and already shows its new state.
    virtual void switchChanged(int tag) = 0;
};

/// Its position is an offset from the screen's centre.
class ToggleSwitch : public Node {
public:
    static Ref<ToggleSwitch> initWithStatus(bool on);
    bool init() override;

    void setDelegate(Weak<ToggleSwitchDelegate> delegate) { delegate_ = std::move(delegate); }
    bool isOn() const { return state_; }
    /// Does not tell the delegate.
    void switchToState(bool on);
    void switchButtonPressed();

private:
    void setupSwitchbutton();

    bool state_ = false;
    Weak<ToggleSwitchDelegate> delegate_;
};

} // namespace vantor
