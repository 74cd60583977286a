// The one-armed bandit that a star who came backstage quickly may stop for a bonus.
#pragma once

#include "foundation/ui/build.h"
#include "hud/home/bonus_reel.h"

#include <optional>

namespace vantor {

class BonusReelPopUp : public Sprite {
public:
    /// The reel spins at once. Its one button, which first stops it and then collects, calls `pressed`.
    explicit BonusReelPopUp(Handler pressed);

    /// Does nothing in the first seconds, or a second time.
    void startStopping();
    /// Empty until the reel has come to rest.
    std::optional<BonusResult> result() const { return result_; }
    /// Under a pop-up the reel goes on turning, out of sight and so out of hearing.
    void setCovered(bool covered) { covered_ = covered; }

private:
    void addSymbols();
    void enableButton();
    void updateBonus();
    void reduceSpeed();
    void stopUpdateBonus();
    void getBonus();

    BonusReel reel_;
    ObjectArray<Node> symbols_;
    Ref<MenuItem> button_;
    Ref<Label> caption_;
    bool canStop_ = false;
    bool covered_ = false;
    std::optional<BonusResult> result_;
};

} // namespace vantor
