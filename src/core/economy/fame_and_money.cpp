/*
 * Turns fame points into levels and changes the player's fame, coins and dollars. A fame change
 * stores the points, works out the level again and, if that moved, checks the objectives and may
 * pay dollars through the same path as other money. The lookups walk the level list in order and
 * rely on its fame and time limits rising.
 */
#include "core/app_core_layer.h"
#include "engine/log.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace vantor {
namespace {

int saturatedSum(int a, int b, int lowest) {
    // Adds in 64 bits, so two large ints cannot overflow before the clamp.
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, lowest, INT_MAX));
}

} // namespace

// Gives a zero-based index, or -1 below the first threshold or with no levels. With thresholds 0,
// 100 and 250, 120 points step past 250 and stop at index 1.
int AppCoreLayer::getFameLevelForPoints(int points) const {
    int level = static_cast<int>(fameLevels.size()) - 1;
    while (level >= 0 && fameLevels[level]->fame > points)
        --level;
    return level;
}

// Gives a number counted from 1, unlike the index above. With limits of 5, 10 and 30 minutes, 7
// minutes needs number 2; a duration beyond the last limit gets the last number, and an empty list
// gives 0.
int AppCoreLayer::getFameLevelRequiredForDuration(double minutes) const {
    const int count = static_cast<int>(fameLevels.size());
    int number = 1;
    while (number < count && fameLevels[number - 1]->maxTime < minutes)
        ++number;
    return std::min(number, count);
}

const FameLevelItem& AppCoreLayer::fameLevelAt(int level) const {
    static const FameLevelItem none;
    return fameLevels.empty() ? none
                              : *fameLevels[std::clamp(level, 0, static_cast<int>(fameLevels.size()) - 1)];
}

EngineString AppCoreLayer::fameLevelName(int level) const {
    return inPlayersLanguage(fameLevelAt(level).name, fameLevelAt(level).name_fr);
}

void AppCoreLayer::setFameBarBoundariesForPlayer(Player& star) const {
    if (star.fameLevel < 0)
        return;
    star.fameBarLow = fameLevelAt(star.fameLevel).fame;
    star.fameBarHigh = fameLevelAt(star.fameLevel + 1).fame; // the same at the top level
    star.setFameAllowedDuration(fameLevelAt(star.fameLevel).maxTime);
}

void AppCoreLayer::checkFamePointsAgainstLevels(bool announce) {
    const int level = getFameLevelForPoints(player->famePoints);
    // Stores the new level before anything below runs, since the bar and the objectives work from
    // it.
    const bool changed = std::exchange(player->fameLevel, level) != level;
    setFameBarBoundariesForPlayer(*player);
    house->testMenuHUDStudioButtonOn();
    house->testMenuHUDVaroVozovOn();
    if (!changed)
        return;

    checkFameAgainstObjectives();
    if (announce && level >= 0) {
        const int dollars = fameLevelAt(level).dollars;
        playSFX(Sfx::fanfare);
        givePlayerDollars(dollars);
        house->showFameLevelHUDWithLevelNum(level, fameLevelName(level), dollars);
    }
}

void AppCoreLayer::increaseFamePoints(int amount) {
    if (amount == 0)
        return;
    player->famePoints = saturatedSum(player->famePoints, amount, INT_MIN);
    checkFamePointsAgainstLevels(true);
    server_setPlayer();
    house->updateStatusHUDForPlayer(*player);
    house->showFameFloat(amount);
}

void AppCoreLayer::addMoney(int& purse, int amount) {
    playSFX(Sfx::coins);
    // A purse stops at zero: 30 with -50 added becomes 0, whereas fame points may go negative.
    purse = saturatedSum(purse, amount, 0);
    server_setPlayer();
    house->updateStatusHUDForPlayer(*player);
}

void AppCoreLayer::givePlayerCoins(int amount) {
    if (amount == 0)
        return;
    addMoney(player->coins, amount);
    house->showCoinFloat(amount);
}

void AppCoreLayer::givePlayerDollars(int amount) {
    if (amount == 0)
        return;
    logLine("Player's dollars pre give is %d, giving %d", player->dollars, amount);
    addMoney(player->dollars, amount);
    logLine("Player's dollars post give is %d", player->dollars);
    house->showDollarsFloat(amount);
}

} // namespace vantor
