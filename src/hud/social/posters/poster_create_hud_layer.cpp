#include "hud/social/posters/poster_create_hud_layer.h"

#include "core/app_core_layer.h"
#include "foundation/platform/date.h"
#include "hud/social/posters/poster_hud_layer.h"
#include "hud/social/posters/poster_picture.h"
#include "world/house/house_scene_layer.h"

namespace vantor {
namespace {

struct DesignSlot {
    float x;
    float scale;
    int zOrder;
};

constexpr std::array<DesignSlot, posterDesigns> slots{{
    {100, 0.7f, 46},
    {100, 0.7f, 46},
    {100, 0.7f, 47},
    {160, 0.85f, 48},
    {240, 1, 49},
    {320, 0.85f, 48},
    {380, 0.7f, 47},
    {380, 0.7f, 46},
}};
constexpr int hiddenSlot = 0;
constexpr int centreSlot = 4;
constexpr float turnSeconds = 0.25f;
constexpr float swipeDistance = 5;
constexpr int controlsZ = 99;

/// Words, icons and amounts one after another, from the bubble's left edge.
template <class... Pieces>
Build<Node> sentence(float y, Pieces... pieces) {
    auto line = group().at(96, y);
    float x = 0;
    for (Node* piece : {static_cast<Node*>(pieces.get())...}) {
        piece->setAnchor({0, 0.5f});
        piece->setPosition({x, 0});
        x += piece->boundingBox().width + 4;
        line->addChild(piece);
    }
    constexpr float room = 312;
    return line.scale(std::min(1.0f, room / x));
}

Build<BitmapLabel> words(const char* key) {
    return label(Font::small, text(key));
}

Build<BitmapLabel> amount(int value) {
    return label(Font::small, format("%d", value));
}

} // namespace

void PosterCreateHUDLayer::setupWithPlace(const PosterPlace& place) {
    const Player& star = *core().player;
    place_ = place;
    reward_ = posterReward(place.popularity, core().fameLevelAt(star.fameLevel).poster_multiplier);

    add(sprite("design_background.png").anchor(0, 0));
    setupIncentiveText();
    add(menuOf(button("shop_icon_cross.png", onPress([] { house().hidePosterCreateHUD(); }))).at(440, 283));
    for (int i = 0; i < posterDesigns; ++i)
        designs_[i] = add(posterPicture(i + 1, star, Date::now(), PosterShown::designing));
    arrangeDesigns(0);

    friendIcon_ = add(sprite("design_friend_icon.png").scale(0.6f).at(280, 83).z(controlsZ).visible(false));
    add(menuOf(button("shop_icon_back.png", onPress(&PosterCreateHUDLayer::turn, -1)))
            .at(30, 80)
            .z(controlsZ));
    add(menuOf(button("shop_icon_back.png", onPress(&PosterCreateHUDLayer::turn, 1)).rotation(180))
            .at(450, 80)
            .z(controlsZ));
    auto putUp =
        greenButton("Posters_Design_Button", onPress(&PosterCreateHUDLayer::claimButtonPressed), {0.8f, 22});
    add(menuOf(putUp.scale(0.6f)).at(240, 20).z(controlsZ));
    makeFriendToggle();
    setTouchEnabled(true);
}

void PosterCreateHUDLayer::setupIncentiveText() {
    add(sprite("design_bubble.png").at(245, 280));
    add(sprite("objective_PA.png").at(40, 285));
    add(sentence(292, words("Posters_Create_Incentive_One"), sprite("icon_coin.png").scale(0.8f),
                 amount(reward_.coins), words("Posters_Create_Incentive_Two"),
                 sprite("practice_icon_star.png"), amount(reward_.fame)));
    add(sentence(272, words("Posters_Create_24_One"), sprite("practice_icon_star.png"),
                 amount(reward_.dailyFame)));
}

void PosterCreateHUDLayer::makeFriendToggle() {
    const char* picture = addFriend_ ? "design_friend_icon_2.png" : "design_friend_icon.png";
    const char* key = addFriend_ ? "Posters_Create_Friend_Disallow" : "Posters_Create_Friend_Allow";
    discard(friendToggle_);
    friendToggle_ = add(group().z(controlsZ).with(
        menuOf(button(picture, onPress(&PosterCreateHUDLayer::friendButtonPressed))).at(400, 40),
        label(Font::body, text(key)).scale(0.4f).fit(160).anchor(0.5f, 1).at(395, 20)));
}

void PosterCreateHUDLayer::friendButtonPressed() {
    addFriend_ = !addFriend_;
    friendIcon_->setVisible(addFriend_ && ready_);
    makeFriendToggle();
}

// The carousel

void PosterCreateHUDLayer::turn(int direction) {
    if (!ready_)
        return;
    ready_ = false;
    offset_ = (offset_ - direction + posterDesigns) % posterDesigns;
    friendIcon_->setVisible(false);
    arrangeDesigns(turnSeconds);
    scheduleOnce(&PosterCreateHUDLayer::scrollMoveFinished, turnSeconds);
}

void PosterCreateHUDLayer::arrangeDesigns(float seconds) {
    for (int i = 0; i < posterDesigns; ++i) {
        const int number = (offset_ + i) % posterDesigns;
        const DesignSlot& slot = slots[number];
        Sprite& design = *designs_[i];
        const bool glides = seconds > 0 && design.isVisible(); // the hidden one comes round the back
        design.stopAllActions();
        design.setZOrder(slot.zOrder);
        design.setVisible(number != hiddenSlot);
        if (glides) {
            design.runAction(
                act::spawn(act::moveTo(seconds, {slot.x, 150}), act::scaleTo(seconds, slot.scale)));
        } else {
            design.setPosition({slot.x, 150});
            design.setScale(slot.scale);
        }
    }
}

void PosterCreateHUDLayer::scrollMoveFinished() {
    ready_ = true;
    friendIcon_->setVisible(addFriend_);
}

bool PosterCreateHUDLayer::touchBegan(const Touch& touch) {
    swipeStart_ = touch.location.x;
    return isActive();
}

void PosterCreateHUDLayer::touchMoved(const Touch& touch) {
    const float swipe = touch.location.x - swipeStart_;
    if (!isActive() || std::abs(swipe) <= swipeDistance)
        return;
    swipeStart_ = touch.location.x;
    turn(swipe < 0 ? 1 : -1);
}

// Putting it up

void PosterCreateHUDLayer::claimButtonPressed() {
    PosterHUDLayer& browser = *house().posterHUD;
    browser.gains.coins += reward_.coins;
    browser.gains.fame += reward_.fame;
    ++browser.gains.posters;
    setPoster();
    browser.updatePosters();
    house().hidePosterCreateHUD();

    // Last, so that a level-up comes over the browser and not over a designer that is about to go.
    core().givePlayerCoins(reward_.coins);
    core().increaseFamePoints(reward_.fame);
}

void PosterCreateHUDLayer::setPoster() const {
    const int design = (centreSlot - offset_ + posterDesigns) % posterDesigns + 1;
    core().request(
        "setPoster.php",
        format(R"({"foursquare_id":"%s", "design":"%d", "add_friend":"%d", "name":"%s", "city":"%s"})",
               jsonEscaped(place_.id), design, addFriend_, jsonEscaped(place_.name),
               jsonEscaped(place_.city)),
        &AppCoreLayer::setPostersLoadedData);
}

} // namespace vantor
