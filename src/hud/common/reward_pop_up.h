// The frame of the small pop-ups that announce a reward: a box, a title, a message, amounts and Continue.
#pragma once

#include "hud/common/panel.h"

namespace vantor {

class RewardPopUp : public Panel {
public:
    /// Each pop-up sets the frame a little differently.
    enum class Kind { objectiveCompleted, jam, postersPlaced, royalties };

protected:
    void addFrame(Kind kind, Handler continuePressed);
    void setMessage(const std::string& message);
    void setMessage(const std::string& message, float scale);
    /// An icon, and right of it a label, still empty, that may be `room` wide.
    Label* addAmount(const std::string& icon, float iconX, float labelX, float room);
    static void showAmount(Label& label, int amount);

private:
    Ref<Label> message_;
};

} // namespace vantor
