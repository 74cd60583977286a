/*
 * Keeps the earned fame in fame_ from setForFame() until payOut() hands it to the core. The close
 * button pays, hides the pop-up and then lets the waiting chain go on.
 */
#include "hud/home/poster_income_hud_layer.h"

#include "core/app_core_layer.h"
#include "world/house/house_scene_layer.h"

namespace vantor {

bool PosterIncomeHUDLayer::init() {
    addFrame(Kind::royalties, onPress(&PosterIncomeHUDLayer::closeButtonPressed));
    setMessage(text("Poster_Income_Message"));
    fameLabel_ = addAmount("fame_star.png", 203, 230, 130);
    return true;
}

void PosterIncomeHUDLayer::setForFame(int fame) {
    fame_ = fame;
    showAmount(*fameLabel_, fame);
}

void PosterIncomeHUDLayer::payOut() {
    // The amount is set to 0 as it is read, so a second call adds nothing more.
    core().increaseFamePoints(std::exchange(fame_, 0));
}

void PosterIncomeHUDLayer::closeButtonPressed() {
    payOut();
    house().hidePosterIncomeHUD(false);
    // A chain that raises this pop-up waits at its poster step for the close.
    if (core().isStartingUp)
        core().startupPostersChecked();
    else
        core().foregroundPostersChecked();
}

} // namespace vantor
