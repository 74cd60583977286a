// The poster designer: eight designs on a carousel, and what putting one up at this place earns.
#pragma once

#include "hud/common/panel.h"
#include "hud/social/posters/poster_rules.h"

namespace vantor {

class PosterCreateHUDLayer : public Panel {
public:
    void setupWithPlace(const PosterPlace& place);

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;

private:
    void setupIncentiveText();
    void makeFriendToggle();
    void friendButtonPressed();
    /// 1 brings the next design to the centre, -1 the previous one.
    void turn(int direction);
    /// The arrows answer, and click, only while the carousel stands still.
    void arrowPressed(int direction);
    void arrangeDesigns(float seconds);
    void scrollMoveFinished();
    /// The browser shows its place again, as it would after a turn.
    void closeButtonPressed();
    void claimButtonPressed();
    void setPoster() const;

    PosterPlace place_;
    PosterReward reward_;
    /// Design i, counted from 0, stands in slot (offset + i) mod 8.
    int offset_ = 0;
    bool addFriend_ = false;
    bool ready_ = true;
    float swipeStart_ = 0;

    std::array<Ref<Sprite>, posterDesigns> designs_;
    Ref<Sprite> friendIcon_;
    Ref<Node> friendToggle_;
};

} // namespace vantor
