// An interview on show: the reporter's question, the bar, the countdown and the three answers.
#pragma once

#include "minigames/paparazzi/interview.h"
#include "minigames/paparazzi/paparazzi_task.h"

namespace vantor {

/// Its own picture is the empty bar, from whose corner everything else is placed.
class PaparazziInteraction : public Sprite {
public:
    /// Told the minutes that the interview cost, a moment after its time is up.
    using Finished = std::function<void(int minutes)>;

    PaparazziInteraction(PaparazziTask* reporter, Finished finished);

private:
    void addQuestions();
    void addBar();

    void update();
    void reduceTime();
    void timeOut();
    void endGame() { finished_(interview_.minutes()); }

    void showBar();
    void showQuestion();
    void showPrompt();
    void hidePrompt();
    void shakeBubble(Question kind);

    void answerButtonPressed(Question kind);
    void playButtonSound(Question kind);
    void playMissedSound();
    void reactivateButtonSound() { voiceLock_ = false; }
    void reactivateMissedSound() { missedSoundLock_ = false; }

    Ref<PaparazziTask> reporter_;
    Finished finished_;
    Interview interview_;

    /// By Question.
    ObjectArray<Sprite> bubbles_;
    Ref<Sprite> fullBar_;
    Rect fullBarRect_;
    Ref<Sprite> prompt_;
    Ref<Label> secondsLabel_;

    bool ended_ = false;
    bool voiceLock_ = false;
    bool missedSoundLock_ = false;
};

} // namespace vantor
