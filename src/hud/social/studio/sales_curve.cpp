/*
 * Models a song's sales as a curve that climbs fast and levels off towards the final figure. step
 * advances the curve and derives from the latest increase a rate, from which the chart position
 * and the chart bar follow. Coins and fame are worked out from the sales so far, so they can be
 * read after any step.
 */
#include "hud/social/studio/sales_curve.h"

#include "engine/log.h"

#include <cmath>

namespace vantor {
namespace {

constexpr double growth = 0.16;
/// Within this share of the final sales the curve is taken to have arrived.
constexpr double arrived = 0.99;
constexpr int salesPerRate = 1500;
/// The rate at which a song enters the chart's shown part, and the steepness of the bar above it.
constexpr int chartEntryRate = 60;
constexpr float chartBarPerRate = 2.5f;
constexpr int positionsAboveEntry = 101;
constexpr double coinsPerSale = 0.004;
constexpr double famePerSale = 0.002;

} // namespace

void SalesCurve::step() {
    if (isFinished())
        return;
    ++steps_;
    const double total = finalSales_;
    // With final sales of 1,000,000, step 1 gives 1,000,000 * (1 - e^-0.16), about 147,856.
    int now = static_cast<int>(total - total * std::exp(-growth * steps_));
    // The exponential only approaches the total, so from 99% on the sales jump to the final figure
    // and isFinished can become true. That last step leaves rate and positions as they were.
    movedChart_ = now < arrived * total;
    if (!movedChart_) {
        now = finalSales_;
    } else {
        // Whole-number division: 147,856 new sales give a rate of 98, which is position 101 - 98 =
        // 3.
        rate_ = (now - previousSales_) / salesPerRate;
        if (rate_ > topRate_)
            topRate_ = rate_;
        logLine("totalSalesNow: %d Chart %d ctp:%f", now, rate_,
                static_cast<double>(static_cast<float>(topRate_ - chartEntryRate) * chartBarPerRate));
        currentPosition_ = positionForRate(rate_);
        if (currentPosition_ < bestPosition_)
            bestPosition_ = currentPosition_;
    }
    previousSales_ = now;
}

int SalesCurve::positionForRate(int rate) {
    const int position = positionsAboveEntry - rate;
    return position <= 0 ? 1 : position;
}

float SalesCurve::chartFraction(int rate) {
    // Rate 98 gives (98 - 60) * 2.5 = 95, a bar of 0.95. Rate 60 or less leaves the bar empty.
    const int percent = static_cast<int>(static_cast<float>(rate - chartEntryRate) * chartBarPerRate);
    if (percent > 99)
        return 1;
    return percent <= 0 ? 0 : static_cast<float>(percent) / 100;
}

float SalesCurve::salesBar() const {
    const float percent = static_cast<float>(previousSales_) / fullBarSales * 100;
    if (percent >= 100)
        return 1;
    if (percent <= 0)
        return 0;
    // Any sales above zero show at least 1/360 of the bar: 2,500 sales would be 0.001 and are
    // raised to that.
    constexpr float sliver = 1.0f / 360;
    return std::max(percent / 100, sliver);
}

int SalesCurve::coins() const {
    return static_cast<int>(previousSales_ * coinsPerSale);
}

int SalesCurve::fame() const {
    // Widened to 64 bits before multiplying, as sales times level could overflow an int. 1,000,000
    // sales at level 4 earn 5,000,000 * 0.002 = 10,000 fame.
    const std::int64_t weighted = static_cast<std::int64_t>(previousSales_) * (fameLevel_ + 1);
    return static_cast<int>(static_cast<double>(weighted) * famePerSale);
}

} // namespace vantor
