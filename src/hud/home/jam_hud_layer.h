// Congratulates the player on a jam, and gives its coins when the player continues.
#pragma once

#include "hud/common/reward_pop_up.h"

namespace vantor {

class Player;

class JamHUDLayer : public RewardPopUp {
public:
    bool init() override;
    void setupWithPlayer(const Player& star);
    /// For a jam with everyone.
    void setupWithCoins(int coins, int friends);
    void payOut() override;

private:
    void offer(const std::string& message, int coins);
    void closeButtonPressed();

    int coins_ = 0;
    Ref<Label> coinsLabel_;
};

} // namespace vantor
