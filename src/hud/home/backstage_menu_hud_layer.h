// The overlay of a visit backstage: the exit, the welcome, and after the game the bonus and the summary.
#pragma once

#include "foundation/model/varo_vozov_reward.h"
#include "hud/common/panel.h"
#include "hud/home/bonus_reel.h"

namespace vantor {

class BonusReelPopUp;

class BackstageMenuHUDLayer : public Panel {
public:
    void activate() override;
    void deactivate() override;

    /// Turns the star's returnTime into the seconds that it took to come, and says what those are worth.
    void setup();
    /// The bonus and the summary go by this, even if it has taken the star to a level that pays more.
    void minigamePaid(const VaroVozovReward& reward);
    void setupForBonus();
    void setupForSummary();

private:
    struct Earnings {
        int fame = 0;
        int cash = 0;
        int coins = 0;
    };

    void setupResponsePopup();
    /// In place of the one before. The exit and the map stop answering.
    void showPopUp(const Ref<Node>& popUp);
    void hidePopUp();
    Earnings bonusFor(BonusResult result) const;

    void exitButtonPressed();
    void continueButtonPressed();
    void collectButtonPressed();
    void summaryButtonPressed();

    Ref<Menu> exitMenu_;
    Ref<Node> popUp_;
    Ref<BonusReelPopUp> reel_;
    Earnings reward_;
    Earnings bonus_;
};

} // namespace vantor
