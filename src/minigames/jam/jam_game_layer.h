// The superjam, a game of call and response: the friend plays four beats, and the player taps the next four.
#pragma once

#include "foundation/model/player.h"
#include "foundation/ui/touches_layer.h"
#include "hud/common/panel.h"
#include "minigames/jam/beat_sprite.h"
#include "minigames/jam/jam_score.h"
#include "world/avatar/avatar_anim_sprite.h"

namespace vantor {

class JamGameLayer : public Panel, public TouchesLayerDelegate {
public:
    bool init() override;
    /// The visited house must hold two instruments.
    void setupWithPlayer1(const Player& own, const Player& host);

    void touchBeganAtPoint(Point point) override;

private:
    using Self = JamGameLayer;

    AvatarAnimSprite* addAvatar(const Player& star, Point position);
    void addInstruments();
    void addFixedBeatAtPosition(int index);

    void startButtonPressed();
    void startBackgroundBeat();
    void startDance();
    void makeAvatarsDance();
    void fadeNote(BeatSprite& beat);
    void noteHit(BeatSprite& beat);
    void showTotal();

    void exitButtonPressed();
    void collectButtonPressed();

    Ref<Label> instructionLabel_;
    Ref<Menu> startMenu_;
    Ref<AvatarAnimSprite> ownAvatar_;
    Ref<AvatarAnimSprite> friendAvatar_;
    Ref<Node> beatHolder_;
    ObjectArray<BeatSprite> beats_;
    Ref<Label> judgementLabel_;
    JamScore score_;
    int beatCounter_ = 0;
};

} // namespace vantor
