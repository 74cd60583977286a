/*
 * Moves an interview on by comparing the caller's clock with the start of the turn, while answers
 * change the bar and mark the turn as answered.
 */
#include "minigames/paparazzi/interview.h"

#include "foundation/platform/random.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vantor {
namespace {

constexpr float drainPerFrame = 0.35f;
constexpr float rightAnswerGain = 5.2f;
constexpr float wrongAnswerLoss = 4.7f;
constexpr int secondsBeforePrompt = 1;
constexpr int repeatedTurnLength = 2;

} // namespace

Interview::Cues Interview::update(double now) {
    // Answers may push the bar past either end until this clamp: 99 + 5.2 is 104.2, and the next
    // frame makes it 100.
    bar_ = std::clamp(bar_ - drainPerFrame, 0.0f, fullBar);

    Cues cues;
    const double elapsed = std::abs(now - turnStart_);
    if (!answered_ && elapsed >= secondsBeforePrompt)
        cues.prompt = !std::exchange(prompted_, true);
    if (elapsed < turnLength_)
        return cues;

    cues.shake = kind_ != nextKind_ && !std::exchange(shaken_, true);
    if (!answered_) {
        // An unanswered question stays for another two seconds, with a new prompt.
        cues.prompt = true;
        beginTurn(now, repeatedTurnLength);
    } else if (secondsLeft_ >= 1) {
        // The next kind is drawn one turn ahead and may equal the current one.
        kind_ = std::exchange(nextKind_, static_cast<Question>(randomBelow(questionKinds)));
        beginTurn(now, randomBelow(2) + 1);
    }
    return cues;
}

void Interview::beginTurn(double now, int seconds) {
    turnStart_ = now;
    turnLength_ = seconds;
    answered_ = false;
    shaken_ = false;
}

bool Interview::answer(Question kind) {
    if (kind != kind_) {
        bar_ -= wrongAnswerLoss;
        return false;
    }
    bar_ += rightAnswerGain;
    answered_ = true;
    prompted_ = false;
    return true;
}

int Interview::minutes() const {
    // Fractions are dropped: a bar at 62.5 costs 37 minutes.
    return static_cast<int>(std::abs(fullBar - bar_));
}

} // namespace vantor
