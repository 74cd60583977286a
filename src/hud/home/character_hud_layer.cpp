/*
 * Fills a profile panel from one star's record. The frame and the turning buttons are made in
 * init, and setupWithPlayer then adds the avatar, the table of figures and the song button, so it
 * must run before a turning button can be used. The own star is told from others by its user id,
 * which affects the poster count and the objective that is reported.
 */
#include "hud/home/character_hud_layer.h"

#include "core/app_core_layer.h"
#include "foundation/ui/friend_sparkle.h"
#include "world/avatar/avatar_anim_sprite.h"
#include "world/house/house_scene_layer.h"

#include <algorithm>

namespace vantor {
namespace {

EngineString fameStillNeeded(const Player& star) {
    // Levels count from 0, so with ten levels a star at 9 has no next one to look up and gets a
    // dash. Otherwise the gap is shown: 500 needed and 420 earned leaves 80.
    if (star.fameLevel >= std::ssize(core().fameLevels) - 1)
        return "-";
    return AppCoreLayer::padNumberToString(core().fameLevelAt(star.fameLevel + 1).fame - star.famePoints, 0,
                                           true);
}

/// Only of the own star do we know which posters have been taken down.
int postersOnShow(const Player& star, bool isOwn) {
    const auto isDown = [](const Poster* poster) { return poster->active == 0; };
    const int down = isOwn ? static_cast<int>(std::ranges::count_if(core().posters, isDown)) : 0;
    // With 12 posters and 3 taken down, 9 are on show. The floor keeps the figure from going
    // negative if the two sources disagree.
    return std::max(0, star.numPosters - down);
}

} // namespace

bool CharacterHUDLayer::init() {
    addBackground();
    addTitle(text("Character_Title"), 315, 1.1f);
    addCloseButton({440, 283}, onPress([] { house().hideCharacterHUD(); }));
    add(sprite("stats_box.png").at(240, 160));
    add(menuOf(button("shop_rotate_acw.png", onPress(&CharacterHUDLayer::rotateButtonPressed, false)),
               button("shop_rotate_cw.png", onPress(&CharacterHUDLayer::rotateButtonPressed, true)))
            .row(24)
            .at(99, 150)
            .z(4));
    return true;
}

// Adds nodes and removes none, so a second call on the same panel would stack another profile on
// the first.
void CharacterHUDLayer::setupWithPlayer(const Player& star) {
    const bool isOwn = star.userId == core().player->userId;
    const bool hasSongs = star.numSongs != 0;
    addAvatar(star);
    addStats(star, isOwn);
    // The grey button still answers, so that a press can explain why there is no history. The
    // handler captures the flag by value and does not need the star's record to outlive this call.
    add(menuOf(blueButton("Character_SongHistory_Button",
                          whileActive([hasSongs] { songHistoryButtonPressed(hasSongs); }))
                   .colour(hasSongs ? colours::white : colours::grey))
            .at(240, 40));

    core().server_getPlayer();
    core().checkProfileAgainstObjectives(isOwn ? ProfileEvent::viewedOwn : ProfileEvent::viewedOther);
}

void CharacterHUDLayer::addAvatar(const Player& star) {
    avatar_ = add(build(create<AvatarAnimSprite>()).at(60, 120).z(5));
    avatar_->getChoicesFromPlayer(star);
    avatar_->setupLeft();
    // The sparkle is put at a higher z than the avatar, 10 against 5, so that it shows in front.
    if (star.spHighlight == 1)
        add(build(FriendSparkle::initWithSize({70, 100}, 14)).at(60, 130).z(10))->startSparkle();
}

void CharacterHUDLayer::addStats(const Player& star, bool isOwn) {
    // The mentor's friends and posters are given as fixed texts in place of counts; its other rows
    // are made as for any star.
    const bool isMentor = star.userId == Player::mentorId;
    const std::pair<const char*, EngineString> stats[]{
        {"Character_Desc_Name", star.name},
        {"Character_Desc_Level", format("%d: %s", star.fameLevel + 1, core().fameLevelName(star.fameLevel))},
        {"Character_Desc_FameReq", fameStillNeeded(star)},
        {"Character_Desc_NumFriends",
         isMentor ? text("Character_BromsFriends") : format("%d", star.numFriends)},
        {"Character_Desc_NumPosters",
         isMentor ? text("Character_BromsPosters") : format("%d", postersOnShow(star, isOwn))},
        {"Character_Desc_NumSongs", format("%d", star.numSongs)},
    };
    // Rows go down by 22 from 224, so the sixth and last stands at 114.
    float y = 224;
    for (const auto& [key, value] : stats) {
        // The caption starts at 170 and the value ends at 435, which is 265 apart. Using 255 keeps
        // a gap of at least 10: a caption 100 wide leaves the value 155.
        const Label* caption = add(label(Font::small, text(key)).anchor(0, 0).at(170, y));
        // Capped to the room its caption leaves: a long value is set smaller rather than overflow.
        add(label(Font::small, value).fit(255 - caption->contentSize().width).anchor(1, 0).at(435, y));
        y -= 22;
    }
}

void CharacterHUDLayer::rotateButtonPressed(bool clockwise) {
    avatar_->wardrobeRotate(clockwise);
}

void CharacterHUDLayer::songHistoryButtonPressed(bool hasSongs) {
    if (!hasSongs)
        return notice("Character_NoSongs_Error_Title", text("Character_NoSongs_Error_Message"),
                      AlertId::noSongs);
    core().playSFX(Sfx::click);
    house().showSongHistoryHUD();
}

} // namespace vantor
