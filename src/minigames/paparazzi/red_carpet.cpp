/*
 * Builds the scenery in layers from back to front and moves them at different speeds, which gives
 * the carpet its depth. The reporters are children of pressLine_, so their place on screen is the
 * line's position plus their own; callerAt and bringToCentre both reckon with that.
 */
#include "minigames/paparazzi/red_carpet.h"

#include "minigames/frame/crowd_scene_wardrobe_object.h"

namespace vantor {
namespace {

constexpr int peoplePerRow = 25;
constexpr int spacing = 100;
/// How far the middle of the background may be dragged.
constexpr float leftmost = -700;
constexpr float rightmost = 1600;

Build<Sprite> strip(const std::string& file, Rect extent) {
    Build<Sprite> picture = sprite(file);
    picture->setRepeating(true);
    picture->setTextureRect(extent);
    return picture;
}

void shift(Node& node, float dx) {
    node.setPosition(node.position() + Point{dx, 0});
}

} // namespace

bool RedCarpet::init() {
    // Both sheets must be loaded before the fans and reporters ask for their frames by name.
    SpriteFrameCache::sharedSpriteFrameCache().addSpriteFramesWithFile(CrowdSceneWardrobeObject::sheet);
    SpriteFrameCache::sharedSpriteFrameCache().addSpriteFramesWithFile("pap_reporters.plist");

    background_ = add(strip("pap_background_small.png", {0, 0, 32000, 320}).at(screenCentre));
    background_->setOpaque(true);
    backFans_ = addFans({-1460, 260});
    frontFans_ = addFans({-1400, 220});
    addReporters();
    rope_ = add(strip("pap_rope.png", {240, 128, 3456, 128}).at(240, 128));
    return true;
}

Node* RedCarpet::addFans(Point first) {
    Node* row = add(group().at(first));
    for (int i = 0; i < peoplePerRow; ++i) {
        const auto fan = CrowdSceneWardrobeObject::random();
        row->add(
            fan.body().at(spacing * i, 0).with(fan.head().at(50, 85).with(fan.face(FanFace::delighted))));
    }
    return row;
}

void RedCarpet::addReporters() {
    pressLine_ = add(group());
    for (int i = 0; i < peoplePerRow; ++i) {
        // Those with odd numbers start by calling the star. Number 15, the first caller, is one of
        // them and stands at 1500 - 1250 = 250.
        const bool callsStar = i % 2 == 1;
        reporters_.emplace_back(
            pressLine_->add(build(make<PaparazziTask>(callsStar)).at(spacing * i - 1250, 180)));
    }
}

PaparazziTask* RedCarpet::callerAt(Point point) const {
    for (const Ref<PaparazziTask>& reporter : reporters_) {
        const float x = pressLine_->position().x + reporter->position().x;
        // The area is 80 wide and the reporters stand 100 apart, so no two areas overlap. It
        // reaches from 50 to 250 in height.
        if (reporter->wantsInterview() && Rect{x - 40, 50, 80, 200}.contains(point))
            return reporter;
    }
    return nullptr;
}

void RedCarpet::scrollBy(float dx) {
    const float x = background_->position().x + dx;
    // The whole step is dropped, not shortened: at 1590 a drag of 20 would reach 1610, so no layer
    // moves and they keep their relation.
    if (x < leftmost || x > rightmost)
        return;
    shift(*background_, dx);
    // For a drag of 20 the back row moves 10 and the front row 15, so the farther fans seem to
    // lag.
    shift(*backFans_, dx * 0.5f);
    shift(*frontFans_, dx * 0.75f);
    shift(*pressLine_, dx);
    shift(*rope_, dx);
}

void RedCarpet::bringToCentre(const PaparazziTask& reporter) {
    // An absolute place, whatever the scroll was: a reporter at 350 in the line sends it to the
    // screen's middle less 350.
    pressLine_->runAction(act::moveTo(0.2f, {screenCentre.x - reporter.position().x, 0}));
}

} // namespace vantor
