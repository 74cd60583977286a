#include "hud/home/credits_hud_layer.h"

#include "core/app_core_layer.h"
#include "world/house/house_scene_layer.h"

namespace vantor {
namespace {

// The credits are the same in every language; only the title is translated.
constexpr std::array column{"Built with", "SDL2",    "Chipmunk2D", "SQLite",
                            "cJSON",      "pugixml", "libsodium",  "libcurl"};
constexpr const char* music = "Pictures, music and sounds: Vantor";
constexpr const char* soundFont = "The music is played on the\nFluidR3 GM sound font";
constexpr const char* fonts = "Fonts: Dosis and Liberation";
constexpr const char* server = "Server: libmicrohttpd and GnuTLS";
/// About 230 points wide in 15-point arial, so that it stands in the middle of its box.
constexpr const char* footer = "Thank you for playing Vantor, star!";

Build<TrueTypeLabel> line(const std::string& words, Size box) {
    return plainLabel(words, 15, box, TextAlignment::left).anchor(0, 0);
}

} // namespace

bool CreditsHUDLayer::init() {
    addBackground();
    addTitle(text("Credits_Title"), 304, 0.9f);
    float y = 240;
    for (const char* entry : column)
        add(line(entry, {125, 20}).at(40, y -= 20));
    add(line(music, {290, 20}).at(165, 200));
    add(line(soundFont, {290, 40}).at(165, 160));
    add(line(fonts, {290, 20}).at(165, 140));
    add(line(server, {290, 20}).at(165, 120));
    add(line(footer, {290, 20}).anchor(0.5f, 0).at(270, 25));
    addCloseButton({435, 283}, [] {
        core().playSFX(Sfx::click);
        house().hideCreditsHUD();
    });
    return true;
}

} // namespace vantor
