// The profile of a star: its avatar, which the player can turn, its career in numbers, and its songs.
#pragma once

#include "hud/common/panel.h"

namespace vantor {

class AvatarAnimSprite;
class Player;

class CharacterHUDLayer : public Screen {
public:
    bool init() override;
    void setupWithPlayer(const Player& star);

private:
    void addAvatar(const Player& star);
    void addStats(const Player& star, bool isOwn);
    void rotateButtonPressed(bool clockwise);
    static void songHistoryButtonPressed(bool hasSongs);

    Ref<AvatarAnimSprite> avatar_;
};

} // namespace vantor
