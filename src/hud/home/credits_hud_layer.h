// Names the works by others that went into the game.
#pragma once

#include "hud/common/panel.h"

namespace vantor {

class CreditsHUDLayer : public Screen {
public:
    bool init() override;
};

} // namespace vantor
