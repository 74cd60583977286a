/*
 * Shows a jam's message and coins: either setup method passes both to offer(), which keeps the
 * coins in coins_ until payOut() hands them over.
 */
#include "hud/home/jam_hud_layer.h"

#include "core/app_core_layer.h"
#include "engine/log.h"
#include "world/house/house_scene_layer.h"

namespace vantor {

bool JamHUDLayer::init() {
    addFrame(Kind::jam, onPress(&JamHUDLayer::closeButtonPressed));
    coinsLabel_ = addAmount("icon_coin.png", 193, 230, 150);
    return true;
}

void JamHUDLayer::setupWithPlayer(const Player& star) {
    const int ownLevel = core().player->fameLevel;
    // With an ownLevel of 2 and a star at 4 this logs (4 + 1) * (2 + 1) = 15; the coins offered
    // come from jamCoinsWith().
    logLine("pre limiting coins is %d (%d, %d, %d)", (star.fameLevel + 1) * (ownLevel + 1), ownLevel,
            star.fameLevel, star.numJams);
    offer(format("%s %s", text("Jam_Message_Started"), star.name), core().jamCoinsWith(star));
}

void JamHUDLayer::setupWithCoins(int coins, int friends) {
    offer(format("%s %d %s", text("Jam_Message_Auto_Started1"), friends, text("Jam_Message_Auto_Started2")),
          coins);
}

void JamHUDLayer::offer(const std::string& message, int coins) {
    setMessage(message);
    coins_ = coins;
    showAmount(*coinsLabel_, coins_);
}

void JamHUDLayer::payOut() {
    // coins_ is zeroed before the coins are given, so a second call gives 0 rather than paying
    // twice.
    core().givePlayerCoins(std::exchange(coins_, 0));
}

void JamHUDLayer::closeButtonPressed() {
    payOut();
    house().hideJamHUDToBackground(false);
}

} // namespace vantor
