// Lists the objectives that were active when it opened, in four tabs, with their progress and rewards.
#pragma once

#include "foundation/model/objective.h"
#include "hud/common/panel.h"

namespace vantor {

class ObjectivesHUDLayer : public Screen {
public:
    bool init() override;
    void setup();

private:
    static constexpr int tabCount = 4;

    struct Tab {
        Ref<MenuItem> button;
        ObjectArray<Objective> objectives;
    };

    void tabPressed(int index);
    void openTab(int index);
    void addRow(const Objective& objective, float y);

    /// By ObjectiveCategory.
    std::array<Tab, tabCount> tabs_;
    Ref<Sprite> table_;
};

} // namespace vantor
