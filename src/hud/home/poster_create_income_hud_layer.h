// Sums up what the posters just placed have brought. It has all been paid already.
#pragma once

#include "hud/common/reward_pop_up.h"

namespace vantor {

class PosterCreateIncomeHUDLayer : public RewardPopUp {
public:
    bool init() override;
    void setForFameAndCoins(int fame, int coins, int posters);

private:
    Ref<Label> fameLabel_;
    Ref<Label> coinsLabel_;
};

} // namespace vantor
