// What jams, daily logins and the backstage games pay.
#include "core/app_core_layer.h"
#include "engine/log.h"
#include "foundation/ui/build.h"

#include <algorithm>
#include <utility>

namespace vantor {
namespace {

constexpr long long leastJamCoins = 20;
constexpr long long mostJamCoins = 400;
constexpr int mostRoyaltyDays = 4;

} // namespace

// Needs strictly more than a full day since the last jam, not merely a new date.
bool AppCoreLayer::canJamWithFriend(const Player& star) const {
    return getServerNowTime() - star.lastTimeJammed > secondsPerDay;
}

// Levels count from zero, hence the added ones: 2 jams between levels 3 and 4 pay 2 * 4 * 5 = 40
// coins. A star below the first level has -1, which makes the product 0 and pays the minimum of
// 20. The product is held in 64 bits until it is clamped.
int AppCoreLayer::jamCoinsWith(const Player& star, int jams) const {
    const long long coins = static_cast<long long>(jams) * (star.fameLevel + 1) * (player->fameLevel + 1);
    return static_cast<int>(std::clamp(coins, leastJamCoins, mostJamCoins));
}

void AppCoreLayer::checkJamAlerts() {
    for (Player* star : friends) {
        // Reading the count also clears it, so the same jams are not reported again by the next
        // call.
        const int jams = std::exchange(star->numJams, 0);
        if (jams <= 0)
            continue;
        const auto& item = news.emplace_back(make<NewsItem>());
        item->type = NewsType::jam;
        item->title = text("News_Jam_Title");
        item->message =
            format("%s %s %d %s", star->name, text("News_Jam_Message1"), jams, text("News_Jam_Message2"));
        item->coins = jamCoinsWith(*star, jams);
    }
}

/// This platform has no pop-up for royalties, so they are worked out and never paid.
void AppCoreLayer::checkConsecutiveRoyalties() const {
    // Compares whole day numbers, so a login shortly after a day boundary counts as a new day even
    // if the last one was minutes earlier.
    const bool newDay =
        std::floor(getServerNowTime() / secondsPerDay) > std::floor(player->timestamp / secondsPerDay);
    if (currentScene == SceneId::house && newDay && player->loginChain > 0)
        logLine("Royalties due: %d",
                fameLevelAt(player->fameLevel).royalty * std::min(player->loginChain, mostRoyaltyDays));
}

// The limits belong to the slower band: exactly 90 seconds gives 5, 300 gives 2 and 900 gives 1.
int AppCoreLayer::varovozovRewardMultiplierFromReturnTime(double seconds) {
    if (seconds < 90)
        return 10;
    if (seconds < 300)
        return 5;
    return seconds < 900 ? 2 : 1;
}

Ref<VaroVozovReward> AppCoreLayer::varovozovRewardTextFromReturnTime(double seconds, int fameLevel) const {
    auto reward = make<VaroVozovReward>();
    reward->lineOne = text("Minigame_Reward_One");
    reward->lineTwo = text("Minigame_Reward_Two");
    const int multiplier = varovozovRewardMultiplierFromReturnTime(seconds);
    const int base = fameLevelAt(fameLevel).mingame_base;
    reward->fame = multiplier * base;
    // Halves in whole numbers: a base of 15 after 200 seconds gives 5 * 15 = 75 fame and 37 coins.
    reward->coins = reward->fame / 2;
    logLine("fml:%d base:%f muilti:%d, fame:%d coins:%d ", fameLevel, static_cast<double>(base), multiplier,
            reward->fame, reward->coins);
    return reward;
}

} // namespace vantor
