/*
 * Shows its state as a one-button menu, which is thrown away and built again when the state
 * changes. A press goes through the same switchToState as a change made by code, and only then
 * tells the delegate, if it is still there.
 */
#include "foundation/ui/toggle_switch.h"

#include "engine/build.h"

namespace vantor {

Ref<ToggleSwitch> ToggleSwitch::initWithStatus(bool on) {
    Ref<ToggleSwitch> toggle = make<ToggleSwitch>();
    // Must be set before init, which chooses the picture from it.
    toggle->state_ = on;
    toggle->init();
    return toggle;
}

bool ToggleSwitch::init() {
    setupSwitchbutton();
    return true;
}

void ToggleSwitch::switchToState(bool on) {
    if (std::exchange(state_, on) != on)
        setupSwitchbutton();
}

void ToggleSwitch::switchButtonPressed() {
    switchToState(!state_);
    if (ToggleSwitchDelegate* delegate = delegate_.get())
        delegate->switchChanged(tag());
}

void ToggleSwitch::setupSwitchbutton() {
    removeAllChildren();
    const char* picture = state_ ? "switch_on.png" : "switch_off.png";
    // A pressed face of its own keeps the switch from dimming while it is held.
    add(menuOf(make<MenuItem>(sprite(picture), sprite(picture), [this] { switchButtonPressed(); })));
}

} // namespace vantor
