// The dock in the studio: leave, record, and prepare the song, its band and its instruments.
#pragma once

#include "hud/common/panel.h"

namespace vantor {

class StudioMenuHUDLayer : public Panel {
public:
    /// Builds the icons and activates the dock.
    bool init() override;

private:
    void exitButtonPressed();
    void recordButtonPressed();
    void bandButtonPressed();
    void instrumentsButtonPressed();
    void songButtonPressed();
};

} // namespace vantor
