#include "hud/home/backstage_menu_hud_layer.h"

#include "core/app_core_layer.h"
#include "engine/log.h"
#include "hud/home/bonus_reel_pop_up.h"
#include "world/house/house_scene_layer.h"
#include "world/map/tile_map_layer.h"

namespace vantor {
namespace {

using Self = BackstageMenuHUDLayer;

constexpr int bonusCash = 1;
constexpr int bonusCoins = 1000;
/// The summary's button takes the reel's place, and waits out a second press that was meant for the reel.
constexpr float summaryButtonPause = 0.3f;

const char* timerPictureFor(int multiplier) {
    switch (multiplier) {
    case 10: return "timer_1.png";
    case 5: return "timer_2.png";
    case 2: return "timer_3.png";
    default: return "timer_4.png";
    }
}

Build<Menu> continueMenu(Handler handler) {
    return menuOf(greenButton("Generic_Continue", std::move(handler), {.y = 22})).at(240, 116);
}

void addEarning(Node& box, const char* picture, float pictureX, int amount, float amountX) {
    box.add(sprite(picture).anchor(0, 0.5f).at(pictureX, 157));
    // Capped to its room: a larger amount is set smaller rather than overflow.
    box.add(label(Font::body, format("%d", amount)).scale(0.5f).fit(42).anchor(0, 0.5f).at(amountX, 155));
}

} // namespace

void BackstageMenuHUDLayer::activate() {
    Panel::activate();
    // The house wakes the map and its dock together, and knows nothing of these pop-ups.
    if (popUp_)
        house().tileMapLayer->deactivate();
    if (reel_)
        reel_->setCovered(false);
}

/// The house deactivates its docks when a pop-up comes over them.
void BackstageMenuHUDLayer::deactivate() {
    Panel::deactivate();
    if (reel_)
        reel_->setCovered(true);
}

void BackstageMenuHUDLayer::setup() {
    exitMenu_ =
        add(menuOf(dockIcon("hud_icon_exit.png", "Menu_Visit_Exit", onPress(&Self::exitButtonPressed)))
                .at(38, 38));
    setupResponsePopup();
}

void BackstageMenuHUDLayer::showPopUp(const Ref<Node>& popUp) {
    hidePopUp();
    exitMenu_->setTouchEnabled(false);
    popUp_ = add(popUp);
    house().tileMapLayer->deactivate();
}

void BackstageMenuHUDLayer::hidePopUp() {
    discard(popUp_);
    reel_ = nullptr;
}

void BackstageMenuHUDLayer::setupResponsePopup() {
    double& returnTime = core().player->returnTime;
    returnTime = core().getServerNowTime() - returnTime;
    const int multiplier = AppCoreLayer::varovozovRewardMultiplierFromReturnTime(returnTime);
    const EngineString time = format("%s %s", text("Backstage_ResponseTooltip"),
                                     AppCoreLayer::printableTimeFromTimeInterval2(returnTime));
    const EngineString worth = format("%s%d!", text("Backstage_ResponseTooltip_Two"), multiplier);

    auto box = sprite("royalty_box.png").at(240, 225);
    box->add(sprite(timerPictureFor(multiplier)).at(240, 200));
    // Capped to its room: a longer text, as the French often is, is set smaller rather than overflow.
    box->add(label(Font::small, time).fit(235).anchor(0, 0.5f).at(130, 166));
    box->add(label(Font::small, worth).fit(195).anchor(0, 0.5f).at(170, 146));
    box->add(continueMenu(onPress(&Self::continueButtonPressed)));
    showPopUp(box.run(act::moveTo(0.3f, screenCentre)));
}

void BackstageMenuHUDLayer::continueButtonPressed() {
    logLine("backstage response continue button");
    hidePopUp();
    exitMenu_->setTouchEnabled(true);
    house().tileMapLayer->activate();
}

void BackstageMenuHUDLayer::exitButtonPressed() {
    logLine("backstage close button");
    question("Backstage_ExitAlertTitle", text("Backstage_ExitAlertMessage"), AlertId::leaveBackstage,
             &core());
}

void BackstageMenuHUDLayer::minigamePaid(const VaroVozovReward& reward) {
    reward_ = {.fame = reward.fame, .coins = reward.coins};
}

void BackstageMenuHUDLayer::setupForBonus() {
    const auto reel =
        build(make<BonusReelPopUp>(whileActive([this] { collectButtonPressed(); }))).at(screenCentre);
    showPopUp(reel);
    reel_ = reel;
    reel_->setCovered(!isActive()); // a level that the game's reward brought may be on show already
}

BackstageMenuHUDLayer::Earnings BackstageMenuHUDLayer::bonusFor(BonusResult result) const {
    switch (result) {
    case BonusResult::cash: return {.cash = bonusCash};
    case BonusResult::coins: return {.coins = bonusCoins};
    case BonusResult::multiplied: return reward_;
    default: return {};
    }
}

void BackstageMenuHUDLayer::collectButtonPressed() {
    logLine("backstage collect button");
    if (!reel_)
        return;
    const std::optional<BonusResult> result = reel_->result();
    if (!result)
        return reel_->startStopping();

    core().playSFX(Sfx::click);
    bonus_ = bonusFor(*result);
    setupForSummary();
    if (bonus_.cash > 0)
        core().givePlayerDollars(bonus_.cash);
    if (bonus_.coins > 0)
        core().givePlayerCoins(bonus_.coins);
    if (bonus_.fame > 0)
        core().increaseFamePoints(bonus_.fame);
}

void BackstageMenuHUDLayer::setupForSummary() {
    const auto heading = [](const char* key, float top) {
        // Capped to its room: a longer text, as the French often is, is set smaller rather than overflow.
        return label(Font::body, text(key)).scale(0.6f).fit(250).anchor(0.5f, 1).at(240, top);
    };
    const auto box = sprite("royalty_box.png").at(screenCentre);
    box->add(heading("Backstage_Summary_Text_One", 224));
    box->add(heading("Backstage_Summary_Text_Two", 206));
    addEarning(*box, "fame_star.png", 120, reward_.fame + bonus_.fame, 155);
    addEarning(*box, "icon_dollar.png", 210, bonus_.cash, 254);
    addEarning(*box, "icon_coin.png", 300, reward_.coins + bonus_.coins, 335);
    Menu* proceed = box->add(continueMenu(onPress(&Self::summaryButtonPressed)));
    proceed->setTouchEnabled(false);
    proceed->runAction(act::sequence(act::delay(summaryButtonPause),
                                     act::call([proceed] { proceed->setTouchEnabled(true); })));
    showPopUp(box);
}

void BackstageMenuHUDLayer::summaryButtonPressed() {
    logLine("summary close button");
    hidePopUp();
    house().startStageWalk();
}

} // namespace vantor
