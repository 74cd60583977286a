// The studio's thirteen instruments as boxes: one is chosen for each musician, among those the star owns.
#pragma once

#include "hud/common/panel.h"

namespace vantor {

class InstrumentPickHUDLayer : public Screen {
public:
    bool init() override;
    void setup() { makeScreen(); }

private:
    /// Rebuilds the help and the boxes from the studio song.
    void makeScreen();
    /// -1 for an instrument that the star does not own.
    void boxButtonPressed(int index);
    void closeButtonPressed();

    Ref<Label> help_;
    Ref<Node> boxes_;
};

} // namespace vantor
