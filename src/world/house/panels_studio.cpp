// The studio's dock and screens, and the song history.
#include "core/app_core_layer.h"
#include "hud/home/status_hud_layer.h"
#include "hud/social/studio/instrument_pick_hud_layer.h"
#include "hud/social/studio/song_choice_hud_layer.h"
#include "hud/social/studio/song_history_hud_layer.h"
#include "hud/social/studio/song_result_hud_layer.h"
#include "hud/social/studio/studio_menu_hud_layer.h"
#include "world/house/house_scene_layer.h"

namespace vantor {

void HouseSceneLayer::openStudioDock() {
    openModeDock(studioMenuHUD);
}

void HouseSceneLayer::showSongChoiceHUD() {
    // The song is dereferenced on the next line, and switchToStudioMode is what creates it, so
    // outside the studio nothing opens.
    if (isInStudio())
        openScreen(ScreenId::songChoice, songChoiceHUD)->setupWithSong(*studioSong);
}

void HouseSceneLayer::hideSongChoiceHUD() {
    // Carries the title and genre now held by the song over to the status bar. Without a song
    // there is nothing to carry, and the screen is still closed.
    if (studioSong)
        statusHUD->updateSongDetailsTheme(studioSong->themeTitle, studioSong->genreName);
    closeScreen(ScreenId::songChoice);
}

void HouseSceneLayer::showInstrumentPickHUD() {
    if (isInStudio())
        openScreen(ScreenId::instrumentPick, instrumentPickHUD)->setup();
}

void HouseSceneLayer::hideInstrumentPickHUD() {
    closeScreen(ScreenId::instrumentPick);
}

void HouseSceneLayer::showSongResultHUD() {
    if (isInStudio())
        openScreen(ScreenId::songResult, songResultHUD)->setupWithSong(studioSong);
}

void HouseSceneLayer::hideSongResultHUD() {
    closeScreen(ScreenId::songResult);
}

void HouseSceneLayer::addedSong() {
    if (songResultHUD)
        songResultHUD->setForFinished();
}

void HouseSceneLayer::showSongHistoryHUD() {
    // On a visit the history is the visited star's, otherwise the player's own. Both are
    // dereferenced, so a visit must have set visitedPlayer by now.
    Player& star = isVisiting() ? *visitedPlayer : *core().player;
    openScreen(ScreenId::songHistory, songHistoryHUD)->setupWithPlayer(star);
}

void HouseSceneLayer::hideSongHistoryHUD() {
    closeScreen(ScreenId::songHistory);
}

void HouseSceneLayer::loadedSongs(const ObjectArray<Song>& songs) {
    // Songs that arrive after the screen was closed are dropped.
    if (songHistoryHUD)
        songHistoryHUD->setupWithSongList(songs);
}

} // namespace vantor
