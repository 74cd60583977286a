// The choice of how to add a friend, and the two pages on which a friend code is typed.
#include "core/app_core_layer.h"
#include "engine/log.h"
#include "hud/common/share_button.h"
#include "hud/social/friends/friend_rules.h"
#include "hud/social/friends/friends_hud_layer.h"
#include "world/house/house_scene_layer.h"

namespace vantor {
namespace {

constexpr Point backButtonPosition{435, 283};
constexpr Caption footerCaption{0.8f, 19};

// Grey is only a hint: the button still takes presses, and shareFCButtonPressed then explains why
// it can't share.
Colour socialTint() {
    return canShare() ? colours::white : colours::grey;
}

Build<BitmapLabel> prompt(const char* key, float top) {
    return label(Font::body, text(key)).scale(0.6f).fit(430).anchor(0.5f, 1).at(240, top);
}

Build<BitmapLabel> footerText(const std::string& words) {
    return label(Font::body, words).scale(0.6f).fit(298);
}

} // namespace

// Offers the social network and friend codes as two ways to add a friend, with the star's own
// code, or the offer to set one, below.
void FriendsHUDLayer::setForAddChoice() {
    beginPage(FriendsScreenMode::addChoice, "Friends_Add_Title");
    addCornerButton("shop_icon_back.png", backButtonPosition, &Self::setupForFirstScreen);
    content_->add(prompt("Friends_AddChoice", 268));
    auto bySocialNetwork = blueButton("Friends_AddWithFBButton", onPress(&Self::addWithFBButtonPressed));
    auto byCode = blueButton("Friends_AddWithFCButton", onPress(&Self::setForUseFriendCode));
    content_->add(menuOf(bySocialNetwork.colour(socialTint()), byCode).column(1).at(240, 155));
    addOwnCode();
}

// Adds to the page already begun, so it must come after beginPage, which clears the content. An
// empty code means that none has been set, and decides between the button that sets one and the
// button that shares it.
void FriendsHUDLayer::addOwnCode() {
    const EngineString& code = core().player->friendCode;
    if (code.empty()) {
        auto set =
            greenButton("Friends_SetFriendCodeButton", onPress(&Self::setForSetFriendCode), footerCaption);
        content_->add(footerText(text("Friends_SetFriendCodeExplain")).anchor(0, 0.5f).at(25, 35));
        content_->add(menuOf(set.scale(0.7f)).at(397, 35));
    } else {
        auto share =
            greenButton("Friends_ShareFriendCodeButton", onPress(&Self::shareFCButtonPressed), footerCaption);
        content_->add(
            footerText(format("%s %s", text("Friends_YourFriendCodeIs"), code)).anchor(0, 0).at(25, 20));
        content_->add(menuOf(share.scale(0.7f).colour(socialTint())).at(398, 32));
    }
}

void FriendsHUDLayer::setForUseFriendCode() {
    // The mode passed here is what makes the text field appear, through updateCodeField; the page
    // itself adds only the words and the button.
    beginPage(FriendsScreenMode::useCode, "Friends_AddFC_Title");
    addCornerButton("shop_icon_back.png", backButtonPosition, &Self::setForAddChoice);
    content_->add(prompt("Friends_UseFriendCodeExplain", 250));
    content_->add(menuOf(button("friends_icon_add.png", onPress(&Self::useFCButtonPressed))).at(400, 190));
}

void FriendsHUDLayer::setForSetFriendCode() {
    beginPage(FriendsScreenMode::setCode, "Friends_SetFC_Title");
    addCornerButton("shop_icon_back.png", backButtonPosition, &Self::setupForFirstScreen);
    content_->add(prompt("Friends_SetFriendCodeExplain", 260));
    content_->add(menuOf(button("friends_icon_add.png", onPress(&Self::addFCButtonPressed))).at(400, 185));
}

// Checks the code before anything is sent and shows the error itself, so callers just return on
// false. "ab" fails on length and "star 1" on its space.
bool FriendsHUDLayer::allowCode() const {
    const bool valid = isValidFriendCode(codeField_->getText());
    if (!valid)
        notice("Generic_Error_Title", text("FriendCodeShort_Error_Message"));
    return valid;
}

void FriendsHUDLayer::useFCButtonPressed() {
    if (!allowCode())
        return;
    // Puts the keyboard away before the loading message; the field keeps its text, which is read
    // twice more below.
    codeField_->resignFirstResponder();
    core().server_addFriendWithCode(codeField_->getText());
    showLoadingFor("Friends_Adding", codeField_->getText());
}

void FriendsHUDLayer::addFCButtonPressed() {
    if (!allowCode())
        return;
    // Hides the field while the answer is awaited; its text can still be read on the next line. If
    // the code is taken, setForSetFriendCode brings the field back.
    showCodeField(false);
    core().server_setUserFriendCode(codeField_->getText());
    house().showLoadingWithString(text("Friends_SettingFriendCode"));
}

void FriendsHUDLayer::shareFCButtonPressed() {
    // Returns before the post is made, as it needs a social network that can share.
    if (!canShare())
        return notice("FBNotLoggedIn_Error_Title", text("FriendCodeShare_NoFB_Error_Message"),
                      AlertId::shareCodeNotLoggedIn);
    FacebookService::sharedInstance().postLevelUp(
        format("%s '%s'. %s", text("FBP_FriendCode_ShareDescription"), core().player->friendCode,
               text("FBP_FriendCode_ShareDescription2")));
}

// A reply of "0" means that the code is taken; any other reply counts as success, refreshes the
// star's status display and returns to the first screen.
void FriendsHUDLayer::gotResultOfSetFriendCode(const EngineString& reply) {
    logLine("Result of set friend code is %s", reply);
    if (const bool taken = reply == "0"; !taken) {
        house().updateStatusHUDForPlayer(*core().player);
        return setupForFirstScreen();
    }
    // The page must be rebuilt before the error is added, because beginPage removes everything in
    // content_, the new label included.
    setForSetFriendCode();
    content_->add(label(Font::title, text("Friends_FriendsCodeUsed"))
                      .colour({220, 80, 80})
                      .scale(0.6f)
                      .fit(430)
                      .anchor(0.5f, 1)
                      .at(240, 160));
}

void FriendsHUDLayer::gotResultOfAddFriend(const EngineString& result) {
    // The first screen comes back whatever the result, and the notice is raised after it. Results
    // other than "-1" and "-2" show no message.
    setupForFirstScreen();
    if (result == "-1")
        notice("AddFriend_Error_Title", text("AddFriendNotFound_Error_Message"));
    else if (result == "-2")
        notice("AddFriend_Error_Title", text("AddFriendAlreadyFriends_Error_Message"));
}

} // namespace vantor
