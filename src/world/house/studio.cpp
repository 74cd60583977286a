// The studio: setting out the band and its instruments, and recording within the daily limit.
#include "core/app_core_layer.h"
#include "hud/home/status_hud_layer.h"
#include "world/house/house_scene_layer.h"
#include "world/map/tile_map_layer.h"

#include <algorithm>

namespace vantor {
namespace {

constexpr int recordingDollars = 1;
constexpr float recordingDelay = 0.2f;
// Places run from 0 to 3.
constexpr int studioPlaces = 4;

/// The microphone and the drums are turned towards their players.
int studioDirectionOf(const HouseItem& instrument) {
    return instrument.plistIndex == 3 || instrument.plistIndex == 4 ? 3 : 1;
}

/// Tells the player what is missing.
bool checkSongIsReady(const Song& song) {
    // Genre, theme and title must all be chosen. This comes before the band is counted, so the
    // player gets one notice at a time.
    if (song.genre == Song::notChosen || song.theme == Song::notChosen || song.title.empty()) {
        notice("Studio_RecordSongAlert_Title", text("Studio_RecordSongAlert_Message"), AlertId::recordSong);
        return false;
    }
    // The player is not counted in the band but needs an instrument too: two friends call for
    // exactly three instruments.
    if (song.getBandSize() + 1 != song.getInstrumentSize()) {
        notice("Studio_RecordMismatchAlert_Title", text("Studio_RecordMismatchAlert_Message"),
               AlertId::bandMismatch);
        return false;
    }
    return true;
}

} // namespace

void HouseSceneLayer::switchToStudioMode() {
    if (mode_ != HouseMode::home)
        return;
    tileMapLayer->cleanUpSprites();
    bubblesOff(); // until the next screen closes, even when the studio stays shut
    // Checked before the mode changes, so a refusal leaves the player at home.
    if (howManyInstrumentsInHouse() == 0)
        return notice("Studio_NoInstruments_Title", text("Studio_NoInstruments_Message"),
                      AlertId::studioNoInstruments);

    enterMode(HouseMode::studio, HouseGrid(paintedRoomSize));
    // The song has to exist before the status bar is given its title and genre below.
    studioSong = create<Song>();
    // Forgets the friends picked for an earlier session, since inBand is kept on the players
    // themselves.
    for (Player* star : core().friends)
        star->inBand = false;
    statusHUD->setForStudio();
    statusHUD->updateSongDetailsTheme(studioSong->themeTitle, studioSong->genreName);
    tileMapLayer->setForStudio();
    tileMapLayer->positionAvatarAtCoord({6, 2});
    tileMapLayer->avatar->setupLeft();
    openStudioDock();
}

bool HouseSceneLayer::canAddFriendToStudio() const {
    // With three instruments in the house the answer is yes while two friends are in the band, and
    // no once there are three.
    if (howManyInstrumentsInHouse() > std::ranges::count(core().friends, true, &Player::inBand))
        return true;
    notice("Studio_NoEnoughInstruments_Title", text("Studio_NoEnoughInstruments_Message1"),
           AlertId::notEnoughInstruments);
    return false;
}

void HouseSceneLayer::setStudioFriends() {
    if (!isInStudio())
        return;
    // The avatars and the song's band are both emptied and built up again from the inBand flags,
    // so a friend who was dropped goes and nobody is added twice.
    tileMapLayer->resetStudioAvatars();
    studioSong->emptyBand();
    for (Player* star : core().friends) {
        if (!star->inBand)
            continue;
        studioSong->addBandMember(star);
        tileMapLayer->addStudioAvatarWithFriend(*star);
    }
}

void HouseSceneLayer::setStudioInstruments() {
    if (!isInStudio())
        return;
    // A fresh grid clears away the instruments set out by an earlier call.
    awayGrid_ = HouseGrid(paintedRoomSize);
    for (const HouseItem* chosen : studioSong->instruments) {
        // A selection number outside the four places is left out. The others stand in a row at y
        // 3, from right to left: place 0 at x 6, place 3 at x 3.
        if (const int place = chosen->selectionNumber; place >= 0 && place < studioPlaces)
            awayGrid_->put(HouseItem::withPlistIndex(chosen->plistIndex, HouseLayer::instruments,
                                                     studioDirectionOf(*chosen)),
                           {{6 - place, 3}, PlacementLevel::lower});
    }
    tileMapLayer->drawLowerItems();
}

void HouseSceneLayer::recordSong() {
    if (isInStudio() && checkSongIsReady(*studioSong))
        tryAndRecordSong();
}

void HouseSceneLayer::tryAndRecordSong() {
    // What is left of the day since the last song. After 20 hours it is 4 hours and the player is
    // asked; after 25 it is below zero and recording starts at once. Exactly zero still asks.
    const double wait =
        AppCoreLayer::secondsPerDay - (core().getServerNowTime() - core().player->lastSongTime);
    if (wait < 0)
        return doRecordSong();

    const EngineString remaining = AppCoreLayer::durationSecsToString(wait);
    // Both questions state the time left. Which one is asked depends on whether the player has the
    // dollar to skip it.
    if (core().player->dollars < recordingDollars)
        question("Studio_RequestNoCash_Title",
                 format("%s %s. %s", text("Studio_RequestNoCash_Message"), remaining,
                        text("Studio_RequestNoCash_Message2")),
                 AlertId::studioNoCash, &core());
    else
        question(
            "Studio_Request_Title",
            format("%s %s%s", text("Studio_Request_Message1"), remaining, text("Studio_Request_Message2")),
            AlertId::studioRequest, &core());
}

void HouseSceneLayer::doRecordSong() {
    // The sales are worked out before the result screen is given the song.
    studioSong->calculateNumberOfSales(core().player->fameLevel);
    showSongResultHUD();
    FlurryService::sharedInstance().logEvent("RECORD");
}

void HouseSceneLayer::HouseSceneStudioRequestWithDelay() {
    scheduleOnce(&HouseSceneLayer::HouseSceneStudioRequestCallback, recordingDelay);
}

void HouseSceneLayer::HouseSceneStudioRequestCallback() {
    // The answer comes late, so all is checked again. An open result screen means a recording has
    // been made already, and a second dollar must not be taken. Being in the studio is tested
    // first because the song is dereferenced last.
    if (!isInStudio() || isOpen(ScreenId::songResult) || core().player->dollars < recordingDollars ||
        !checkSongIsReady(*studioSong))
        return;
    // The dollar is taken here because doRecordSong also serves the free daily recording.
    core().givePlayerDollars(-recordingDollars);
    doRecordSong();
}

void HouseSceneLayer::stopVisitingStudio() {
    if (isInStudio())
        leaveMode();
}

void HouseSceneLayer::stopVisitingStudioWithDelay() {
    scheduleOnce(&HouseSceneLayer::changeSceneFromDelegate, answerDelay);
}

void HouseSceneLayer::changeSceneFromDelegate() {
    // The player may have left the studio during the delay, and then the purchase screen does not
    // open either.
    if (!isInStudio())
        return;
    stopVisitingStudio();
    showInAppHUD();
}

} // namespace vantor
