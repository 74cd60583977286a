// The recording of the studio song, then its sales and chart climbing in half-second steps. Once the server
// has the song, the tick pays what it earned and leaves the studio.
#pragma once

#include "foundation/model/song.h"
#include "hud/common/panel.h"
#include "hud/social/studio/sales_curve.h"

#include <optional>

namespace vantor {

class SongResultHUDLayer : public Screen {
public:
    enum class Phase { recording, results, sending, stored };

    bool init() override;
    /// Starts the recording.
    void setupWithSong(Song* song);
    /// The server has stored the song.
    void setForFinished();
    /// Finishes the song at once if need be, and pays what it earned.
    void payOut() override;
    void requestsDropped() override;

    Phase phase() const { return phase_; }

private:
    void startEngine();
    void stopEngine();
    /// Counts while the screen is covered, and does nothing else.
    void engineUpdate();
    void recordingStep();
    void updateRecordingBar(int tick);
    EngineString showInstrumentTaskForInstrument(int slot);
    EngineString showFameLevelForBandMember(int index);
    void addRandomNote();
    void goToResultsMode();
    void resultsStep();
    void showSales();
    void resultsFinished();
    void closeButtonPressed();

    Ref<Song> song_;
    Phase phase_ = Phase::recording;
    std::optional<SalesCurve> curve_;
    bool paid_ = false;
    bool running_ = false;
    /// Since the tick was started, covered or not.
    int ticks_ = 0;
    int instrumentShown_ = -1;
    int bandMemberShown_ = 0;

    Ref<Label> title_;
    Ref<Node> counters_;
    Ref<Label> details_[3];
    Ref<Node> pictures_;
    Ref<Sprite> upperFrame_;
    Ref<Sprite> upperFill_;
    Ref<Sprite> lowerFrame_;
    Ref<Label> task_;
    Ref<Sprite> chartFill_;
    Ref<Label> coins_;
    Ref<Label> fame_;
    Ref<Sprite> topMarker_;
};

} // namespace vantor
