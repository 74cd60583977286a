#include "foundation/model/news_item.h"

#include <array>

namespace vantor {

void NewsItem::collect(Purse& purse) {
    if (std::exchange(collected, true))
        return;
    // Paying can bring up a pop-up that closes the news and lets go of this entry.
    const auto [coinsDue, dollarsDue, fameDue] = std::array{coins, dollars, famePoints};
    purse.givePlayerCoins(coinsDue);
    purse.givePlayerDollars(dollarsDue);
    purse.increaseFamePoints(fameDue);
}

} // namespace vantor
