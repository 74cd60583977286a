/*
 * Builds a star's figure from tinted frames in one batch node, then moves its parts. Every rebuild
 * passes through setup(), which picks the view for a direction, throws the old parts away and lays
 * new ones from back to front; walking and dancing run actions on parts that are already there.
 * init() must have made the batch node first, and the look and flags must be set before a rebuild,
 * because the builders read them as they go.
 */
#include "world/avatar/avatar_anim_sprite.h"

#include "foundation/model/player.h"
#include "foundation/ui/build.h"

#include <array>

namespace vantor {
namespace {

constexpr int viewCount = 4;
constexpr int noFrame = 0;

// The bare parts, as their frames number them.
constexpr int headPart = 0;
constexpr int legPart = 1;
constexpr int torsoPart = 2;

constexpr Point headPosition{0, 40};
constexpr Point torsoPosition{0, 18};
constexpr Point liftedGlassesPosition{0, 7};

// An action stopped midway leaves its part displaced, so the part is also put back. The part may
// be null: nothing is built yet, or only the head is.
void rest(Node* part, Point position) {
    if (part) {
        part->stopAllActions();
        part->setPosition(position);
    }
}

void swing(Node* leg, Point stride) {
    if (!leg)
        return;
    constexpr float quarter = AvatarAnimSprite::stepSeconds / 4;
    const Point from = leg->position();
    leg->runAction(act::sequence(act::moveTo(quarter, from + stride), act::moveTo(quarter, from),
                                 act::moveTo(quarter, from - stride), act::moveTo(quarter, from)));
}

} // namespace

struct AvatarAnimSprite::View {
    int frame;
    int eyesFrame;
    /// Leg A stands at the origin. The leg that is higher on the screen is the further one.
    Point legB;
    Point stride;
    bool skirtOnLegA;

    bool showsFace() const { return eyesFrame != noFrame; }
};

// The rows follow the order of AvatarDirection. An unset direction is no valid index and makes
// at() throw, so it has to be resolved beforehand.
const AvatarAnimSprite::View& AvatarAnimSprite::viewOf(AvatarDirection direction) {
    static constexpr std::array<View, viewCount> views{{
        {1, 1, {11, -5}, {1, 1}, false},        // forwards
        {2, noFrame, {-11, -5}, {1, -1}, true}, // right
        {3, noFrame, {-11, 5}, {1, 1}, false},  // backwards
        {4, 2, {11, 5}, {1, -1}, false},        // left
    }};
    return views.at(static_cast<size_t>(direction));
}

bool AvatarAnimSprite::init() {
    batchNode_ = add(make<SpriteBatchNode>("tp_clothes.png"));
    return true;
}

void AvatarAnimSprite::getChoicesFromPlayer(const Player& star) {
    hiddenLook = star.hiddenLook;
    look_ = AvatarLook::of(star);
    setupCurrentDirection();
}

// Building the figure

void AvatarAnimSprite::setupCurrentDirection() {
    setup(facing_ == AvatarDirection::unset ? AvatarDirection::forwards : facing_);
}

// Steps through the enum and wraps at both ends: left (3) plus one gives 4 % 4 = forwards, and
// forwards minus one gives -1, which becomes left.
void AvatarAnimSprite::wardrobeRotate(bool clockwise) {
    const int turned = static_cast<int>(facing_) + (clockwise ? 1 : -1);
    setup(static_cast<AvatarDirection>(turned < 0 ? viewCount - 1 : turned % viewCount));
}

void AvatarAnimSprite::setup(AvatarDirection direction) {
    facing_ = direction;
    view_ = &viewOf(direction);
    // The question mark is not in the batch, so it is discarded by itself. The legs are reset
    // because a head-only figure does not build them again.
    batchNode_->removeAllChildren();
    legA_ = legB_ = nullptr;
    discard(questionLabel_);

    if (!headOnly)
        buildBody();
    buildHead();
    if (hiddenLook)
        questionLabel_ = add(label(Font::title, "?").at(42, 80));
}

void AvatarAnimSprite::buildBody() {
    const bool skirtOnLegA = look_.isSkirt() && view_->skirtOnLegA;
    const auto addLeg = [this](Point position, bool withBottoms) {
        Sprite* leg = addBarePart(legPart, position);
        if (withBottoms)
            wear(*leg, "bottom", look_.trousers);
        wear(*leg, "shoe", look_.shoes);
        return leg;
    };

    // Later children cover earlier ones, so the further leg goes in first. With legB at (11, 5)
    // that is leg B; at (-11, -5) it is leg A.
    const bool legBIsFurther = view_->legB.y > 0;
    if (legBIsFurther)
        legB_ = addLeg(view_->legB, !look_.isSkirt());
    legA_ = addLeg({}, !look_.isSkirt() || skirtOnLegA);
    if (!legBIsFurther)
        legB_ = addLeg(view_->legB, !look_.isSkirt());
    // Added after both legs, the skirt covers them. In the view to the right it hangs on leg A
    // instead, so that the nearer leg B is drawn over it.
    if (look_.isSkirt() && !skirtOnLegA)
        wear(*batchNode_, "bottom", look_.trousers);

    Sprite* torso = addBarePart(torsoPart, torsoPosition);
    wear(*torso, "top", look_.shirt);
    wear(*torso, "watch", look_.handAcc);
}

void AvatarAnimSprite::buildHead() {
    headSprite_ = addBarePart(headPart, headPosition);
    // Eyes have frames of their own: the view to the left is frame 4 for the other pieces but
    // frame 2 for these.
    if (view_->showsFace())
        wear(*headSprite_, "eyes", look_.eyes, view_->eyesFrame);
    wear(*headSprite_, "mouth", look_.mouth);

    // Ordinary hair goes beneath the glasses and hat hair over them, so just one of the two hair
    // branches runs.
    if (!look_.isHatHair())
        wear(*headSprite_, "hair", look_.hair);
    if (Sprite* glasses = wear(*headSprite_, "head", look_.headAcc); glasses && look_.liftsGlasses())
        glasses->setPosition(liftedGlassesPosition);
    if (look_.isHatHair())
        wear(*headSprite_, "hair", look_.hair);
}

Sprite* AvatarAnimSprite::addBarePart(int part, Point position) {
    const Colour tint = hiddenLook && view_->showsFace() ? colours::grey : look_.skinTint;
    return batchNode_->add(
        frameSprite(format("base_%d_%d.png", part, view_->frame)).anchor(0, 0).at(position).colour(tint));
}

// Makes the piece a child of the part, so it moves along with it. A top with index 3 seen from
// behind is "top_3_3.png".
Sprite* AvatarAnimSprite::wear(Node& part, const char* kind, const AvatarLook::Piece& piece,
                               std::optional<int> frame) const {
    if (hiddenLook || piece.index < 0)
        return nullptr;
    const EngineString name = format("%s_%d_%d.png", kind, piece.index, frame.value_or(view_->frame));
    return part.add(frameSprite(name).anchor(0, 0).colour(piece.tint));
}

// Moving

AvatarDirection AvatarAnimSprite::directionBetweenCoord(Tile from, Tile to) {
    // A difference in x decides before one in y, so a diagonal step faces along x.
    if (to.x != from.x)
        return to.x > from.x ? AvatarDirection::forwards : AvatarDirection::backwards;
    if (to.y != from.y)
        return to.y > from.y ? AvatarDirection::left : AvatarDirection::right;
    return AvatarDirection::unset;
}

void AvatarAnimSprite::startWalkingToPoint(Point point, Tile tile) {
    // The exchange stores the new tile and hands back the old one, so tileCoord names the
    // destination from the start of the step.
    const AvatarDirection direction = directionBetweenCoord(std::exchange(tileCoord, tile), tile);
    // Comes before the new move, which it would otherwise cancel, and before animateStep(), which
    // needs the legs at rest.
    stopWalking();
    runAction(act::moveTo(stepSeconds, point));
    if (direction != AvatarDirection::unset) {
        if (direction != facing_)
            setup(direction);
        animateStep();
    }
    // A step to the same tile leaves this unset while the last view stays on show; the next step
    // in a direction then rebuilds the figure.
    facing_ = direction;
}

void AvatarAnimSprite::stopWalking() {
    stopAllActions();
    rest(headSprite_, headPosition);
    rest(legA_, {});
    if (view_)
        rest(legB_, view_->legB);
}

void AvatarAnimSprite::animateStep() {
    // Up and down take about 0.248 seconds each, so the head is back just before the 0.52-second
    // step ends.
    bobHead(2, stepSeconds / 2.1f);
    swing(legB_, view_->stride);
    swing(legA_, -view_->stride);
}

void AvatarAnimSprite::doJamDance() {
    bobHead(-4, 0.1f);
}

void AvatarAnimSprite::doStudioDance() {
    bobHead(-4, 0.39f);
}

// Both targets are measured from headPosition, so a bob that interrupts another cannot make the
// head drift. A negative height dips it.
void AvatarAnimSprite::bobHead(float height, float secondsEachWay) {
    if (!headSprite_)
        return;
    headSprite_->stopAllActions();
    headSprite_->runAction(act::sequence(act::moveTo(secondsEachWay, headPosition + Point(0, height)),
                                         act::moveTo(secondsEachWay, headPosition)));
}

} // namespace vantor
