/*
 * Shows a message with a poster count above two amounts, fame and coins. init() has to run first,
 * because setForFameAndCoins() writes into the labels made there.
 */
#include "hud/home/poster_create_income_hud_layer.h"

#include "world/house/house_scene_layer.h"

namespace vantor {

bool PosterCreateIncomeHUDLayer::init() {
    addFrame(Kind::postersPlaced, onPress([] { house().hidePosterCreateIncomeHUD(false); }));
    fameLabel_ = addAmount("fame_star.png", 185, 204, 36);
    coinsLabel_ = addAmount("icon_coin.png", 255, 272, 90);
    return true;
}

void PosterCreateIncomeHUDLayer::setForFameAndCoins(int fame, int coins, int posters) {
    // Only a count of exactly 1 takes the singular ending; 0 takes the plural one.
    setMessage(
        format("%s %d %s", text("Poster_Create_Feedback_One"), posters,
               text(posters == 1 ? "Poster_Create_Feedback_Two_Single" : "Poster_Create_Feedback_Two")));
    showAmount(*fameLabel_, fame);
    showAmount(*coinsLabel_, coins);
}

} // namespace vantor
