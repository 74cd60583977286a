// Judges the beats of a superjam and adds up what they earn.
#pragma once

#include <vector>

namespace vantor {

enum class Judgement { perfect, good, miss };

class JamScore {
public:
    struct Result {
        Judgement judgement;
        int coins;
    };

    static constexpr int playerBeats = 4;

    /// A superjam can earn twice the coins of a plain jam.
    explicit JamScore(int plainJamCoins = 0) : maximum_(2 * plainJamCoins) {}

    /// A beat was tapped this many points before or after the marker.
    Judgement tapped(float offset);
    void passedUntapped() { results_.push_back({Judgement::miss, 0}); }

    /// What is advertised. The beats share it in whole coins, so they may add up to a little less.
    int maximum() const { return maximum_; }
    /// In the order in which they were judged.
    const std::vector<Result>& results() const { return results_; }
    int total() const;

private:
    int maximum_;
    std::vector<Result> results_;
};

} // namespace vantor
