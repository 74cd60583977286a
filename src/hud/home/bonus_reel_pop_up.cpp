/*
 * Spins the reel on a timer and brings it to rest in stages. After a warm-up the button is
 * released; a press then starts a slowdown, a random delay ends it, and a short slide centres the
 * chosen symbol before the result is set. The owner's handler runs on each press and tells the
 * stages apart by whether there is a result yet.
 */
#include "hud/home/bonus_reel_pop_up.h"

#include "core/app_core_layer.h"
#include "foundation/platform/random.h"

#include <utility>

namespace vantor {
namespace {

struct SymbolLook {
    const char* picture;
    const char* key;
};

/// By BonusResult.
constexpr std::array<SymbolLook, 4> symbolLooks{{
    {"spin_none.png", "MiniGame_Bonus_None"},
    {"spin_cash.png", "MiniGame_Bonus_Cash"},
    {"spin_coin.png", "MiniGame_Bonus_Coins"},
    {"spin_multi.png", "MiniGame_Bonus_Multi"},
}};

constexpr float symbolX = 180;
constexpr float warmUpSeconds = 2;

/// 1.1 to 4 seconds.
float secondsToStop() {
    return 1 + static_cast<float>(randomBelow(30) + 1) / 10;
}

} // namespace

BonusReelPopUp::BonusReelPopUp(Handler pressed) {
    setPicture("spin_background.png");
    add(sprite("spin_box.png").at(screenCentre));
    addSymbols();
    add(sprite("spin_overlay.png").at(screenCentre));
    add(sprite("spin_frame.png").at(screenCentre));
    // Capped to its room: a longer text, as the French often is, is set smaller rather than overflow.
    add(label(Font::body, text("Backstage_Bonus_Title")).scale(0.8f).fit(210).at(240, 220));

    caption_ = buttonCaption(text("MiniGame_Bonus_Stop"), {.y = 19});
    button_ = button("button_green.png", std::move(pressed)).colour(colours::grey).with(caption_);
    add(menuOf(button_).scale(0.75f).at(180, 65));

    schedule(&BonusReelPopUp::updateBonus, 1.0f / 30);
    scheduleOnce(&BonusReelPopUp::enableButton, warmUpSeconds);
}

void BonusReelPopUp::addSymbols() {
    // The sprites are added in the reel's order, so one index serves both symbols_ and reel_. They
    // stay hidden until the first update has placed them.
    for (const BonusResult symbol : BonusReel::symbols) {
        const auto& [picture, key] = symbolLooks[static_cast<size_t>(symbol)];
        // Capped to its room: a longer text, as the French often is, is set smaller rather than overflow.
        const auto name = label(Font::small, text(key)).fit(118).anchor(0, 0.5f).at(50, 24);
        symbols_.emplace_back(add(sprite(picture).visible(false).with(name)));
    }
}

void BonusReelPopUp::enableButton() {
    button_->setColour(colours::white);
    canStop_ = true;
}

void BonusReelPopUp::updateBonus() {
    // The reel moves on even while covered; just the sound is held back.
    if (reel_.advance() && !covered_)
        core().playEffect("click.aiff");
    for (int symbol = 0; symbol < BonusReel::symbolCount; ++symbol) {
        symbols_[symbol]->setPosition({symbolX, reel_.heightOf(symbol)});
        symbols_[symbol]->setVisible(reel_.isShown(symbol));
    }
}

void BonusReelPopUp::startStopping() {
    // Clearing the flag as it is read makes presses during the slowdown do nothing, so the timers
    // below are set up once.
    if (!std::exchange(canStop_, false))
        return;
    caption_->setText(text("MiniGame_Bonus_Stopping"));
    // From a speed of 12 it takes 11 of these calls, about 1.1 seconds, to come down to the crawl
    // of 1.
    schedule(&BonusReelPopUp::reduceSpeed, 0.1f);
    scheduleOnce(&BonusReelPopUp::stopUpdateBonus, secondsToStop());
}

void BonusReelPopUp::reduceSpeed() {
    reel_.reduceSpeed();
}

void BonusReelPopUp::stopUpdateBonus() {
    // Ends both the motion and the slowdown, so the heights stay frozen and getBonus later finds
    // the same symbol as is chosen here. It has to come before getBonus is scheduled, or that
    // would be dropped too.
    unscheduleAll();
    for (Node* symbol : symbols_)
        symbol->setVisible(false);

    const int chosen = reel_.symbolToCentre();
    const float height = reel_.heightOf(chosen);
    // The neighbours are placed from the chosen height, not from their own. At 150 the three stand
    // at 115, 150 and 185, and all slide up by 10.
    for (const int places : {-1, 0, 1}) {
        Node& symbol = *symbols_[BonusReel::after(chosen, places)];
        symbol.setVisible(true);
        symbol.setPosition({symbolX, height + BonusReel::pitch * static_cast<float>(places)});
        symbol.runAction(act::moveBy(0.1f, {0, BonusReel::centreLine - height}));
    }
    caption_->setText(text("MiniGame_Bonus"));
    // Longer than the slide of 0.1 seconds, so the result comes after the symbols have settled.
    scheduleOnce(&BonusReelPopUp::getBonus, 0.2f);
}

void BonusReelPopUp::getBonus() {
    result_ = BonusReel::symbols[reel_.symbolToCentre()];
    if (!covered_)
        core().playSFX(Sfx::keyboard);
}

} // namespace vantor
