/*
 * Puts an interview on screen and passes the player's answers to it. Each frame gives interview_
 * the time, then draws its cues and state as bubbles, arrow and bar. An answer button goes the
 * other way: interview_ judges the kind, and the verdict picks the reporter's face and sound.
 * Timers count the seconds down and end the interview, after which ended_ turns presses away.
 */
#include "minigames/paparazzi/paparazzi_interaction.h"

#include "foundation/platform/date.h"
#include "foundation/platform/random.h"
#include "foundation/ui/build.h"
#include "minigames/paparazzi/clip.h"

#include <utility>

namespace vantor {
namespace {

struct Topic {
    Question kind;
    const char* bubble;
    const char* icon;
    const char* captionKey;
    const char* voiceClip;
    /// -1 on the left, 0 in the middle, 1 on the right.
    float side;
};

// The rows must keep the order of the Question enum, because indexOf uses a question's number to
// find both its row here and its bubble.
constexpr std::array<Topic, Interview::questionKinds> topics{{
    {Question::compliment, "pap_comp_bubble.png", "pap_comp_icon.png", "Paparazzi_Interact_Compliment",
     "Positive", -1},
    {Question::negotiate, "pap_neg_bubble.png", "pap_neg_icon.png", "Paparazzi_Interact_Negotiate",
     "Question", 0},
    {Question::joke, "pap_joke_bubble.png", "pap_joke_icon.png", "Paparazzi_Interact_Joke", "Joke", 1},
}};

constexpr int clipsPerTopic = 5;

size_t indexOf(Question kind) {
    return static_cast<size_t>(kind);
}

/// The middle of the bar, or a place `beyond` the end that is on the topic's side.
float column(const Node& bar, const Topic& topic, float beyond) {
    // On a bar 200 points wide, a beyond of 30 gives -30, 100 and 230, and -45 gives 55, 100 and
    // 145.
    const float middle = bar.contentSize().width / 2;
    return middle + topic.side * (middle + beyond);
}

} // namespace

PaparazziInteraction::PaparazziInteraction(PaparazziTask* reporter, Finished finished)
    : reporter_(reporter), finished_(std::move(finished)), interview_(Date::now()) {
    // Comes first, as the positions below are measured from the picture's size.
    setPicture("pap_bar_empty.png");
    const float middle = contentSize().width / 2;
    add(sprite("pap_timer.png").at(middle, -25));
    secondsLabel_ =
        add(label(Font::body, format("%d", interview_.secondsLeft())).scale(0.9f).at(middle, -18));
    prompt_ = add(sprite("backstage_arrow.png").scale(0.75f).visible(false));
    addQuestions();
    addBar();

    schedule(&PaparazziInteraction::update);
    schedule(&PaparazziInteraction::reduceTime, 1);
    // Ten ticks take the counter from 10 to 0, and the extra half second lets the 0 be seen
    // without an eleventh tick.
    scheduleOnce(&PaparazziInteraction::timeOut, 10.5f);
}

void PaparazziInteraction::addQuestions() {
    for (const Topic& topic : topics) {
        bubbles_.emplace_back(add(sprite(topic.bubble).at(column(*this, topic, -45), 150)));
        const float x = column(*this, topic, 30);
        add(menuOf(button(topic.icon, [this, kind = topic.kind] { answerButtonPressed(kind); })).at(x, -85));
        add(label(Font::title, text(topic.captionKey)).scale(0.6f).at(x, -130));
    }
    // Looks up a bubble for every topic, so it has to wait until the loop has added them all.
    showQuestion();
}

void PaparazziInteraction::addBar() {
    fullBar_ = add(sprite("pap_bar_full.png").anchor(0, 0).at(3, 4));
    // The uncropped rectangle is kept because showBar crops from it each time; cropping the last
    // result again would shrink the bar further every frame.
    fullBarRect_ = fullBar_->textureRect();
    showBar();

    // Each marks the fill that earns one of the awards.
    for (const float fill : {0.9f, 0.75f, 0.4f})
        add(sprite("pap_bar_marker.png").at(fill * contentSize().width, contentSize().height / 2));
}

// Time

void PaparazziInteraction::update() {
    // Read before the update, which may move on to the next question, since the shake belongs to
    // the one that was showing.
    const Question asked = interview_.question();
    const Interview::Cues cues = interview_.update(Date::now());
    if (cues.shake)
        shakeBubble(asked);
    if (cues.prompt)
        showPrompt();
    showQuestion();
    showBar();
}

void PaparazziInteraction::reduceTime() {
    interview_.countDown();
    secondsLabel_->setText(format("%d", interview_.secondsLeft()));
    // Jumps up in size and shrinks back to 0.9, the scale the label was made with.
    secondsLabel_->setScale(1.2f);
    secondsLabel_->runAction(act::scaleTo(0.2f, 0.9f));
}

void PaparazziInteraction::timeOut() {
    ended_ = true;
    // Stops the drain as well, so the bar keeps its final fill during the pause before endGame.
    unschedule(&PaparazziInteraction::update);
    unschedule(&PaparazziInteraction::reduceTime);
    scheduleOnce(&PaparazziInteraction::endGame, 1.5f);
}

// What the player sees

void PaparazziInteraction::showBar() {
    Rect filled = fullBarRect_;
    // A bar of 50 shows the left half of the picture.
    filled.width *= interview_.bar() / Interview::fullBar;
    fullBar_->setTextureRect(filled);
}

void PaparazziInteraction::showQuestion() {
    for (const Topic& topic : topics)
        bubbles_[indexOf(topic.kind)]->setVisible(topic.kind == interview_.question());
}

void PaparazziInteraction::showPrompt() {
    // A new prompt can come while the arrow still hops. Stopping it may leave it in mid-air, so
    // the position is set again before the new hops start.
    prompt_->stopAllActions();
    prompt_->setPosition({column(*this, topics[indexOf(interview_.question())], 20), -25});
    // Twenty hops in ten seconds on the spot, two a second.
    prompt_->runAction(act::jumpBy(10, {}, 10, 20));
    prompt_->setVisible(true);
}

void PaparazziInteraction::hidePrompt() {
    prompt_->stopAllActions();
    prompt_->setVisible(false);
}

void PaparazziInteraction::shakeBubble(Question kind) {
    // Two swells of 0.15 seconds, each ending at scale 1, so the bubble keeps its size.
    bubbles_[indexOf(kind)]->runAction(
        act::repeat(act::sequence(act::scaleTo(0.1f, 1.1f), act::scaleTo(0.05f, 1)), 2));
}

// Answers

void PaparazziInteraction::answerButtonPressed(Question kind) {
    if (ended_)
        return;
    // Only interview_ changes here; the bar on screen follows at the next update. A wrong answer
    // leaves the arrow where it is.
    if (interview_.answer(kind)) {
        playButtonSound(kind);
        reporter_->setFace(PaparazziTask::Face::pleased);
        hidePrompt();
    } else {
        playMissedSound();
        reporter_->setFace(PaparazziTask::Face::annoyed);
    }
}

void PaparazziInteraction::playButtonSound(Question kind) {
    // Clips share one channel, so without the lock quick right answers would keep cutting each
    // other off. The order matters: while the missed sound holds its lock, voiceLock_ is not
    // taken, and a voice can play as soon as that lock is lifted.
    if (missedSoundLock_ || std::exchange(voiceLock_, true))
        return;
    // The number runs from 1 to 5, as in "Male Joke 03.mp3".
    playClip(format("%s %s 0%d.mp3", reporter_->isMale() ? "Male" : "Female", topics[indexOf(kind)].voiceClip,
                    randomBelow(clipsPerTopic) + 1));
    scheduleOnce(&PaparazziInteraction::reactivateButtonSound, 1.4f);
}

void PaparazziInteraction::playMissedSound() {
    // Limits the sound alone: a wrong press during the lock has already cost its share of the bar.
    if (std::exchange(missedSoundLock_, true))
        return;
    core().playEffect(reporter_->isMale() ? "male_huh_one.mp3" : "female_huh_one.mp3");
    scheduleOnce(&PaparazziInteraction::reactivateMissedSound, 0.4f);
}

} // namespace vantor
