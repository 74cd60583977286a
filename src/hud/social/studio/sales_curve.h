// How a new song's sales build up in half-second steps, where that puts it in the chart, and what it earns.
#pragma once

#include <cstdint>

namespace vantor {

class SalesCurve {
public:
    /// Positions beyond the last one that the chart shows.
    static constexpr int offTheChart = 99999;
    static constexpr int lastShownPosition = 40;
    /// Where the sales bar is full.
    static constexpr int fullBarSales = 2500000;

    SalesCurve(int finalSales, int fameLevel) : finalSales_(finalSales), fameLevel_(fameLevel) {}

    /// The next half second. Does nothing once the final sales are reached.
    void step();
    bool isFinished() const { return previousSales_ >= finalSales_ && steps_ > 0; }
    int steps() const { return steps_; }

    int sales() const { return previousSales_; }
    /// False for a step that only rounded the sales up to the final figure.
    bool movedChart() const { return movedChart_; }
    int currentPosition() const { return currentPosition_; }
    int bestPosition() const { return bestPosition_; }
    /// Fill fractions, 0 to 1.
    float salesBar() const;
    float chartBar() const { return chartFraction(rate_); }
    float topMarker() const { return chartFraction(topRate_); }

    int coins() const;
    int fame() const;

    /// The sales of one step, counted in thousands and a half, give the chart position.
    static int positionForRate(int rate);

private:
    static float chartFraction(int rate);

    int finalSales_;
    int fameLevel_;
    int steps_ = 0;
    int previousSales_ = 0;
    int rate_ = 0;
    int topRate_ = 0;
    int currentPosition_ = offTheChart;
    int bestPosition_ = offTheChart;
    bool movedChart_ = false;
};

} // namespace vantor
