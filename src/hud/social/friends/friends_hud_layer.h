// The friends screen: the list, the pages that add to it and, in the studio, the band picker.
#pragma once

#include "core/delegates.h"
#include "foundation/platform/alert_view.h"
#include "foundation/ui/easy_text_field.h"
#include "hud/common/panel.h"

namespace vantor {

enum class FriendsScreenMode { list, addChoice, setCode, useCode, socialFriends, bandPicker = 6 };

class FriendsHUDLayer : public Screen, public FriendsScreenDelegate, public AlertViewDelegate {
public:
    bool init() override;
    void activate() override;
    void deactivate() override;
    /// A band picked and not confirmed is given up.
    void payOut() override;

    /// Shows the core's friends, at the page that was last open.
    void setupForFirstScreen();
    /// The same, from the friend with this index on.
    void setupForFirstScreenWithScroll(int position);

    void gotResultOfAddFriend(const EngineString& result) override;
    void gotResultOfSetFriendCode(const EngineString& reply) override;
    void recievedFBFriends(const ObjectArray<Player>& stars) override;
    void alertViewButtonPressedWithID(AlertId alertId, int buttonId) override;

private:
    using Self = FriendsHUDLayer;
    using CardMaker = Build<Node> (Self::*)(Player* star);

    static constexpr int cardsPerPage = 2;

    // What the pages share (friends_hud_layer.cpp)
    void beginPage(FriendsScreenMode mode, const char* titleKey);
    void addCornerButton(const char* picture, Point position, void (Self::*handler)());
    void addCards(CardMaker makeCard);
    const ObjectArray<Player>& listedStars() const;
    bool hasPageAt(int index) const;
    void turnPage(int direction);
    void updateCodeField();
    void showCodeField(bool shown);
    static void showLoadingFor(const char* doingKey, const EngineString& name);

    // The list (list_page.cpp)
    void makeFirstScreen();
    void addJamAllButton();
    void addAcceptAllButton();
    Build<Node> listCard(Player* star);
    void closeButtonPressed();
    void acceptButtonPressed(const Ref<Player>& star);
    void visitButtonPressed(const Ref<Player>& star);
    void deleteButtonPressed(Ref<Player> star);
    void acceptAllButtonPressed();
    void jamAllButtonPressed();
    void doDelete();
    void doAcceptAll();
    void doJamAll();

    // The choice of how to add a friend, and friend codes (code_pages.cpp)
    void setForAddChoice();
    void addOwnCode();
    void setForUseFriendCode();
    void setForSetFriendCode();
    bool allowCode() const;
    void useFCButtonPressed();
    void addFCButtonPressed();
    void shareFCButtonPressed();

    // Friends from the social network (social_page.cpp)
    void addWithFBButtonPressed();
    void setupForFBFriends();
    Build<Node> socialCard(Player* star);
    void fbBoxButtonPressed(const Ref<Player>& star);
    void backFromFBButtonPressed();

    // The band (band_page.cpp)
    void makeStudioPickerScreen();
    Build<Node> bandCard(Player* star);
    void studioAddButtonPressed(const Ref<Player>& star);
    void studioRemoveButtonPressed(const Ref<Player>& star);
    void closeStudioButtonPressed();

    Ref<Label> title_;
    Ref<Node> content_;
    Ref<EasyTextField> codeField_;
    FriendsScreenMode mode_ = FriendsScreenMode::list;
    /// Of the first star on show.
    int pageIndex_ = 0;
    ObjectArray<Player> socialFriends_;
    /// The friend that the removal question is about.
    Ref<Player> pendingDelete_;
};

} // namespace vantor
