// The motion of the bonus reel: five symbols that fall past a window until one of them stops in it.
#pragma once

#include <array>

namespace vantor {

enum class BonusResult { none, cash, coins, multiplied };

class BonusReel {
public:
    /// From the bottom up, at the start.
    static constexpr std::array symbols{BonusResult::none, BonusResult::cash, BonusResult::coins,
                                        BonusResult::none, BonusResult::multiplied};
    static constexpr int symbolCount = symbols.size();
    static constexpr float centreLine = 160;
    static constexpr float pitch = 35;

    /// The symbol so many places further up the reel, which is a ring.
    static int after(int symbol, int places) { return (symbol + places + symbolCount) % symbolCount; }

    float heightOf(int symbol) const { return heights_[symbol]; }
    bool isShown(int symbol) const;

    /// Moves on by one step. True when a symbol has gone round to the top.
    bool advance();
    /// Down to a crawl, never to a halt.
    void reduceSpeed();
    /// The symbol that takes the centre line if the reel stops now.
    int symbolToCentre() const;

private:
    std::array<float, symbolCount> heights_{90, 125, 160, 195, 230};
    float speed_ = 12;
};

} // namespace vantor
