/*
 * Holds one constant table for each backstage game and hands out a reference to the right one,
 * which stays valid for the whole run.
 */
#include "minigames/frame/minigame_layout.h"

#include "core/app_core_layer.h"

namespace vantor {
namespace {

// Kept as function addresses, so that a table can say how its pop-up writes the return time.
constexpr auto withHours = &AppCoreLayer::printableTimeFromTimeInterval2;
constexpr auto withMinutes = &AppCoreLayer::printableTimeFromTimeInterval;

// The unnamed values follow the member order of the structs: here 312 is titleY, 185 pictureY, 12
// textSize, 50 textY and 23 captionY.
constexpr MinigameLayout crowdPleaser{
    .music = "crowd_backstage_96kbps.mp3",
    .shareKey = "MiniGame_Share_Crowd",
    .instructions = {312, "inst_fan.png", 185, "CrowdPleaser_Instructions", 12, {320, 50}, 50, 23, false},
    .end = {"%s %s", withHours, 134, 107, 22},
};

constexpr MinigameLayout ampFixer{
    .music = "menu_v1_loop_stereo_96kbps.mp3",
    .shareKey = "MiniGame_Share_Amp",
    .instructions = {312, "inst_amp.png", 185, "Amp_Fixer_Instructions", 12, {320, 50}, 59, 21, true},
    .end = {"%s %s:", withHours, 136, 108, 22},
};

constexpr MinigameLayout paperToss{
    .music = "menu_v1_loop_stereo_96kbps.mp3",
    .shareKey = "MiniGame_Share_Clean",
    .instructions = {320, "inst_paper.png", 186, "PaperToss_Instructions", 11, {320, 55}, 64, 21, false},
    .end = {"%s %s:", withHours, 140, 113, 20},
};

constexpr MinigameLayout paparazzi{
    .music = "pap_panic_remix.mp3",
    .shareKey = "MiniGame_Share_Pap",
    .instructions = {314, "inst_pap.png", 186, "Paparazzi_Instructions", 11, {320, 55}, 64, 21, false},
    .end = {"%s %s:", withMinutes, 140, 113, 20},
};

} // namespace

const MinigameLayout& layoutOf(SceneId game) {
    switch (game) {
    case SceneId::crowdPleaser: return crowdPleaser;
    case SceneId::ampFixer: return ampFixer;
    case SceneId::paperToss: return paperToss;
    // Any id without a case also gets the paparazzi table, not an error.
    default: return paparazzi;
    }
}

} // namespace vantor
