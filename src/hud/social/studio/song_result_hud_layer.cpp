#include "hud/social/studio/song_result_hud_layer.h"

#include "core/app_core_layer.h"
#include "engine/log.h"
#include "foundation/platform/random.h"
#include "world/house/house_scene_layer.h"

#include <algorithm>

namespace vantor {
namespace {

constexpr float recordingInterval = 1.0f / 13;
constexpr float resultsInterval = 0.5f;
constexpr int lastRecordingTick = 120;
constexpr int completeTick = 100;
constexpr int ticksPerPart = 11;
constexpr int instrumentParts = 4;
constexpr int ticksPerNote = 6;
constexpr int longestTitle = 20;
constexpr int topLevelStars = 5;
constexpr int theStar = -1;
constexpr int noneShown = -2;
constexpr float barWidth = 355;

const char* verdictFor(int score) {
    if (score <= 4)
        return "SongRecording_ThemeGenre_Bad";
    return score < Song::topScore ? "SongRecording_ThemeGenre_Good" : "SongRecording_ThemeGenre_Perfect";
}

/// The instrument's own name in the player's language.
EngineString nameOf(const HouseItem& instrument) {
    return text(format("Instrument_Name_%d", instrument.plistIndex));
}

} // namespace

bool SongResultHUDLayer::init() {
    addBackground();
    title_ = addTitle("", 309, 0.9f);
    counters_ = add(group());
    upperFrame_ = add(sprite("studio_progress_empty.png").anchor(0.5f, 0).at(240, 90));
    upperFill_ = upperFrame_->add(sprite("studio_progress_full.png").anchor(0, 0).at(1, 3));
    lowerFrame_ = add(sprite("studio_progress_empty.png").anchor(0.5f, 0).at(240, 35));
    task_ = lowerFrame_->add(label(Font::small, "").fit(344).anchor(0, 0).at(7, 5).z(1));
    chartFill_ = lowerFrame_->add(sprite("studio_progress_green.png").anchor(0, 0).at(1, 3).visible(false));
    pictures_ = add(group());
    return true;
}

void SongResultHUDLayer::setupWithSong(Song* song) {
    song_ = song;
    phase_ = Phase::recording;
    title_->setText(text("SongRecording_Title"));
    upperFill_->setScaleX(0);
    chartFill_->setScaleX(0);
    instrumentShown_ = -1;

    const std::pair<const char*, EngineString> details[] = {
        {"SongChoice_Name", AppCoreLayer::addDotsToString(song->title, longestTitle)},
        {"SongChoice_Theme", song->themeTitle},
        {"SongChoice_Genre", song->genreName},
    };
    for (int row = 0; row < 3; ++row)
        details_[row] =
            add(label(Font::small, format("%s: %s", text(details[row].first), details[row].second))
                    .fit(330)
                    .anchor(0, 1)
                    .at(80, 240 - 30 * row));
    startEngine();
}

// The tick

void SongResultHUDLayer::startEngine() {
    if (running_)
        return;
    running_ = true;
    ticks_ = 0;
    schedule(&SongResultHUDLayer::engineUpdate,
             phase_ == Phase::results ? resultsInterval : recordingInterval);
}

void SongResultHUDLayer::stopEngine() {
    if (!std::exchange(running_, false))
        return;
    unschedule(&SongResultHUDLayer::engineUpdate);
}

/// A pop-up over the recording does not hold it up: the recording goes on beneath and shows further on
/// when the pop-up closes. The sales count their own steps, so the first one, which sets the best chart
/// position, is never passed over.
void SongResultHUDLayer::engineUpdate() {
    ++ticks_;
    if (!isActive())
        return;
    if (phase_ == Phase::recording)
        recordingStep();
    else if (phase_ == Phase::results)
        resultsStep();
}

// Recording

void SongResultHUDLayer::recordingStep() {
    const int tick = ticks_;
    updateRecordingBar(tick);
    if (tick < completeTick && tick % ticksPerNote == 0)
        addRandomNote();
    if (tick >= lastRecordingTick) {
        stopEngine();
        goToResultsMode();
    }
}

void SongResultHUDLayer::updateRecordingBar(int tick) {
    if (tick >= completeTick) {
        upperFill_->setScaleX(1);
        task_->setText(text("SongRecording_Complete"));
        return;
    }
    upperFill_->setScaleX(tick <= 0 ? 0 : static_cast<float>(tick) / 100);
    const int part = std::max(tick - 1, 0) / ticksPerPart;
    if (part < instrumentParts) {
        if (part != instrumentShown_) {
            instrumentShown_ = part;
            task_->setText(format("%s %d: %s", text("SongRecording_Instrument"), part + 1,
                                  showInstrumentTaskForInstrument(part)));
        }
    } else if (const int member = part - instrumentParts + theStar; member < Song::bandPlaces) {
        if (member != bandMemberShown_) {
            bandMemberShown_ = member;
            task_->setText(format("%s %d: %s", text("SongRecording_BandMember"), member + 2,
                                  showFameLevelForBandMember(member)));
        }
    } else {
        pictures_->removeAllChildren();
        task_->setText(format("%s: %s", text("SongRecording_ThemeGenre"), text(verdictFor(song_->score))));
    }
}

EngineString SongResultHUDLayer::showInstrumentTaskForInstrument(int slot) {
    pictures_->removeAllChildren();
    for (int star = 0; star < topLevelStars; ++star)
        pictures_->add(sprite("check_in_star_empty.png").anchor(0, 0).at(379 - 30 * star, 39));
    const auto found = std::ranges::find(song_->instruments, slot, &HouseItem::selectionNumber);
    if (slot >= song_->getInstrumentSize() || found == song_->instruments.end())
        return text("SongRecording_None");
    for (int star = 0; star <= (*found)->getInstrumentLevelFromTime(); ++star)
        pictures_->add(sprite("check_in_star_full.png").anchor(0, 0).at(379 - 30 * star, 39).z(1));
    return nameOf(**found);
}

EngineString SongResultHUDLayer::showFameLevelForBandMember(int index) {
    pictures_->removeAllChildren();
    const Player* member = index == theStar               ? core().player.get()
                           : index < song_->getBandSize() ? song_->band[index].get()
                                                          : nullptr;
    const int level = member ? core().getFameLevelForPoints(member->famePoints) + 1 : 0;
    pictures_->add(sprite("hud_bar_star.png")
                       .at(384, 55)
                       .with(label(Font::body, format("%d", level)).scale(0.45f).rotation(-12).at(21, 17)));
    return member ? member->name : text("SongRecording_None");
}

void SongResultHUDLayer::addRandomNote() {
    const char* picture = nextRandom() % 2 == 1 ? "interaction_note_2.png" : "interaction_note_1.png";
    add(sprite(picture)
            .at(80 + nextRandom() % 320, 115)
            .z(20)
            .run(act::sequence(act::spawn(act::moveBy(2, {0, 100}), act::fadeOut(2)), act::removeSelf())));
}

// Results

void SongResultHUDLayer::goToResultsMode() {
    phase_ = Phase::results;
    curve_.emplace(song_->sales, core().player->fameLevel);
    title_->setText(text("SongResults_Title"));
    upperFill_->setScaleX(0);
    chartFill_->setScaleX(0);
    bandMemberShown_ = noneShown;
    pictures_->removeAllChildren();

    discard(task_);
    chartFill_->setVisible(true);
    lowerFrame_->setPosition({240, 110});
    upperFrame_->setPosition({240, 35});
    topMarker_ = lowerFrame_->add(sprite("studio_red_bar.png").anchor(0, 0).z(2));

    for (int row = 0; row < 3; ++row)
        details_[row]->setPosition({65, 260 - 23.0f * row});
    details_[1]->setText("");
    details_[2]->setText("");

    upperFrame_->add(label(Font::small, text("SongResults_SalesBar")).anchor(0, 0).at(0, 38));
    upperFrame_->add(sprite("studio_gold_coin.png").at(71, 39).z(2));
    upperFrame_->add(sprite("studio_platinum_coin.png").at(142, 39).z(2));
    upperFrame_->add(sprite("studio_multi_coin.png").at(282, 39).z(2));
    lowerFrame_->add(label(Font::small, text("SongResults_ChartBarTitle")).anchor(0.5f, 0).at(180, 38));
    lowerFrame_->add(label(Font::small, text("SongResults_ChartBar40")).anchor(0, 0).at(0, 38));
    lowerFrame_->add(label(Font::small, text("SongResults_ChartBar1")).anchor(1, 0).at(360, 38));

    counters_->add(sprite("practice_icon_coin.png").anchor(0, 1).at(340, 255));
    coins_ = counters_->add(label(Font::small, "0").fit(110).anchor(0, 1).at(365, 258));
    counters_->add(sprite("practice_icon_star.png").anchor(0, 1).at(340, 232));
    fame_ = counters_->add(label(Font::small, "0").fit(110).anchor(0, 1).at(366, 233));
    startEngine();
}

void SongResultHUDLayer::resultsStep() {
    curve_->step();
    showSales();
    if (curve_->isFinished()) {
        stopEngine();
        resultsFinished();
        logLine("Stopped (%d)", curve_->steps());
    }
}

void SongResultHUDLayer::showSales() {
    const SalesCurve& curve = *curve_;
    if (curve.movedChart()) {
        chartFill_->setScaleX(curve.chartBar());
        topMarker_->setPosition({curve.topMarker() * barWidth, 0});
        song_->chart = curve.bestPosition();
        const auto position = [](const char* key, int place) {
            return place > SalesCurve::lastShownPosition ? format("%s: -", text(key))
                                                         : format("%s: %d", text(key), place);
        };
        details_[1]->setText(position("SongResults_ChartTop", curve.bestPosition()));
        details_[2]->setText(position("SongResults_ChartCurrent", curve.currentPosition()));
    }
    upperFill_->setScaleX(curve.salesBar());
    details_[0]->setText(
        format("%s: %s", text("SongResults_Units"), AppCoreLayer::padNumberToString(curve.sales(), 0, true)));
    coins_->setText(AppCoreLayer::padNumberToString(curve.coins(), 0, true));
    fame_->setText(AppCoreLayer::padNumberToString(curve.fame(), 0, true));
}

void SongResultHUDLayer::resultsFinished() {
    phase_ = Phase::sending;
    house().showLoadingWithString(text("SongRecording_Uploading"));
    core().server_addSong(*song_);
    core().player->lastSongTime = core().getServerNowTime();
}

void SongResultHUDLayer::requestsDropped() {
    if (phase_ == Phase::sending)
        resultsFinished();
}

// The end

void SongResultHUDLayer::setForFinished() {
    if (phase_ != Phase::sending)
        return;
    phase_ = Phase::stored;
    core().checkStudioObjectivesGetSongs();
    add(menuOf(button("shop_icon_tick.png", onPress(&SongResultHUDLayer::closeButtonPressed))).at(435, 283));
}

void SongResultHUDLayer::payOut() {
    if (phase_ == Phase::recording) {
        stopEngine();
        goToResultsMode();
    }
    if (phase_ == Phase::results) {
        stopEngine();
        while (!curve_->isFinished())
            curve_->step();
        showSales();
        resultsFinished();
        logLine("Stopped (%d)", curve_->steps());
    }
    if (std::exchange(paid_, true))
        return;
    core().increaseFamePoints(curve_->fame());
    core().givePlayerCoins(curve_->coins());
}

void SongResultHUDLayer::closeButtonPressed() {
    payOut();
    house().hideSongResultHUD();
    house().stopVisitingStudio();
}

} // namespace vantor
