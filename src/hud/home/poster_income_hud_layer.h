// Shows the fame that the star's posters have earned, and gives it when the player continues.
#pragma once

#include "hud/common/reward_pop_up.h"

namespace vantor {

class PosterIncomeHUDLayer : public RewardPopUp {
public:
    bool init() override;
    void setForFame(int fame);
    void payOut() override;

private:
    void closeButtonPressed();

    int fame_ = 0;
    Ref<Label> fameLabel_;
};

} // namespace vantor
