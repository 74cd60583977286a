// Announces completed objectives one at a time, and pays each when the player continues.
#pragma once

#include "core/delegates.h"
#include "hud/common/reward_pop_up.h"

#include <deque>

namespace vantor {

class ObjectiveCompletedHUDLayer : public RewardPopUp {
public:
    bool init() override;
    void setForRewards(const std::vector<ObjectiveReward>& rewards);
    /// They wait behind the one on show.
    void addRewards(const std::vector<ObjectiveReward>& rewards);
    void payOut() override;

private:
    /// The first description of a pop-up is set a little smaller than those that follow a Continue.
    void showFirst(float messageScale);
    void payFirst();
    void closeButtonPressed();

    std::deque<ObjectiveReward> unpaid_;
    Ref<Label> fameLabel_;
    Ref<Label> cashLabel_;
    Ref<Label> coinsLabel_;
};

} // namespace vantor
