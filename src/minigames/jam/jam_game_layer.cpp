/*
 * Slides a row of eight beats past a marker and judges the player's taps on the last four. init
 * builds the stage, setupWithPlayer1 must follow to add the stars, instruments and beats, and the
 * start button then sets the movement, the fades, the dance and the music going side by side.
 * Nothing ties these together during play except the timing constants. A player's beat is judged
 * once, by noteHit when tapped or else by fadeNote, and score_ keeps the results for the final
 * panel.
 */
#include "minigames/jam/jam_game_layer.h"

#include "core/app_core_layer.h"
#include "engine/log.h"
#include "engine/particles.h"
#include "engine/sound_engine.h"
#include "foundation/platform/random.h"
#include "world/house/house_scene_layer.h"

namespace vantor {
namespace {

constexpr int friendBeats = 4;
constexpr int beatCount = friendBeats + JamScore::playerBeats;
constexpr Point marker{240, 32};
constexpr Caption caption{0.8f, 22};
constexpr const char* backgroundBeat = "jam_beat_two_bars_100bpm_80kbps.mp3";

// The row of beats covers 80 points in one beat of the music.
constexpr float beatSpacing = 80;
// With 80 points to a beat, the row moves at about 133.6 points a second.
constexpr float beatSeconds = 0.5988f;
constexpr float travel = 1060;
// 1060 / 80 is 13.25 beats, or about 7.93 seconds.
constexpr float gameSeconds = travel / beatSpacing * beatSeconds;
constexpr float danceStart = 0.88323f;
// The time to cover the 220 points from x 20 to the marker: 2.75 beats of 0.5988 seconds. A change
// of speed, spacing or marker needs a new value here.
constexpr float musicStart = 1.6467f;
constexpr float fadeSeconds = 0.2f;
constexpr float beatShownSeconds = 2.02095f;

struct Feedback {
    const char* wordKey;
    const char* sound;
    int burstCoins;
};

// Serves both the tap and the results panel. burstCoins only sizes the shower of coins and has no
// part in the payment; 0 means no shower.
Feedback feedbackFor(Judgement judgement) {
    switch (judgement) {
    case Judgement::perfect: return {"JamGame_PerfectHit", "snare_100.aiff", 200};
    case Judgement::good: return {"JamGame_GoodHit", "snare_50.aiff", 100};
    default: return {"JamGame_Miss", "swoosh.aiff", 0};
    }
}

Build<Node> resultRow(const char* wordKey, int coins, float y) {
    return group().at(0, y).with(label(Font::small, text(wordKey)).fit(60).anchor(0, 0.5f).at(60, 0),
                                 sprite("icon_coin.png").scale(0.8f).at(134, 2),
                                 label(Font::small, format("%d", coins)).anchor(0, 0.5f).at(155, 0));
}

} // namespace

bool JamGameLayer::init() {
    seedRandomFromClock();
    add(sprite("Jam_background.png").anchor(0, 0));
    instructionLabel_ =
        add(plainLabel(text("JamGame_Instructions"), 10.5f, {440, 130}).anchor(0.5f, 1).at(240, 296));
    startMenu_ = add(
        menuOf(greenButton("JamGame_StartButton", onPress(&Self::startButtonPressed), caption).scale(0.7f),
               redButton("JamGame_ExitButton", onPress(&Self::exitButtonPressed), caption).scale(0.7f))
            .column(-3)
            .at(410, 32));
    add(sprite("Jam_disc.png").at(marker));
    // The beats are children of this one node, so a single movement carries them all and their
    // spacing cannot drift.
    beatHolder_ = add(group());
    judgementLabel_ = add(label(Font::title, {}).scale(0.6f).z(1));
    add(TouchesLayer::initWithSize({400, 100}, this));
    // Loaded early, so that loading does not delay the music when its moment comes.
    SoundEngine::sharedEngine().preloadEffect(backgroundBeat);
    return true;
}

// Needs the label and the holder that init makes, and must run before the start button is pressed,
// or there are no beats to slide.
void JamGameLayer::setupWithPlayer1(const Player& own, const Player& host) {
    // A new score also starts with an empty list of results.
    score_ = JamScore(core().jamCoinsWith(host));
    logLine("Maximum reward is %d (%d) from fame levels %d and %d", score_.maximum(),
            score_.maximum() / JamScore::playerBeats, own.fameLevel + 1, host.fameLevel + 1);
    instructionLabel_->setText(format("%s %s %s %d %s", text("JamGame_Instructions1"), own.name,
                                      text("JamGame_Instructions2"), score_.maximum(),
                                      text("JamGame_Instructions3")));
    ownAvatar_ = addAvatar(own, {30, 100});
    ownAvatar_->setupLeft();
    friendAvatar_ = addAvatar(host, {370, 100});
    friendAvatar_->setupForwards();
    addInstruments();
    for (int index = 0; index < beatCount; ++index)
        addFixedBeatAtPosition(index);
}

AvatarAnimSprite* JamGameLayer::addAvatar(const Player& star, Point position) {
    AvatarAnimSprite* avatar = add(build(create<AvatarAnimSprite>()).at(position));
    avatar->getChoicesFromPlayer(star);
    return avatar;
}

void JamGameLayer::addInstruments() {
    const ObjectArray<HouseItem> instruments = house().getTwoRandomFriendInstruments();
    const auto picture = [](const HouseItem& item) {
        // Frame numbers are one lower than plistIndex, so item 3 shows instr_4_2.png.
        return frameSprite(format("instr_4_%d.png", item.plistIndex - 1)).anchor(0, 0).z(10);
    };
    add(picture(*instruments[0]).at(80, 90))->setFlipX(true);
    add(picture(*instruments[1]).at(340, 85));
}

void JamGameLayer::addFixedBeatAtPosition(int index) {
    auto beat = build(make<BeatSprite>(index < friendBeats));
    // Later beats lie further left and reach the marker later: index 0 is at x 20 and index 7 at
    // -540. The first four are the friend's. All start transparent and wait for their fade.
    beats_.emplace_back(
        beatHolder_->add(beat.at(20 - beatSpacing * static_cast<float>(index), marker.y).opacity(0)));
}

void JamGameLayer::startButtonPressed() {
    // Nothing shows this menu again, so the exit button goes with it.
    startMenu_->setVisible(false);
    beatHolder_->setPosition({3, 0});
    beatHolder_->runAction(
        act::sequence(act::moveBy(gameSeconds, {travel, 0}), act::call([this] { showTotal(); })));

    logLine("speed:%f markerDistance:%f markerTime:%f", static_cast<double>(travel / gameSeconds),
            static_cast<double>(marker.x - 20), static_cast<double>(musicStart));
    float appearsAt = 0;
    for (BeatSprite* beat : beats_) {
        // Beat i starts on screen at 23 - 80i and has moved 80(i + 1) points when its delay ends,
        // so each one fades in at x 103. It is then carried to about x 400 before fadeNote takes
        // it. For the last beat that is about 7.01 seconds in, so all the results are there when
        // showTotal runs at 7.93.
        appearsAt += beatSeconds;
        beat->runAction(act::sequence(act::delay(appearsAt), act::call([] {
                                          logLine("Delay time %f", static_cast<double>(beatShownSeconds));
                                      }),
                                      act::fadeIn(fadeSeconds), act::delay(beatShownSeconds),
                                      act::call([this, beat] { fadeNote(*beat); })));
    }
    scheduleOnce(&Self::startDance, danceStart);
    scheduleOnce(&Self::startBackgroundBeat, musicStart);
}

void JamGameLayer::startBackgroundBeat() {
    core().playEffect(backgroundBeat);
}

void JamGameLayer::startDance() {
    schedule(&Self::makeAvatarsDance, beatSeconds);
}

// Runs nine times: the friend dances while the counter is 0 to 4, the player's star from 5 to 8,
// and the ninth run ends the schedule.
void JamGameLayer::makeAvatarsDance() {
    (beatCounter_ <= friendBeats ? friendAvatar_ : ownAvatar_)->doJamDance();
    if (++beatCounter_ > beatCount)
        unschedule(&Self::makeAvatarsDance);
}

void JamGameLayer::fadeNote(BeatSprite& beat) {
    // Runs for every beat, but only a player's beat that was not tapped counts as a miss. Marking
    // it as hit keeps a late tap from adding a second result.
    if (beat.awaitsTap()) {
        beat.isHit = true;
        score_.passedUntapped();
        const Size size = beat.contentSize();
        beat.add(sprite("shop_icon_cross.png")
                     .at(size.width / 2 + 2, size.height / 2)
                     .run(act::fadeOut(fadeSeconds)));
    }
    beat.runAction(act::fadeOut(fadeSeconds));
}

void JamGameLayer::touchBeganAtPoint(Point point) {
    for (BeatSprite* beat : beats_) {
        // Boxes are in the holder's space, so the holder's movement is taken off the touch first.
        if (beat->awaitsTap() && beat->boundingBox().contains(point - beatHolder_->position()))
            noteHit(*beat);
    }
}

void JamGameLayer::noteHit(BeatSprite& beat) {
    // Set at once, so that neither another tap nor fadeNote judges this beat again.
    beat.isHit = true;
    beat.runAction(act::sequence(act::scaleTo(0.1f, 1.2f), act::scaleTo(0.1f, 1)));

    // Negative before the marker, positive after it. Beat 4 sits at -300 in the holder, so with
    // the holder at 543 it is at 243, and the offset is 3.
    const float offset = beat.position().x + beatHolder_->position().x - marker.x;
    logLine("Score: %.0f", static_cast<double>(offset));
    const Feedback feedback = feedbackFor(score_.tapped(offset));
    // The word of the previous beat may still be rising, so its movement is stopped before the
    // label goes back to the marker.
    judgementLabel_->stopAllActions();
    judgementLabel_->setText(text(feedback.wordKey));
    judgementLabel_->setPosition(marker);
    judgementLabel_->runAction(act::spawn(act::moveBy(0.8f, {0, 50}), act::fadeOut(0.8f)));
    core().playEffect(feedback.sound);
    if (feedback.burstCoins > 0)
        add(build(ParticleSystem::coinBurst(feedback.burstCoins, "icon_coin.png")).at(marker));
}

void JamGameLayer::showTotal() {
    // Above the instruments, which are at z 10.
    Sprite* panel = add(sprite("create_background.png").at(240, 160).z(11));
    panel->add(label(Font::title, text("JamGame_Results")).fit(210).at(120, 195));
    float y = 160;
    for (const JamScore::Result& result : score_.results()) {
        panel->add(resultRow(feedbackFor(result.judgement).wordKey, result.coins, y));
        // The four results take y 160, 140, 120 and 100, which leaves 65 free for the total.
        y -= 20;
    }
    panel->add(resultRow("JamGame_Total", score_.total(), 65));
    auto collect = greenButton("JamGame_CollectButton", onPress(&Self::collectButtonPressed), caption);
    panel->add(menuOf(collect.scale(0.6f)).at(115, 35));
}

void JamGameLayer::exitButtonPressed() {
    house().hideJamGame();
}

void JamGameLayer::collectButtonPressed() {
    deactivate();
    // Pays what the beats earned, which may be less than the advertised maximum.
    core().givePlayerCoins(score_.total());
    house().jamWithVisitingFriendGameFinished();
}

} // namespace vantor
