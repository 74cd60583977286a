// A star, built from layers of tinted pictures, that faces four ways, walks and dances:
//
//     auto avatar = create<AvatarAnimSprite>();
//     avatar->getChoicesFromPlayer(star);
//     avatar->setupLeft();
#pragma once

#include "engine/sprite.h"
#include "foundation/model/tile.h"
#include "world/avatar/avatar_look.h"

#include <optional>

namespace vantor {

/// Forwards is towards the lower left of the screen, left towards the lower right.
enum class AvatarDirection { unset = -1, forwards, right, backwards, left };

/// Its position is the bottom left corner of an 80-point-wide figure whose feet are near (40, 20).
class AvatarAnimSprite : public Sprite {
public:
    /// The time that a step from one tile to the next takes.
    static constexpr float stepSeconds = 0.52f;

    bool init() override;

    /// Copies the star's look, and whether it is hidden, and rebuilds the figure as it faces.
    void getChoicesFromPlayer(const Player& star);
    const AvatarLook& look() const { return look_; }

    AvatarDirection facing() const { return facing_; }
    void setupForwards() { setup(AvatarDirection::forwards); }
    void setupRight() { setup(AvatarDirection::right); }
    void setupBackwards() { setup(AvatarDirection::backwards); }
    void setupLeft() { setup(AvatarDirection::left); }
    void setupFacing(AvatarDirection direction) { setup(direction); }
    void setupCurrentDirection();
    void wardrobeRotate(bool clockwise);

    static AvatarDirection directionBetweenCoord(Tile from, Tile to);
    void startWalkingToPoint(Point point, Tile tile);
    void stopWalking();
    void doJamDance();
    void doStudioDance();

    /// These two take effect when the figure is next built.
    bool headOnly = false;
    /// A grey stranger with a question mark.
    bool hiddenLook = false;

    /// The tile that the star stands on or is stepping onto.
    Tile tileCoord;
    /// Where the star stood at home, and which way it faced, while the map shows another place.
    Tile savedTileCoord;
    AvatarDirection savedFacing = AvatarDirection::forwards;

private:
    struct View;

    static const View& viewOf(AvatarDirection direction);
    void setup(AvatarDirection direction);
    void buildBody();
    void buildHead();
    Sprite* addBarePart(int part, Point position);
    /// Null when the piece is not shown.
    Sprite* wear(Node& part, const char* kind, const AvatarLook::Piece& piece,
                 std::optional<int> frame = {}) const;
    void animateStep();
    void bobHead(float height, float secondsEachWay);

    AvatarLook look_;
    AvatarDirection facing_ = AvatarDirection::unset;
    /// The one on show; null until the figure is built.
    const View* view_ = nullptr;
    Ref<SpriteBatchNode> batchNode_;
    Ref<Sprite> headSprite_;
    Ref<Sprite> legA_;
    Ref<Sprite> legB_;
    Ref<Node> questionLabel_;
};

} // namespace vantor
