#include "hud/home/credits_hud_layer.h"

#include "core/app_core_layer.h"
#include "world/house/house_scene_layer.h"

namespace vantor {
namespace {

constexpr std::array libraries{"SDL2", "Chipmunk2D", "SQLite", "cJSON", "pugixml", "libsodium", "libcurl"};

Build<TrueTypeLabel> line(const std::string& words, Size box) {
    return plainLabel(words, 15, box, TextAlignment::left).anchor(0, 0);
}

} // namespace

bool CreditsHUDLayer::init() {
    addBackground();
    addTitle(text("Credits_Title"), 304, 0.9f);
    add(line(text("Credits_Libraries"), {125, 20}).at(40, 220));
    float y = 220;
    for (const char* library : libraries)
        add(line(library, {125, 20}).at(40, y -= 20));
    add(line(text("Credits_Music"), {290, 20}).at(165, 200));
    add(line(text("Credits_SoundFont"), {290, 40}).at(165, 160));
    add(line(text("Credits_Fonts"), {290, 20}).at(165, 140));
    add(line(text("Credits_Server"), {290, 20}).at(165, 120));
    add(line(text("Credits_Footer"), {290, 20}).anchor(0.5f, 0).at(270, 25));
    addCloseButton({435, 283}, [] {
        core().playSFX(Sfx::click);
        house().hideCreditsHUD();
    });
    return true;
}

} // namespace vantor
