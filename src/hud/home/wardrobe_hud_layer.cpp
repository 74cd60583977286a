/*
 * Runs a fitting on a copy of the star's look, so that nothing is kept until it is bought. Each
 * choice changes look_ and redraws the avatar; clothes also go into the core's basket, whose
 * totals arrive through newBasketTotalsCoins. The tick compares those totals with the star's money
 * and leaves, buys at once or asks first. purchaseItems copies the look to the player, charges the
 * totals and stores the basket. setup must run before each fitting, as it resets the look, the
 * totals and the changed flag.
 */
#include "hud/home/wardrobe_hud_layer.h"

#include "core/app_core_layer.h"
#include "world/avatar/avatar_anim_sprite.h"
#include "world/house/house_scene_layer.h"
#include "world/map/tile_map_layer.h"

namespace vantor {
namespace {

// The position is the tab number that shopTabButtonPressed receives, so skinTab, topsTab, closeTab
// and tabLayers must follow any change of order here.
constexpr std::array tabPictures{
    "wardrobe_icon_skin.png",    "wardrobe_icon_eyes.png",    "wardrobe_icon_lips.png",
    "wardrobe_icon_hair.png",    "wardrobe_icon_glasses.png", "wardrobe_icon_tops.png",
    "wardrobe_icon_watches.png", "wardrobe_icon_bottoms.png", "wardrobe_icon_shoes.png",
    "shop_icon_cross.png",
};
constexpr int skinTab = 0;
constexpr int topsTab = 5;
constexpr int closeTab = 9;
/// Of the tabs between the skin and the cross.
constexpr std::array tabLayers{
    ClothingLayer::eyes, ClothingLayer::lips,    ClothingLayer::hair,    ClothingLayer::glasses,
    ClothingLayer::tops, ClothingLayer::watches, ClothingLayer::bottoms, ClothingLayer::shoes,
};

/// Where a look keeps what is worn on each ClothingLayer.
struct Slot {
    int Player::*item;
    int Player::*colour;
};

// Indexed by layer number, so the order must be that of the ClothingLayer values; a swapped pair
// would write a shirt into the trousers.
constexpr std::array<Slot, ClothingLayer::count> slots{{
    {&Player::shoes, &Player::shoesColour},
    {&Player::trousers, &Player::trousersColour},
    {&Player::hair, &Player::hairColour},
    {&Player::shirt, &Player::shirtColour},
    {&Player::eyes, &Player::eyesColour},
    {&Player::mouth, &Player::mouthColour},
    {&Player::headAcc, &Player::headAccColour},
    {&Player::handAcc, &Player::handAccColour},
}};

constexpr int nothingWorn = -1;
// Passed with an item, which carries its layer itself; takeOff has no item and passes a real layer
// instead.
constexpr int itemsOwnLayer = -1;

// A total of 0 is never too much, even for a purse below 0. A total of 100 against a purse of 100
// is not either; 101 is.
bool exceeds(int total, int purse) {
    return total > 0 && total > purse;
}

/// Red when the star has less than the total; a total equal to what the star has is black.
void showTotal(Label& label, int total, int purse) {
    label.setText(format("%d", total));
    label.setColour(total > purse ? colours::red : colours::black);
}

void askToConfirm(const char* messageKey, AlertId id) {
    question("Generic_AreYouSure_Title", text(messageKey), id, &core(), Answers::cancelOk);
}

} // namespace

bool WardrobeHUDLayer::init() {
    addPurchaseBar(260, onPress(&WardrobeHUDLayer::purchaseBarButtonPressed));
    add(sprite("wardrobe_background_2.png").anchor(0, 0).at(121, 0));
    addScrollList({359, 269}, {300, 135}, 2);
    add(sprite("wardrobe_background_1.png").anchor(0, 0).z(4));
    // The totals are capped to their tags: a larger one is set smaller rather than overflow.
    coinCostLabel_ =
        add(label(Font::title, "").scale(0.5f).fit(60).rotation(-5).anchor(0, 0).at(34, 151).z(4));
    cashCostLabel_ =
        add(label(Font::title, "").scale(0.5f).fit(36).rotation(5).anchor(0, 0).at(74, 123).z(4));
    add(menuOf(button("shop_rotate_acw.png", onPress(&WardrobeHUDLayer::rotateButtonPressed, false)),
               button("shop_rotate_cw.png", onPress(&WardrobeHUDLayer::rotateButtonPressed, true)))
            .row(24)
            .at(57, 37)
            .z(4));
    addTabs(tabPictures, 212, 190);
    return true;
}

void WardrobeHUDLayer::setup() {
    // A pop-up may have interrupted a fitting; what was in the basket then must not come free now.
    core().emptyClothesBasket();
    newBasketTotalsCoins(0, 0);
    changed_ = false;
    // From here on look_ changes apart from the player, who gets it back only in purchaseItems.
    look_->getStlyeFromPlayer(*core().player);

    // The avatar of the last fitting goes first, or each opening would add another on top.
    discard(avatar_);
    avatar_ = add(build(create<AvatarAnimSprite>()).at(18, 10).z(5));
    avatar_->getChoicesFromPlayer(*look_);
    avatar_->setupLeft();
    shopTabButtonPressed(topsTab);
}

// Tab 0 is the skin, which has no layer, so the others are shifted by one: tab 6 reads
// tabLayers[5], the watches.
void WardrobeHUDLayer::shopTabButtonPressed(int tab) {
    if (tab == closeTab) {
        closeButtonPressed();
        return;
    }
    showTabSelected(tab);
    if (tab == skinTab)
        makeSkinColourMenu();
    else
        makeMenuForType(tabLayers.at(tab - 1));
}

void WardrobeHUDLayer::rotateButtonPressed(bool clockwise) {
    avatar_->wardrobeRotate(clockwise);
}

// The totals are kept as well as shown, because the check for money and the final charge both read
// them.
void WardrobeHUDLayer::newBasketTotalsCoins(int coins, int cash) {
    basketCoins_ = coins;
    basketCash_ = cash;
    showTotal(*coinCostLabel_, coins, core().player->coins);
    showTotal(*cashCostLabel_, cash, core().player->dollars);
}

void WardrobeHUDLayer::tryOnClothingItem(ClothingItem* item) {
    const Slot slot = slots.at(item->layerId);
    (*look_).*slot.item = item->plistIndex;
    (*look_).*slot.colour = item->colourIndex;
    core().putClothingInBasket(item, itemsOwnLayer);
    lookChanged();
}

// Only the item is cleared; the colour in the slot stays as it was. The null item tells the basket
// which layer is now bare.
void WardrobeHUDLayer::takeOff(int layer) {
    (*look_).*slots.at(layer).item = nothingWorn;
    core().putClothingInBasket(nullptr, layer);
    lookChanged();
}

// A skin tone never enters the basket, so it adds nothing to the totals.
void WardrobeHUDLayer::chooseSkinColour(int tone) {
    look_->skinColour = tone;
    lookChanged();
}

// The flag is not cleared when the star goes back to the first look; the wardrobe then still
// counts as changed.
void WardrobeHUDLayer::lookChanged() {
    avatar_->getChoicesFromPlayer(*look_);
    changed_ = true;
}

// Coins and dollars are checked apart: plenty of one does not make up for a lack of the other.
bool WardrobeHUDLayer::isShortOfMoney() const {
    return exceeds(basketCoins_, core().player->coins) || exceeds(basketCash_, core().player->dollars);
}

// The order matters: a lack of money leads to the shop before any question is asked. A changed
// look with both totals at 0, such as a new skin tone, is kept without asking.
void WardrobeHUDLayer::tickButtonPressed() {
    if (isShortOfMoney())
        purchaseBarButtonPressed();
    else if (!changed_)
        leaveWardrobe();
    else if (basketCoins_ < 1 && basketCash_ < 1)
        purchaseItems();
    else
        askToConfirm("Wardrobe_SureMessage", AlertId::buyClothes);
}

void WardrobeHUDLayer::closeButtonPressed() {
    if (changed_)
        askToConfirm("Wardrobe_LeaveMessage", AlertId::leaveWardrobe);
    else
        leaveWardrobe();
}

void WardrobeHUDLayer::purchaseBarButtonPressed() {
    if (tutorialRefusesPurchases(AlertId::tutorialWardrobePurchase))
        return;
    // Leaving drops the basket, so the fitting is over once the shop opens.
    leaveWardrobe();
    house().showInAppHUD();
}

void WardrobeHUDLayer::purchaseItems() {
    // The player's yes arrives after a delay, in which the wardrobe may have closed or the basket grown.
    if (!house().inHUDWardrobe() || isShortOfMoney())
        return;
    // The player must take the look first, since the avatar in the house and the call to the
    // server both follow from the player. The basket must reach storage before leaveWardrobe
    // empties it.
    core().player->getStlyeFromPlayer(*look_);
    house().tileMapLayer->avatar->getChoicesFromPlayer(*core().player);
    core().server_setPlayer();
    core().givePlayerCoins(-basketCoins_);
    core().givePlayerDollars(-basketCash_);
    core().sendClothesBasketToStorage();
    leaveWardrobe();
}

void WardrobeHUDLayer::leaveWardrobe() {
    house().hideWardrobeHUD();
    house().showMenuHUD();
    core().emptyClothesBasket();
}

} // namespace vantor
