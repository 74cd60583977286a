// The screen on which the player picks one of an item's timed practices.
#pragma once

#include "foundation/model/house_item.h"
#include "hud/common/panel.h"

namespace vantor {

class InteractionHUDLayer : public Screen {
public:
    bool init() override;
    /// Called once, after activate().
    void setForItem(HouseItem* item);

private:
    void addLevelStars(int level);
    Build<Node> makeBox(int box);
    /// Why the practice cannot be picked; empty when it can.
    EngineString lockOn(int box) const;
    void boxButtonPressed(int box);
    void closeButtonPressed();

    ObjectArray<InteractionItem> definitions_;
};

} // namespace vantor
