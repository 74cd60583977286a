// The band picker. It marks friends; the tick makes the marked ones the band of the studio's song.
#include "core/app_core_layer.h"
#include "hud/social/friends/friend_card.h"
#include "hud/social/friends/friend_rules.h"
#include "hud/social/friends/friends_hud_layer.h"
#include "world/house/house_scene_layer.h"

#include <algorithm>

namespace vantor {
namespace {

// Worked out afresh on each call from the instruments now in the house: 3 of them leave 2 places.
int bandSlots() {
    return bandSlotsFor(house().howManyInstrumentsInHouse());
}

int markedFriends() {
    return static_cast<int>(
        std::ranges::count_if(core().friends, [](const Player* star) { return star->inBand; }));
}

} // namespace

// Also called after each mark, so that the count in the help line and the button on each card are
// rebuilt from inBand.
void FriendsHUDLayer::makeStudioPickerScreen() {
    beginPage(FriendsScreenMode::bandPicker, "Friends_Studio_Title");
    title_->setScale(0.9f);
    addCornerButton("shop_icon_tick.png", {440, 283}, &Self::closeStudioButtonPressed);
    addCards(&Self::bandCard);

    const int slots = bandSlots();
    const EngineString help = format("%s %d %s (%d/%d)", text("Friends_Studio_Help"), slots,
                                     text("Friends_Studio_Help2"), markedFriends(), slots);
    content_->add(label(Font::small, help).fit(430).anchor(0.5f, 0).at(240, 17));
}

Build<Node> FriendsHUDLayer::bandCard(Player* star) {
    auto card = friendCard(*star);
    // A friendship that one side has not accepted yet still shows its card, but without a button
    // to mark it.
    if (!isMutualFriend(*star))
        return card;
    return card.with(cardButton(
        star->inBand
            ? redButton("Friends_StudioRemove", onPress(&Self::studioRemoveButtonPressed, star), cardCaption)
            : greenButton("Friends_StudioAdd", onPress(&Self::studioAddButtonPressed, star), cardCaption),
        36));
}

void FriendsHUDLayer::studioAddButtonPressed(const Ref<Player>& star) {
    // The cards keep their add buttons when the band is full, so the limit is held here. With no
    // instruments there are -1 places, and 0 >= -1 refuses as well.
    if (markedFriends() >= bandSlots())
        return;
    star->inBand = true;
    makeStudioPickerScreen();
}

void FriendsHUDLayer::studioRemoveButtonPressed(const Ref<Player>& star) {
    star->inBand = false;
    makeStudioPickerScreen();
}

void FriendsHUDLayer::payOut() {
    // Other pages have no marks to undo, and without a song there is no confirmed band to go back
    // to.
    if (mode_ != FriendsScreenMode::bandPicker || !house().studioSong)
        return;
    // The back key means "never mind": the marks go back to the band as it was last confirmed.
    const ObjectArray<Player>& band = house().studioSong->band;
    // Friends and band members are matched by userId rather than by pointer, so two objects for
    // the same star still match. An empty band clears every mark.
    for (Player* star : core().friends)
        star->inBand = std::ranges::any_of(
            band, [star](const Player* member) { return member->userId == star->userId; });
}

void FriendsHUDLayer::closeStudioButtonPressed() {
    // If the house refuses, nothing is closed and the marks stay, so the player can go on picking.
    if (!house().canAddFriendToStudio())
        return;
    house().hideLoading();
    house().hideFriendsHUD();
    house().setStudioFriends();
    house().bubblesOff();
}

} // namespace vantor
