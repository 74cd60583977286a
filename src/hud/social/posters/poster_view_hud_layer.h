// All the star's posters, two to a screen.
#pragma once

#include "hud/common/panel.h"

namespace vantor {

class PosterViewHUDLayer : public Screen {
public:
    bool init() override;
    /// Shows the core's posters, from where the list is scrolled to.
    void makeFirstScreen();

private:
    void scroll(int direction);

    int scrollIndex_ = 0;
    Ref<Node> content_;
};

} // namespace vantor
