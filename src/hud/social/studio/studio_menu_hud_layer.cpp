#include "hud/social/studio/studio_menu_hud_layer.h"

#include "core/app_core_layer.h"
#include "engine/log.h"
#include "world/house/house_scene_layer.h"

namespace vantor {
namespace {

/// The star plays too, so a band needs a second instrument.
constexpr int instrumentsForABand = 2;

} // namespace

bool StudioMenuHUDLayer::init() {
    using Self = StudioMenuHUDLayer;
    add(menuOf(dockIcon("hud_icon_exit.png", "Menu_Studio_Exit", onPress(&Self::exitButtonPressed)),
               dockIcon("hud_icon_record.png", "Menu_Studio_Record", [this] { recordButtonPressed(); }))
            .row(3)
            .at(63, 38));
    add(menuOf(dockIcon("hud_icon_vinyl.png", "Menu_Studio_Song", onPress(&Self::songButtonPressed)),
               dockIcon("hud_icon_band.png", "Menu_Studio_Band", onPress(&Self::bandButtonPressed)),
               dockIcon("hud_icon_instruments.png", "Menu_Studio_Instruments",
                        onPress(&Self::instrumentsButtonPressed)))
            .row(10)
            .at(350, 38));
    activate();
    return true;
}

void StudioMenuHUDLayer::exitButtonPressed() {
    house().stopVisitingStudio();
    house().bubblesOn();
}

void StudioMenuHUDLayer::recordButtonPressed() {
    logLine("Record pressed");
    if (!isActive())
        return;
    core().playSFX(Sfx::click);
    house().recordSong();
}

void StudioMenuHUDLayer::bandButtonPressed() {
    if (house().howManyInstrumentsInHouse() < instrumentsForABand)
        return notice("Friends_StudioBand_Error_Title", text("Friends_StudioBand_Error_Message"),
                      AlertId::bandNoInstruments);
    house().hideStudioMenuQuick();
    house().showFriendsHUD(false);
}

void StudioMenuHUDLayer::instrumentsButtonPressed() {
    house().showInstrumentPickHUD();
}

void StudioMenuHUDLayer::songButtonPressed() {
    house().showSongChoiceHUD();
}

} // namespace vantor
