/*
 * Lets the player choose a poster design on a carousel and puts it up at place_. offset_ is the
 * only record of the choice: turn changes it, arrangeDesigns works out every design's slot from
 * it, and setPoster works back from it to the design in the centre. ready_ is false while a turn
 * is moving, so arrows and swipes are ignored until scrollMoveFinished. The reward is worked out
 * once in setupWithPlace, which has to run first, and is paid in claimButtonPressed.
 */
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

// Slot 4 is the centre, the largest and the foremost; size and depth fall off to both sides. Slot
// 0 is hidden and lies exactly where slot 1 does, so seven designs are seen at a time.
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

Build<BitmapLabel> words(const std::string& shown) {
    return label(Font::small, shown).anchor(0, 0.5f);
}

Build<BitmapLabel> amount(int value) {
    return words(format("%d", value));
}

/// Where a piece of the reward lines begins when it stands `gap` points after the end of `before`.
float after(const Node& before, float gap) {
    // This is the true right end only for a piece anchored at its left edge, as words() makes
    // them: at x 96 and 60 wide, with a gap of 20, the next begins at 176.
    return before.position().x + before.boundingBox().width + gap;
}

} // namespace

void PosterCreateHUDLayer::setupWithPlace(const PosterPlace& place) {
    const Player& star = *core().player;
    place_ = place;
    reward_ = posterReward(place.popularity, core().fameLevelAt(star.fameLevel).poster_multiplier);

    add(sprite("design_background.png").anchor(0, 0));
    setupIncentiveText();
    add(menuOf(button("shop_icon_cross.png", onPress(&PosterCreateHUDLayer::closeButtonPressed)))
            .at(440, 283));
    for (int i = 0; i < posterDesigns; ++i)
        designs_[i] = add(posterPicture(i + 1, star, Date::now(), PosterShown::designing));
    arrangeDesigns(0);

    friendIcon_ = add(sprite("design_friend_icon.png").scale(0.6f).at(280, 83).z(controlsZ).visible(false));
    add(menuOf(button("shop_icon_back.png", [this] { arrowPressed(-1); })).at(30, 80).z(controlsZ));
    add(menuOf(button("shop_icon_back.png", [this] { arrowPressed(1); }).rotation(180))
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

    // Each piece is placed from the one before it, because the translated words differ in width.
    const Node* earns = add(words(format("%s ", text("Posters_Create_Incentive_One"))).at(96, 292));
    const Node* coin = add(sprite("icon_coin.png").scale(0.8f).at(after(*earns, 20), 295));
    const Node* coins = add(amount(reward_.coins).anchor(0.505f, 0.5f).at(coin->position().x + 20, 292));
    const Node* also = add(words(text("Posters_Create_Incentive_Two")).at(after(*coins, 8), 292));
    const Node* star = add(sprite("practice_icon_star.png").at(after(*also, 14), 295));
    add(amount(reward_.fame).at(star->position().x + 10, 292));

    const Node* daily = add(words(text("Posters_Create_24_One")).at(96, 272));
    const Node* dailyStar = add(sprite("practice_icon_star.png").at(after(*daily, 12), 276));
    add(amount(reward_.dailyFame).at(dailyStar->position().x + 12, 272));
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
    // During a turn the icon stays hidden; scrollMoveFinished shows it from addFriend_ when the
    // designs stand still.
    friendIcon_->setVisible(addFriend_ && ready_);
    makeFriendToggle();
}

// The carousel

void PosterCreateHUDLayer::arrowPressed(int direction) {
    if (!ready_)
        return;
    core().playSFX(Sfx::click);
    turn(direction);
}

void PosterCreateHUDLayer::turn(int direction) {
    if (!ready_)
        return;
    ready_ = false;
    // Adding 8 keeps the remainder from going negative: from offset 0, direction 1 gives (0 - 1 +
    // 8) % 8 = 7, which moves design 5 from slot 5 to (7 + 5) % 8 = 4, the centre.
    offset_ = (offset_ - direction + posterDesigns) % posterDesigns;
    friendIcon_->setVisible(false);
    arrangeDesigns(turnSeconds);
    scheduleOnce(&PosterCreateHUDLayer::scrollMoveFinished, turnSeconds);
}

// Depth and visibility change at once and only place and size are animated. With 0 seconds the
// designs are set straight into their slots, as when the layer opens.
void PosterCreateHUDLayer::arrangeDesigns(float seconds) {
    for (int i = 0; i < posterDesigns; ++i) {
        const int number = (offset_ + i) % posterDesigns;
        const DesignSlot& slot = slots[number];
        Sprite& design = *designs_[i];
        design.stopAllActions();
        design.setZOrder(slot.zOrder);
        design.setVisible(number != hiddenSlot);
        if (seconds > 0) {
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
    // Measuring starts afresh from here, so one long drag can turn several times; turns asked for
    // while the designs still move are dropped by turn.
    swipeStart_ = touch.location.x;
    turn(swipe < 0 ? 1 : -1);
}

// Putting it up

void PosterCreateHUDLayer::closeButtonPressed() {
    if (PosterHUDLayer* browser = house().posterHUD)
        browser->changePlace();
    house().hidePosterCreateHUD();
}

void PosterCreateHUDLayer::claimButtonPressed() {
    // A reward this large is not paid, wherever the poster goes up.
    constexpr int mostPaid = 9999;
    // Each amount is judged alone: 9999 is paid in full and 10000 becomes 0, not 9999. Both are
    // kept in locals because they are still needed after the layer has been hidden.
    const int coins = reward_.coins <= mostPaid ? reward_.coins : 0;
    const int fame = reward_.fame <= mostPaid ? reward_.fame : 0;
    PosterHUDLayer& browser = *house().posterHUD;
    browser.gains.coins += coins;
    browser.gains.fame += fame;
    ++browser.gains.posters;
    setPoster();
    browser.updatePosters();
    house().hidePosterCreateHUD();

    // Last, so that a level-up comes over the browser and not over a designer that is about to go.
    core().givePlayerCoins(coins);
    core().increaseFamePoints(fame);
}

void PosterCreateHUDLayer::setPoster() const {
    // Solves (offset_ + i) % 8 = 4 for i, then adds 1 because the pictures are numbered from 1.
    // With offset_ 7 that is (4 - 7 + 8) % 8 = 5, so design number 6 is sent.
    const int design = (centreSlot - offset_ + posterDesigns) % posterDesigns + 1;
    core().request(
        "setPoster.php",
        format(R"({"foursquare_id":"%s", "design":"%d", "add_friend":"%d", "name":"%s", "city":"%s"})",
               jsonEscaped(place_.id), design, addFriend_, jsonEscaped(place_.name),
               jsonEscaped(place_.city)),
        &AppCoreLayer::setPostersLoadedData);
}

} // namespace vantor
