// The poster browser: the places near the player, one page each, with the posters that hang there.
#pragma once

#include "core/delegates.h"
#include "hud/common/panel.h"
#include "hud/social/posters/poster_rules.h"

namespace vantor {

class PosterHUDLayer : public Screen, public PosterBrowserDelegate {
public:
    /// What the designer has paid since the browser opened.
    struct Gains {
        int coins = 0;
        int fame = 0;
        int posters = 0;
    };

    bool init() override;
    void activate() override;
    void startup();
    void requestsDropped() override;

    void updatePosters() override;
    bool checkRecievedPlaces() override;
    void changePlace() override;

    bool touchBegan(const Touch&) override { return isActive(); }
    void touchMoved(const Touch& touch) override;

    Gains gains;

private:
    enum class ClaimState { unable, claim, reclaim, hidden };

    void askForPlaces();
    void timeOut();
    void loadPlace(Node& page);
    void addColumn(Node& page, int column, Poster& poster);
    void addFriendControl(Node& page, int column, Poster& poster);
    void postersMoveFinished();
    void setClaimState(ClaimState state);
    void refreshClaimHolder();
    /// 1 for the next place, -1 for the previous one.
    void turnPage(int direction);
    void claimButtonPressed();
    void friendButtonPressed(const Poster& poster, Menu& button);
    void showFriendAddAlert();
    void viewPostersButtonPressed();
    /// -1 when the player has no poster at the place.
    int ownColumn() const;

    PosterPlace place_;
    int placeIndex_ = 0;
    int slideDirection_ = 0;
    int requestsSent_ = 0;
    bool ready_ = false;
    bool holderOutOfDate_ = false;
    ClaimState claimState_ = ClaimState::hidden;

    Ref<Node> page_;
    Ref<Node> claimHolder_;
    Ref<Node> overlay_;
    Ref<Label> title_;
    /// The add-friend buttons of the page on show.
    std::vector<Ref<Menu>> friendButtons_;
    EngineString friendName_;
};

} // namespace vantor
