#include "hud/social/visit_menu_hud_layer.h"

#include "core/app_core_layer.h"
#include "world/house/house_scene_layer.h"

namespace vantor {
namespace {

constexpr size_t superJamInstruments = 2;
/// The jam pictures reach lower, so that their texts line up with the others.
constexpr float jamCaptionY = -6;

} // namespace

void VisitMenuHUDLayer::setupWithPlayer(const Player& star) {
    activate();
    jamAvailable_ = core().canJamWithFriend(star);
    superJamAvailable_ = jamAvailable_ && house().getVisitingInstrumentsArray().size() >= superJamInstruments;

    auto exit =
        dockIcon("hud_icon_exit.png", "Menu_Visit_Exit", onPress(&VisitMenuHUDLayer::exitButtonPressed));
    auto jam = dockIcon(jamAvailable_ ? "hud_icon_jam.png" : "hud_icon_jam_2.png", "Menu_Visit_Jam",
                        whileActive([this] { jamButtonPressed(); }), jamCaptionY);
    auto superJam =
        dockIcon(superJamAvailable_ ? "hud_icon_super_jam.png" : "hud_icon_super_jam_2.png",
                 "Menu_Visit_Superjam", whileActive([this] { superJamButtonPressed(); }), jamCaptionY);
    discard(iconMenu_);
    iconMenu_ = add(menuOf(exit, jam, superJam).row(3).at(110, 38));
}

void VisitMenuHUDLayer::exitButtonPressed() {
    house().stopVisitingFriend();
}

void VisitMenuHUDLayer::jamButtonPressed() {
    if (!jamAvailable_)
        return;
    core().playSFX(Sfx::click);
    house().jamWithVisitingFriend();
}

void VisitMenuHUDLayer::superJamButtonPressed() {
    if (superJamAvailable_) {
        core().playSFX(Sfx::click);
        house().showJamGame();
    } else if (jamAvailable_) {
        notice("NoSuperjam_Alert_Title", text("NoSuperjam_Alert_Msg"));
    }
}

} // namespace vantor
