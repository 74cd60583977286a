// The frame of the small pop-ups that announce a reward: a box, a title, a message, amounts and Continue.
#pragma once

#include "hud/common/panel.h"

namespace vantor {

class RewardPopUp : public Panel {
protected:
    enum class Width { normal, wide };

    void addFrame(Width width, const std::string& titleKey, Handler continuePressed);
    void setMessage(const std::string& message);
    /// An icon, and right of it a label, still empty, that may be `room` wide.
    Label* addAmount(const std::string& icon, float iconX, float labelX, float room);
    static void showAmount(Label& label, int amount);

private:
    Ref<Label> message_;
};

} // namespace vantor
